#pragma once
#include <array>
#include <functional>

#include "engine/Authored.h"
#include "screens/content/QuestInfo.h"
#include "ui/UIBase.h"

class QuestRescUI;
namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine
namespace Zelt::UI {
class UITexture;
}

// One row of the quest box: a time quest counting down to its reward (or waiting behind the one
// that counts), a normal quest with its count and gauge (or its wait until it is available), or
// the empty screen. A row whose timer runs out while shown reloads the quests once.
class QuestElementItem : public UIBase, public engine::Authored {
  public:
    enum class QuestState { eProgress = 0, eWaiting = 1, eNone = 2, eMax = 3 };
    enum class QState { eIng = 0, eReward = 1, eWaiting = 2 };

    void Init() override;
    void Clear() override;
    void ApplyTime(const QuestInfo::Quest& quest, bool isWaiting);
    void ApplyNormal(const QuestInfo::Quest& quest, bool bRefresh);
    void ApplyNone(const QuestInfo::Quest& quest);
    void UpdateQuestState(QuestState state);
    void SetState(QState state);
    void ApplyItems(bool isActive);
    void OnClickReward();
    // Asks before exchanging the quest.
    void OnClickRefresh();

    const QuestInfo::Quest& questInfo() const { return questInfo_; }
    QuestRescUI* reward() const { return uiReward.get(); }
    bool bWaiting = false;
    bool bOpen = false;
    std::function<void()> onStateChange;
    std::function<void(int)> onRefreshQuest;
    std::function<void(int)> onReward;

    std::array<engine::Handle<engine::GameObject>, 3> goQuestState;
    std::array<engine::Handle<engine::GameObject>, 3> goState;
    engine::Handle<engine::Text> lable_QuestTitle, lable_QuestStateIng, lable_QuestStateReward,
        lable_QuestStateWait;
    engine::Handle<engine::GameObject> goGauge, btn_Refresh, goReward, go_NotiIcon;
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Image> sprite_Bar;
    engine::Handle<Zelt::UI::UITexture> txt_QuestIcon;
    engine::Handle<engine::Text> lable_Waiting, lable_WaitTime, lable_None;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    void UpdateTimeQuest();
    void UpdateWaitingQuest();
    // Runs onStateChange once.
    void StateChanged();
    void SetIcon();
    void SetGauge(float rate, bool full, const char* sizeSuffix);

    QuestInfo::Quest questInfo_;
    engine::Handle<QuestRescUI> uiReward;
};
