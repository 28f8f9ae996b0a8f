#pragma once
#include <functional>
#include <vector>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class AutoPositionItemUI;
class LineupSetInfo;
namespace engine {
class Text;
class TweenAnimation;
}  // namespace engine

// The wizard's result page: the starting batters in pick order with their slots and positions.
class AutoPositionGroupUI : public UIBase, public engine::Authored {
  public:
    void Apply(LineupSetInfo* setInfo);
    void OnNext() {
        if (onNext) onNext();
    }

    std::function<void()> onNext;
    engine::Handle<engine::Text> label_Title, label_Text;
    engine::Handle<engine::TweenAnimation> tween_Text;
    std::vector<engine::Handle<AutoPositionItemUI>> items;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
