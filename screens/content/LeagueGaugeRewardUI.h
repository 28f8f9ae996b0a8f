#pragma once
#include "engine/Authored.h"
#include "ui/UIBase.h"

class LeagueRewardRescUI;
struct ItemData;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The preview of the win gauge's reward while the gauge is not full (overlay slot
// LeagueGaugeRewardUI, depth 910): the item's cell, name and count.
class LeagueGaugeRewardUI : public UIBase, public engine::Authored {
  public:
    static LeagueGaugeRewardUI* Open(const ItemData& item);

    void Apply(const ItemData& item);
    void OnClickClose() { SetActive(false); }
    bool Shuts() override {
        SetActive(false);
        return true;
    }

    int itemCount = 1;
    engine::Handle<engine::Text> label_Reward, label_ItemName, lable_ItemCount;
    engine::Handle<engine::GameObject> goReward;
    engine::Handle<LeagueRewardRescUI> uiRewardIcon;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
