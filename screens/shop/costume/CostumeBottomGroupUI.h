#pragma once
#include <functional>
#include <vector>

#include "engine/Authored.h"
#include "engine/Object.h"
#include "ui/UIBase.h"

class ContentTimerUI;
class CostumeDotUI;
class CostumeSetInfo;
class GameObjectPool;
namespace Zelt::UI {
class UILabel;
}
namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The costume screen's bottom: one dot per costume of the player, the shown costume's name,
// description and remaining rental time, and the state button (rent, put on, or worn).
class CostumeBottomGroupUI : public UIBase, public engine::Authored {
  public:
    enum class BtnState { Wear = 0, Change = 1, Buy = 2 };

    void Init() override;
    void Apply(const CostumeSetInfo* info);
    void OnClickState();

    std::function<void()> onClickChange, onClickBuy, onTimeEnd;

    BtnState btnState = BtnState::Buy;
    const std::vector<engine::Handle<CostumeDotUI>>& lstDot() const { return lstDot_; }
    engine::Button* stateButton() const { return btn_State.get(); }
    ContentTimerUI* remainTimer() const { return remainTimer_.get(); }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    void MakeDots();
    void SetState();
    void SetRemain();

    engine::Handle<engine::Text> label_Title, label_Desc, label_EventGet;
    engine::Handle<Zelt::UI::UILabel> label_State;
    engine::Handle<engine::GameObject> label_Remain, goRoot, go_EventGet;
    engine::Handle<engine::Button> btn_State;
    engine::Handle<engine::Image> img_State;
    engine::Handle<ContentTimerUI> remainTimer_;
    engine::Handle<GameObjectPool> goPool;
    std::vector<engine::Handle<CostumeDotUI>> lstDot_;
    const CostumeSetInfo* info = nullptr;
};
