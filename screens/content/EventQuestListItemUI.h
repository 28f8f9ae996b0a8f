#pragma once
#include <functional>
#include <vector>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class EventRescUI;
struct EventQuestRewardItemInfo;
namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

// One event quest of the quest box: its text with the goal, the progress bar and text, segment
// marks for a short quest, and its reward, collectable once the progress reaches the goal.
class EventQuestListItemUI : public UIBase, public engine::Authored {
  public:
    void Apply(int index, const EventQuestRewardItemInfo& info);
    void SetLine(int maxCount);
    void SetStateUI(bool isRecv, bool enableRecv);
    void OnClickRecvItem();

    std::function<void(int)> onClickRecvItem;
    engine::Handle<engine::Text> label_Desc, label_Progress;
    engine::Handle<engine::Slider> slider_Progress;
    engine::Handle<engine::GameObject> lineGroup, goRewardItem, newGroup, clearGroup;
    std::vector<engine::Handle<engine::GameObject>> sprite_Line;
    int index = 0, itemTID = 0, itemCount = 0, eventQuestTID = 0;
    bool isEnableRecv = false;
    engine::Handle<EventRescUI> rewardItemUI;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
