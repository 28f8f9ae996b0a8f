#pragma once
#include <functional>
#include <string>

#include "engine/Authored.h"
#include "foundation/ExpireTimer.h"
#include "ui/UIBase.h"

namespace engine {
class Text;
class TweenAnimation;
}  // namespace engine

// The toast (main-registry slot Message, overlay depth 1000): a titled message that slides in,
// stays its time (2 s when none is given) and slides out; onEvent runs once when it has gone. A
// tap slides a skippable toast out at once; Break hides it without calling onEvent. The slide's
// backward end calls CompleteCheck (the template's onRewind).
class MessageUI : public UIBase, public engine::Authored {
  public:
    static MessageUI* main() { return main_.get(); }
    static void SetMain(MessageUI* toast) { main_ = toast; }

    static void Active(const std::string* message, const std::string& messageTitle, float activeTime,
                       bool isSkip, std::function<void()> onEvent);
    static void Active(int message, int messageTitle, float activeTime, bool isSkip,
                       std::function<void()> onEvent);
    static void Break();

    void SetMessage(const std::string& message);
    void SetMessageTitle(const std::string& title);
    void SetActiveTime(float seconds, bool isSkip, std::function<void()> onEvent);
    // True slides in, false slides out.
    void UiMove(bool Switch);
    void OnClickClose();
    void CompleteCheck() { Inactive(); }
    void Inactive();
    bool Shuts() override { return true; }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    engine::Handle<engine::Text> text_Title, text_Message;
    engine::Handle<engine::TweenAnimation> tween_Message;
    bool isSkip = false;
    ExpireTimer timer_Skip, timer_Hide;
    std::function<void()> onEvent;
    static inline engine::Handle<MessageUI> main_;
};
