/*
 * Declares the quest event box, whose static functions find or create the box in its UI slot and
 * whose instance functions draw it. Apply fills everything, RefreshRecvUI only what a taken reward
 * changes, and Reset drops the rows and ids.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/Authored.h"
#include "foundation/ExpireTimer.h"
#include "ui/UIBase.h"

class EventQuestInfo;
class EventQuestListItemUI;
class EventRescUI;
namespace engine {
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace engine

// The quest event's box (overlay slot EventQuestBoxUI, depth 910): the event's picture, texts and
// countdown, a row per event quest, and the final reward, takeable once every quest is done.
class EventQuestBoxUI : public UIBase, public engine::Authored {
  public:
    static EventQuestBoxUI* Open(EventQuestInfo* info);
    static EventQuestBoxUI* SetActiveUI(bool flag);
    // Does nothing when no box exists, so it can be called whenever a reward answer arrives.
    static void RefreshRecv(EventQuestInfo* info);

    void Init() override;
    void Reset();
    void Clear() override;
    void Close();
    bool Shuts() override;
    void Apply(EventQuestInfo* info);
    void RefreshRecvUI(EventQuestInfo* info);
    void SetBG(const std::string& imgName);
    void SetInfoUI(int titleTID, int detailTID);
    void SetTimer();
    void SetReward(EventQuestInfo* info);
    void SetFinalReward(int itemTID, int itemCount, bool isRecv, bool isMax);
    void OnClickRecvItem(int eventQuestTID);
    void OnClickEventComplete();

    // Receives the event uid first, then the quest's table id.
    std::function<void(int, int)> onClickRecvItem;
    std::function<void(int)> onClickEventComplete;
    engine::Handle<engine::Text> label_BoxTitle, label_Title, label_Detail, label_Timer, label_FinalReward,
        label_FianlItem;
    engine::Handle<engine::RawImage> sprite_LBanner;
    engine::Handle<engine::GameObject> timerGroup, finalRewardNewGroup, gofinalItem, finalClearGroup,
        go_QuestList, go_Content;
    std::vector<engine::Handle<EventQuestListItemUI>> lstItem;
    int eventTID = 0, eventUID = 0;
    // A copy of the event's end timer, so a later change to the record's timer shows only after
    // another Apply.
    ExpireTimer timer;
    // True while the countdown still needs redrawing.
    bool isUpdate = false;
    engine::Handle<EventRescUI> rewardItemUI;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void ClearRows();
};
