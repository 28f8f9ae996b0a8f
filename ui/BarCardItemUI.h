#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Authored.h"
#include "ui/PlayerLevelUpUI.h"
#include "ui/UIBase.h"

class AtlasImage;
class PlayerBase;
struct PlayerData;
enum class PlayerPosition;

namespace Zelt::UI {
class UITexture;
}

// One card bar of a card list: pitcher or batter frame, level, tokens with their bar, lineup
// number, kind background, position, picture, a mask coloured by kind and the level-up marker.
// Its click ("OnClickItem") raises onClickItem with the card.
class BarCardItemUI : public UIBase, public engine::Authored {
  public:
    engine::Handle<AtlasImage> img_GradeBG;
    engine::Handle<AtlasImage> img_PB;
    engine::Handle<AtlasImage> img_Slider;
    engine::Handle<engine::Image> img_BackMask;
    engine::Handle<Zelt::UI::UITexture> texture_Character;
    engine::Handle<engine::Text> label_Level;
    engine::Handle<engine::Text> label_Piece;
    engine::Handle<engine::Text> label_Linup;
    engine::Handle<engine::Text> label_Position;
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::GameObject> go_SelectGroup;
    Unit::UnitSub::PlayerLevelUpUI playerLevelUpUI;
    std::function<void(const std::shared_ptr<PlayerBase>&)> onClickItem;
    std::shared_ptr<PlayerBase> playerBase;
    std::shared_ptr<const PlayerData> playerData;

    // Draws the card; nothing for no card.
    void Apply(std::shared_ptr<PlayerBase> pBase);
    void SetSelected(bool isActive);
    void SetActiveLevelupIcon(bool) {}
    void OnClickItem();
    // The position's common name, or the empty text for a position without a row.
    static std::string GetPositionString(PlayerPosition position);

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    bool IsMaxLevel() const;
    void SetPB();
    void SetLevel();
    void SetPiece();
    void SetSlider();
    void SetLineup();
    void SetGradeBG();
    void SetPosition();
    void SetCharacterImg();
    void SetBackMaskColor();
    void SetPlayerLevelUpUI();
};
