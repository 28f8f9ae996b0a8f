/*
 * Draws one player card as a bar in a list. Apply stores the card and its data, then runs the
 * setters, which read only those two shared members and so must not run before it. IsMaxLevel
 * decides between token progress and the full look for both text and slider. A click hands the
 * stored card to the onClickItem callback.
 */
#include "ui/BarCardItemUI.h"

#include <fmt/core.h>

#include <array>

#include "engine/FieldVisitor.h"
#include "engine/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/AssetLoader.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "tables/PlayerDefinePositionTBL.h"
#include "ui/AtlasImage.h"
#include "ui/CardUtility.h"
#include "ui/ContentsColorTBL.h"
#include "ui/UITexture.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

namespace {

// The first three are text ids handed to UIUtil, the last two are colour ids looked up in
// ContentsColorTBL.
constexpr int kLevelFormat = 900002;
constexpr int kTokensAtMax = 901034;
constexpr int kTokens = 905003;
constexpr int kBarColor = 203;
constexpr int kFullBarColor = 10;

// The mask colour of card kinds 1 to 4 (grey, green, purple, gold).
constexpr std::array<std::array<int, 3>, 4> kKindMask{
    {{156, 156, 156}, {36, 132, 68}, {172, 73, 213}, {201, 153, 79}}};

}  // namespace

void BarCardItemUI::Awake() {
    // The handler is registered under a name; that string must stay the same as the one the click
    // is wired to.
    RegisterMethod("OnClickItem", [this] { OnClickItem(); });
}

void BarCardItemUI::Apply(std::shared_ptr<PlayerBase> pBase) {
    // A null card returns before anything is stored, so the bar keeps showing the card it had.
    if (!pBase) return;
    playerBase = std::move(pBase);
    // This may be null. The kind background, picture and mask are then left as the previous card
    // set them, while the other parts are still redrawn.
    playerData = playerBase->playerData;
    SetPB();
    SetLevel();
    SetPiece();
    SetSlider();
    SetLineup();
    SetGradeBG();
    SetPosition();
    SetCharacterImg();
    SetBackMaskColor();
    SetPlayerLevelUpUI();
}

void BarCardItemUI::SetSelected(bool isActive) { UIUtil::SetActive(go_SelectGroup.get(), isActive); }

void BarCardItemUI::OnClickItem() {
    if (onClickItem) onClickItem(playerBase);
}

std::string BarCardItemUI::GetPositionString(PlayerPosition position) {
    const PlayerDefinePositionData* row = PlayerDefinePositionTBL::GetData(position);
    return row ? Manage::Utility::GetString(row->commonStrTID) : std::string();
}

bool BarCardItemUI::IsMaxLevel() const {
    // Without player data the card counts as below the maximum, which also keeps playerBase from
    // being read before a card is applied.
    return playerData && playerBase->level >= playerData->GetMaxLevel();
}

void BarCardItemUI::SetPB() {
    AtlasImage::SetSprite(img_PB.get(), playerBase->isPitcher() ? "CARD_FRONT_PITCHER" : "CARD_FRONT_BATTER",
                          false);
}

void BarCardItemUI::SetLevel() { UIUtil::SetTextFormat(label_Level.get(), kLevelFormat, playerBase->level); }

void BarCardItemUI::SetPiece() {
    if (IsMaxLevel())
        UIUtil::SetText(label_Piece.get(), kTokensAtMax);
    else
        UIUtil::SetTextFormat(label_Piece.get(), kTokens, playerBase->token(), playerBase->GetMaxToken());
}

void BarCardItemUI::SetSlider() {
    // At the maximum level the range is 0 to 1 with value 1, a full bar whatever the token count.
    // Below it the range is the tokens needed: 30 of 50 tokens gives a maximum of 50 and a value
    // of 30, so 60% is filled.
    bool atMax = IsMaxLevel();
    if (slider) {
        slider->SetMinValue(0);
        slider->SetMaxValue(atMax ? 1.0f : static_cast<float>(playerBase->GetMaxToken()));
        slider->SetValue(atMax ? 1.0f : static_cast<float>(playerBase->token()));
    }
    AtlasImage::SetSprite(img_Slider.get(), atMax ? "LEVEL_BAR_001" : "LEVEL_BAR_002", false);
    // AtlasImage::SetSprite accepts a null target, but image() is called on the object itself and
    // needs this check.
    if (img_Slider)
        UIUtil::SetColor(img_Slider->image(), ContentsColorTBL::GetColor(atMax ? kFullBarColor : kBarColor));
}

void BarCardItemUI::SetLineup() {
    PlayerPosition position = playerBase->position();
    // Substitutes and pitchers show no lineup number. The empty text is still written, so a number
    // from an earlier card is cleared. Slots count from zero, so slot 0 shows "1".
    bool hidden = position == PlayerPosition::ePP_SubB || position == PlayerPosition::ePP_SubP ||
                  playerBase->isPitcher();
    UIUtil::SetText(label_Linup.get(), hidden ? std::string() : std::to_string(playerBase->slotIndex() + 1));
}

void BarCardItemUI::SetGradeBG() {
    // Kind 3 gives the sprite "CARD_FRONT_003_LIST".
    if (playerData)
        AtlasImage::SetSprite(img_GradeBG.get(), fmt::format("CARD_FRONT_00{0}_LIST", playerData->kind),
                              false);
}

void BarCardItemUI::SetPosition() {
    UIUtil::SetText(label_Position.get(), GetPositionString(playerBase->position()));
}

void BarCardItemUI::SetCharacterImg() {
    if (!texture_Character || !playerData) return;
    // No table names a list picture of its own; the worn costume's list picture stands in.
    if (playerData->icon_file.empty()) {
        Card::Utility::SetCharacterImg(texture_Character.get(), CardSize::Bar, playerBase->playerTID(),
                                       playerBase->costumeID());
        return;
    }
    texture_Character->SetTexture(AssetLoader::LoadAsset<engine::Texture>(
        "Texture/Player", fmt::format("PLAYER_{0}_LIST", playerData->icon_file)));
}

void BarCardItemUI::SetBackMaskColor() {
    // Kinds outside the table keep the present mask colour; without this check the index below
    // would leave the array.
    if (!playerData || playerData->kind < 1 || playerData->kind > static_cast<int>(kKindMask.size())) return;
    // Kind 2 reads entry 1, (36, 132, 68), which becomes about (0.14, 0.52, 0.27) after dividing
    // by 255, with full alpha.
    const auto& rgb = kKindMask[static_cast<size_t>(playerData->kind - 1)];
    UIUtil::SetColor(img_BackMask.get(),
                     engine::Color(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f));
}

void BarCardItemUI::SetPlayerLevelUpUI() { playerLevelUpUI.Apply(*playerBase); }

// The card, its data and the click callback are not visited, so code has to supply them through
// Apply and onClickItem.
void BarCardItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("img_GradeBG", img_GradeBG);
    v.Ref("img_PB", img_PB);
    v.Ref("img_Slider", img_Slider);
    v.Ref("img_BackMask", img_BackMask);
    v.Ref("texture_Character", texture_Character);
    v.Ref("label_Level", label_Level);
    v.Ref("label_Piece", label_Piece);
    v.Ref("label_Linup", label_Linup);
    v.Ref("label_Position", label_Position);
    v.Ref("slider", slider);
    v.Ref("go_SelectGroup", go_SelectGroup);
    v.Record("playerLevelUpUI", [this](engine::FieldVisitor& nested) { playerLevelUpUI.Fields(nested); });
}
