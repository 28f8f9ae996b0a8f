#pragma once
#include <array>
#include <functional>
#include <memory>

#include "engine/Authored.h"
#include "screens/management/LineupChangeInfo.h"
#include "screens/management/LineupSetInfo.h"
#include "ui/UIBase.h"

class LineUpRosterBtnUI;
class LineupRosterInfoGroupUI;
class LineupInvenGroupUI;
class PlayerBase;
namespace engine {
class Button;
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine

// The lineup screen under the top and bottom bars: the title, the three lineup tabs, the lineup
// side with its two sections (rows or position summary each), the inventory and the auto-lineup
// button. It holds no state: every Apply redraws it from the lineup state, and every button is
// passed up to the main sub-scene.
class LineupMainSceneUI : public UIBase, public engine::Authored {
  public:
    void Init() override;
    void Apply(const LineupSetInfo& setInfo, bool bRefresh);
    void Adjust(const LineupSetInfo* setInfo);
    // Texts 901018 to 901020; another number leaves the title as it was.
    void SetTitle(int rosterNo);
    void SetRosterBtn(int rosterNo);
    // The section buttons work only outside change mode.
    void SetGroupButtonEnabled(const LineupSetInfo& setInfo);
    // The section's rows (closed) or its position summary (open), its arrow turned half a turn
    // when open; the scroll content is laid out again.
    void SetActiveBatterPosGroup(bool isOpen);
    void SetActivePicherPosGroup(bool isOpen);
    void ActiveAutoLineup(bool isActive);
    // The lineup side's scroll view back at its start.
    void ResetPositionScroll();
    void OnTutorialScorllUp() { ResetPositionScroll(); }
    // The scroll content at local height 1380, for the tutorial's step on the last rows.
    void OnTutorialScrollDown();

    void OnClickAuto() {
        if (onClickAuto) onClickAuto();
    }
    void OnClickBatterGroup() {
        if (onClickBatterGroup) onClickBatterGroup();
    }
    void OnClickPitcherGroup() {
        if (onClickPitcherGroup) onClickPitcherGroup();
    }

    std::function<void(std::shared_ptr<PlayerBase>, SelectType)> onClickItem;
    std::function<void(SelectType)> onClickChange;
    std::function<void()> onClickPlayer, onClickPosition, onClickCancel, onClickAuto;
    std::function<void(int)> onClickRoster;
    std::function<void(LineUpFilterType)> onClickFilter;
    std::function<bool(const std::shared_ptr<PlayerBase>&)> onClickNew;
    std::function<void(const std::shared_ptr<PlayerBase>&)> onClickDetail;
    std::function<void()> onClickBatterGroup, onClickPitcherGroup;

    engine::Handle<engine::Text> label_Title;
    std::array<engine::Handle<LineUpRosterBtnUI>, 3> btn_Roster;
    engine::Handle<engine::GameObject> btn_AutoLineup;
    engine::Handle<engine::Button> btn_BatterGroup, btn_PitcherGroup;
    engine::Handle<engine::GameObject> BatterLineupGroup, BatterPosGroup, PitcherLineupGroup, PitcherPosGroup;
    engine::Handle<engine::GameObject> sprite_Batter, sprite_Pitcher;
    engine::Handle<engine::ScrollRect> scroll;
    engine::Handle<LineupRosterInfoGroupUI> uiRosterGroup;
    engine::Handle<LineupInvenGroupUI> uiInvenGroup;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    void RebuildScroll();
};
