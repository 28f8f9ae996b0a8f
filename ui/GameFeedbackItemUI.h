#pragma once
#include <functional>
#include <string>

#include "engine/Authored.h"
#include "foundation/ExpireTimer.h"
#include "ui/UIBase.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine
namespace Zelt::UI {
class UITweener;
}
struct SkillInfo;

// One in-match notice: it fades in, stays 3 s, fades out and hands itself back through
// onCompleteShow.
class GameFeedbackItemUI : public UIBase, public engine::Authored {
  public:
    static constexpr float kShowSeconds = 3.0f;

    void Init() override;
    // "{level text} {name} {skill}" from strings 910012 and 910013.
    void ApplySkill(const SkillInfo& info);
    // Shows text and starts the fade in; the fade out starts 3 s later.
    void Apply(const std::string& text);
    // At the end of the fade out: reset, hidden, handed back.
    void OnComplete();
    void Reset();

    void Fields(engine::FieldVisitor& v) override;

    engine::Handle<engine::Text> label_Text;
    engine::Handle<engine::CanvasGroup> canvas;
    engine::Handle<Zelt::UI::UITweener> tween_Fade;
    ExpireTimer timer;
    bool isComplete = false;
    bool isShowing = false;
    std::function<void(GameFeedbackItemUI*)> onCompleteShow;

  protected:
    void Update() override;

  private:
    int tweenListener = -1;
};
