#pragma once
#include <array>
#include <functional>
#include <memory>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class AtlasImage;
class LevelupNeedItemUI;
class PlayerBase;
class PlayerDetailDataGroupUI;
class PlayerDetailItemGroupUI;
class PlayerDetailSkillGroupUI;
class PlayerDetailStatusGroupUI;
namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The popup that shows one card in full: the large card with its abilities, the status gauges
// (with the stat detail popup behind its button), the items tied to the player, the level-up section (price,
// needed items, button) and the main-player crown. There is one at a time; the statics reach it, and are safe
// when none is open. The opener says what the level-up, main-player and costume buttons do.
class PlayerDetailPopupUI : public UIBase, public engine::Authored {
  public:
    // Opens (or reuses) the popup on the overlay and shows the card, when there is one.
    static PlayerDetailPopupUI* Open(std::shared_ptr<PlayerBase> player);
    static void Close();
    // Shows the popup's card again.
    static void Refresh();
    static PlayerDetailPopupUI* uiBox() { return uiBox_.get(); }

    void Init() override;
    // Closes the popup, except during the level-up tutorial; the back key ends here.
    bool Shuts() override;
    // Nothing without a card.
    void Apply(std::shared_ptr<PlayerBase> pBase);
    void Reset() { Apply(playerBase); }
    // Enabled below the top level with the tokens the level needs; the price turns colour 301
    // when the account holds less of its money, and the button stays enabled.
    void SetLevelupButton();
    void SetLevelupItem();

    void OnClickLevelup() {
        if (onClickLevelup && playerBase) onClickLevelup(playerBase);
    }
    void OnChangeMainPlayer();
    // Opens the stat detail popup for the card.
    void OnClickDetailPop();
    void OnClickCostume(const std::shared_ptr<PlayerBase>& pb) {
        if (onClickCosutem) onClickCosutem(pb);
    }

    std::shared_ptr<PlayerBase> playerBase;
    std::function<void(const std::shared_ptr<PlayerBase>&)> onClickLevelup, onClickCosutem;
    std::function<void(int)> onChangeMainPlayer;

    engine::Handle<PlayerDetailDataGroupUI> dataGroupUI;
    engine::Handle<PlayerDetailItemGroupUI> itemGroupUI;
    engine::Handle<PlayerDetailStatusGroupUI> statusGroupUI;
    engine::Handle<PlayerDetailSkillGroupUI> skillGroupUI;
    engine::Handle<AtlasImage> img_MoneyIcon;
    engine::Handle<engine::Text> label_Money, label_Levelup, label_MaxLevelup;
    engine::Handle<engine::GameObject> goLevelUp, goMaxLevel, img_Plus;
    engine::Handle<engine::Button> btn_Levelup;
    engine::Handle<AtlasImage> img_MainPlayer;
    std::array<engine::Handle<LevelupNeedItemUI>, 3> arrayItem;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    static inline engine::Handle<PlayerDetailPopupUI> uiBox_;
};
