#pragma once
#include <functional>

#include "engine/Authored.h"
#include "ui/UIBase.h"

struct EventVictoryRewardItemInfo;
namespace engine {
class GameObject;
class Image;
}  // namespace engine

// One reward row of the victory box: a bar segment, the reward's state (taken, collectable, to
// come, the final one), and its selection frame.
class EventVictoryRewardItemUI : public UIBase, public engine::Authored {
  public:
    void Init() override;
    void Reset();
    void ResetUI();
    void SetRecv();
    // `maxCount` is the final reward's win count: the most wins of the event's rows.
    void Apply(int index, const EventVictoryRewardItemInfo& info, int maxCount, int currCount);
    void RefreshRecv(const EventVictoryRewardItemInfo& info);
    void SetSelect(bool flag);
    void OnClickItem();
    // Takes a collectable reward; the final one completes the event at once.
    void OnClickRecv();

    std::function<void(int, int, int)> onClickItem;
    std::function<void(int)> onClickRecvItem;
    std::function<void()> onClickEventComplete;
    engine::Handle<engine::Image> sprite_Bar, rewardAtlas;
    engine::Handle<engine::GameObject> recvGroup, enableGroup, selectGroup;
    int itemTID = 0, itemCount = 0, vicCount = 0;
    bool isEnableRecv = false, isVicMax = false;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
