#pragma once
#include <memory>
#include <vector>

#include "engine/Authored.h"
#include "screens/content/QuestInfo.h"
#include "ui/UIBase.h"

class QuestElementItem;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The quest box the league main screen opens (overlay slot QuestBoxUI, depth 910): the time
// quests and the normal quests of the last A_QUEST, one pooled row each. A collected reward hides
// the box while its item box opens, then the box returns and the quests are reloaded.
class QuestBoxUI : public UIBase, public engine::Authored {
  public:
    static constexpr int kPoolStep = 5;

    static QuestBoxUI* Open(std::shared_ptr<QuestInfo> info);
    // The open box applies the exchange; nothing without the box.
    static QuestBoxUI* Refresh(const QuestInfo::QuestRefresh& refresh);
    // The open box opens the reward's item box; nothing without the box.
    static QuestBoxUI* OnReward(int itemBoxKey);

    void Init() override;
    void Clear() override;
    bool Shuts() override {
        Close();
        return true;
    }
    void Apply(std::shared_ptr<QuestInfo> record);
    // Rebuilds the rows.
    void Refresh();
    void Reward(int boxKey);
    void OnRewardFinish();
    void ReLoad();
    void RequestReward(int uid);
    void RequestRefresh(int uid);
    void OnClickClose() { Close(); }
    void Close();

    const std::shared_ptr<QuestInfo>& info() const { return info_; }
    // The rows shown, time quests first.
    const std::vector<QuestElementItem*>& rows() const { return rows_; }

    engine::Handle<engine::Text> label_Title, label_TitleTime, label_TitleQuest, label_Stop;
    engine::Handle<engine::GameObject> goRootTime, goRootQuest, goPool;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    QuestElementItem* TakeRow(engine::GameObject* parent);
    void ReturnRows();
    void UpdateRefresh();

    std::shared_ptr<QuestInfo> info_;
    std::vector<engine::Handle<QuestElementItem>> pool;
    std::vector<QuestElementItem*> rows_;
};
