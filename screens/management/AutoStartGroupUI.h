#pragma once
#include <functional>

#include "engine/Authored.h"
#include "ui/UIBase.h"

namespace engine {
class Text;
class TweenAnimation;
}  // namespace engine

// The wizard's first page: the guide comes in (his entrance calls "BossText") and types his
// greeting (the typing calls "OnBossTextComplete" when done); a tap once the typing has finished
// moves on, an earlier tap does nothing.
class AutoStartGroupUI : public UIBase, public engine::Authored {
  public:
    // The page from its start: the bubble fades in and the guide comes in again.
    void Apply();
    // Types text 901152 anew.
    void BossText();
    void OnBossTextComplete() { isNext = true; }
    void OnNext();

    bool isNext = false;
    std::function<void()> onNext;
    engine::Handle<engine::Text> label_Text;
    engine::Handle<engine::TweenAnimation> tween_Text, tween_Fade, twwen_Boss;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
