/*
 * Draws the parts of a card face from a player card that is passed in on each call and not stored.
 * Apply covers position, character and grade; level and level-up marker are separate calls that
 * the owning widget makes when it wants them. Each setter checks the card itself, so the setters
 * can be called alone and in any order. Where a card lacks some data, the matching part mostly
 * keeps its previous look, which matters when a widget is reused for another card.
 */
#include "ui/PlayerBaseUI.h"

#include "engine/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "ui/AtlasImage.h"
#include "ui/CardUtility.h"
#include "ui/UITexture.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

namespace Unit {

namespace {

// String id of the level text, which takes the level as its argument.
constexpr int kLevelFormat = 905016;
// Black with an alpha of about 0.86.
const engine::Color kCharacterMask{0, 0, 0, 220.0f / 255.0f};

}  // namespace

namespace UnitSub {

// The strings in these Fields methods are the names the handles are bound under, so they have to
// stay in step with the templates.
void LevelBase::Fields(engine::FieldVisitor& v) {
    v.Ref("levelGroup", levelGroup);
    v.Ref("sprite_LevelIcon", sprite_LevelIcon);
    v.Ref("label_Level", label_Level);
}

void PositionBase::Fields(engine::FieldVisitor& v) {
    v.Ref("sprite_PositionType", sprite_PositionType);
    v.Ref("label_Position", label_Position);
    v.Ref("lineupGroup", lineupGroup);
    v.Ref("label_LineupIndex", label_LineupIndex);
}

void CharacterBase::Fields(engine::FieldVisitor& v) {
    v.Ref("texture_Character", texture_Character);
    v.Ref("label_Name", label_Name);
}

void GradeBase::Fields(engine::FieldVisitor& v) { v.Ref("sprite_GradeBG", sprite_GradeBG); }

}  // namespace UnitSub

void PlayerBaseUI::Apply(PlayerBase* player, CardSize size) {
    SetPosition(player, size);
    SetCharacter(player, size);
    SetGrade(player, size);
}

void PlayerBaseUI::SetPosition(PlayerBase* player, CardSize cardSize) {
    SetPositionImg(player, cardSize);
    SetPositionName(player);
    SetLineupIndex(player);
}

void PlayerBaseUI::SetPositionImg(PlayerBase* player, CardSize size) {
    // The sprite is called directly here, so its handle needs a check of its own besides the one
    // for the card.
    if (!player || !positionBase.sprite_PositionType) return;
    positionBase.sprite_PositionType->SetSprite(Card::Utility::GetPositionImgName(*player, size), false);
}

void PlayerBaseUI::SetPositionName(PlayerBase* player) {
    if (!player) return;
    // A position without a name writes an empty text, so the previous card's position does not
    // stay on the label.
    UIUtil::SetText(positionBase.label_Position.get(),
                    Manage::Utility::GetPositionNameENG(player->position()).value_or(std::string()));
}

void PlayerBaseUI::SetLineupIndex(PlayerBase* player) {
    if (!player) return;
    PlayerPosition position = player->position();
    // All three conditions must hold: not a substitute pitcher, not a substitute batter, and not a
    // pitcher of another position.
    bool shown =
        position != PlayerPosition::ePP_SubP && position != PlayerPosition::ePP_SubB && !player->isPitcher();
    UIUtil::SetActive(positionBase.lineupGroup.get(), shown);
    // Slot index 3 reads "4". The text is written even while the group is hidden, so the label is
    // current whenever the group is shown.
    UIUtil::SetText(positionBase.label_LineupIndex.get(), std::to_string(player->slotIndex() + 1));
}

void PlayerBaseUI::SetCharacter(PlayerBase* player, CardSize size) {
    if (!player) return;
    // The picture depends on both player and costume, so two cards of one player can look
    // different.
    Card::Utility::SetCharacterImg(characterBase.texture_Character.get(), size, player->playerTID(),
                                   player->costumeID());
    // Without player data the picture is still set, but the name label keeps its old text.
    if (player->playerData) UIUtil::SetText(characterBase.label_Name.get(), player->playerData->name_string);
}

void PlayerBaseUI::SetGrade(PlayerBase* player, CardSize size) {
    if (!player || !gradeBase.sprite_GradeBG) return;
    gradeBase.sprite_GradeBG->SetSprite(Card::Utility::GetGradeImgName(*player, size), false);
}

void PlayerBaseUI::SetLevel(PlayerBase* player) {
    if (!player) return;
    // A card without kind data leaves the icon's colour as it was; the level text below is written
    // either way.
    if (const PlayerKindData* kind = player->kindData(); kind && levelBase.sprite_LevelIcon)
        levelBase.sprite_LevelIcon->SetColor({kind->color.r, kind->color.g, kind->color.b, kind->color.a});
    UIUtil::SetTextFormat(levelBase.label_Level.get(), kLevelFormat, player->level);
}

void PlayerBaseUI::SetLevelUp(PlayerBase* player) {
    if (player) levelUpBase.Apply(*player);
}

// Differs from the overload above only in passing fValue on to the marker.
void PlayerBaseUI::SetLevelUp(PlayerBase* player, float fValue) {
    if (player) levelUpBase.Apply(*player, fValue);
}

void PlayerBaseUI::SetActiveCharacterMask(bool isActive) {
    // The mask is the picture's own colour rather than an extra layer, so lifting it sets plain
    // white and does not bring back any earlier tint.
    if (characterBase.texture_Character)
        characterBase.texture_Character->SetColor(isActive ? kCharacterMask : engine::Color::white());
}

void PlayerBaseUI::SetActiveLevelBase(bool isActive) {
    UIUtil::SetActive(levelBase.levelGroup.get(), isActive);
}

void PlayerBaseUI::SetActiveLevelUpBase(bool isActive) { levelUpBase.SetAcitve(isActive); }

void PlayerBaseUI::Fields(engine::FieldVisitor& v) {
    // Each part is visited as a nested record, so its field names are given inside that record and
    // not beside those of the other parts.
    v.Record("levelBase", [this](engine::FieldVisitor& nested) { levelBase.Fields(nested); });
    v.Record("levelUpBase", [this](engine::FieldVisitor& nested) { levelUpBase.Fields(nested); });
    v.Record("positionBase", [this](engine::FieldVisitor& nested) { positionBase.Fields(nested); });
    v.Record("characterBase", [this](engine::FieldVisitor& nested) { characterBase.Fields(nested); });
    v.Record("gradeBase", [this](engine::FieldVisitor& nested) { gradeBase.Fields(nested); });
}

}  // namespace Unit
