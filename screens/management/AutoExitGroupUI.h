/*
 * Declares a page that leaves the next step to its owner: OnNext runs the onNext callback and does
 * nothing while none is set.
 */
#pragma once
#include <functional>

#include "engine/Authored.h"
#include "ui/UIBase.h"

namespace engine {
class Text;
class TweenAnimation;
}  // namespace engine

// The wizard's last page.
class AutoExitGroupUI : public UIBase, public engine::Authored {
  public:
    void Apply();
    void OnNext() {
        if (onNext) onNext();
    }

    std::function<void()> onNext;
    // Fields registers these handles under their own names.
    engine::Handle<engine::Text> label_Complete, label_Text;
    engine::Handle<engine::TweenAnimation> tween_Text;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
