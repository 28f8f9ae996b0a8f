#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class LeagueRankItemUI;
class LeagueRankSetInfo;
namespace Zelt::UI {
class RecycleScrollRect;
}
namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

// The ranking popup (overlay slot LeagueRankPopupUI, depth 910): the rows of one season in a
// recycling list (at most `view` row objects), the season toggle, and the buttons that scroll the
// list on their own until the user drags or an end of the list is reached. An empty ranking shows
// the no-season text instead.
class LeagueRankPopupUI : public UIBase, public engine::Authored {
  public:
    // Shows the popup with the rows; a second answer refills the open popup.
    static LeagueRankPopupUI* Open(std::shared_ptr<LeagueRankSetInfo> setInfo);

    void Init() override;
    void Apply(std::shared_ptr<LeagueRankSetInfo> setInfo);
    void SetRankItem();
    void SetPrevRanking();
    // The list re-filled a row object with data row realIndex.
    void OnItemUpdate(engine::RectTransform* rtItem, int realIndex);
    // Asks for the other season, page 1.
    void OnClikcPrevRank();
    void OnClickDown() { StartAutoScroll(true); }
    void OnClickUp() { StartAutoScroll(false); }
    // The user's drag ends the automatic scrolling.
    void OnStartScroll() { isManual = true; }
    // One frame of automatic scrolling; false once it has ended.
    bool AutoScrollStep();
    void OnClose() { SetActive(false); }
    bool Shuts() override {
        SetActive(false);
        return true;
    }

    std::function<void(std::uint8_t prev, int page)> onClickPrevRank;
    std::function<void(int userKey, std::uint8_t division)> onClickInfo;

    std::shared_ptr<LeagueRankSetInfo> info;
    std::vector<engine::Handle<LeagueRankItemUI>> lstRankItem;
    int view = 10;
    int lstIndex = 0;
    bool isManual = true;
    bool isDown = false;

    engine::Handle<Zelt::UI::RecycleScrollRect> scroll;
    engine::Handle<engine::GameObject> scrollGroup, btn_Up, btn_Down;
    engine::Handle<engine::Text> label_Title, label_SeasonRank, label_Up, label_Down, label_NonSeason;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    void StartAutoScroll(bool down);
    float RowHeight();
    int count() const;
};
