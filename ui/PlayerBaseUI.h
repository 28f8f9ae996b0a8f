#pragma once
#include "engine/Authored.h"
#include "model/CardTypes.h"
#include "ui/PlayerLevelUpUI.h"
#include "ui/UIBase.h"

class AtlasImage;

namespace Zelt::UI {
class UITexture;
}

namespace Unit {

namespace UnitSub {

struct LevelBase {
    engine::Handle<engine::GameObject> levelGroup;
    engine::Handle<engine::Image> sprite_LevelIcon;
    engine::Handle<engine::Text> label_Level;

    void Fields(engine::FieldVisitor& v);
};

struct PositionBase {
    engine::Handle<AtlasImage> sprite_PositionType;
    engine::Handle<engine::Text> label_Position;
    engine::Handle<engine::GameObject> lineupGroup;
    engine::Handle<engine::Text> label_LineupIndex;

    void Fields(engine::FieldVisitor& v);
};

struct CharacterBase {
    engine::Handle<Zelt::UI::UITexture> texture_Character;
    engine::Handle<engine::Text> label_Name;

    void Fields(engine::FieldVisitor& v);
};

struct GradeBase {
    engine::Handle<AtlasImage> sprite_GradeBG;

    void Fields(engine::FieldVisitor& v);
};

}  // namespace UnitSub

// The card face shared by the small, large and bar cards: position icon and name, lineup number,
// character picture and name, kind frame, level and level-up marker. Every part is optional in
// the template; a missing one is skipped, and so is every call for a missing card.
class PlayerBaseUI : public UIBase, public engine::Authored {
  public:
    UnitSub::LevelBase levelBase;
    UnitSub::PlayerLevelUpUI levelUpBase;
    UnitSub::PositionBase positionBase;
    UnitSub::CharacterBase characterBase;
    UnitSub::GradeBase gradeBase;

    // Position, character and kind frame for the card size.
    void Apply(PlayerBase* player, CardSize size);
    void SetPosition(PlayerBase* player, CardSize cardSize);
    void SetPositionImg(PlayerBase* player, CardSize size);
    void SetPositionName(PlayerBase* player);
    // Hidden for substitutes and pitchers; otherwise the slot number counted from 1.
    void SetLineupIndex(PlayerBase* player);
    void SetCharacter(PlayerBase* player, CardSize size);
    void SetGrade(PlayerBase* player, CardSize size);
    // The level icon in the kind's colour and the level text.
    void SetLevel(PlayerBase* player);
    void SetLevelUp(PlayerBase* player);
    void SetLevelUp(PlayerBase* player, float fValue);
    // A dark veil over the picture of a card that cannot be used.
    void SetActiveCharacterMask(bool isActive);
    void SetActiveLevelBase(bool isActive);
    void SetActiveLevelUpBase(bool isActive);
    void SetActiveLevelUpMask(bool) {}

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace Unit
