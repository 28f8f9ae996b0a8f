#pragma once
#include <functional>
#include <string>

#include "engine/Authored.h"
#include "foundation/ExpireTimer.h"
#include "ui/UIBase.h"

namespace engine {
class Text;
}

// The notice (main-registry slot MessageNotiUI, overlay depth 1000): a one-line message that
// hides itself after its time (2 s when none is given) and then calls onEvent once. A new notice
// replaces the text, time and callback of the one showing; the replaced callback never runs.
class MessageNotiUI : public UIBase, public engine::Authored {
  public:
    static MessageNotiUI* main() { return main_.get(); }
    static void SetMain(MessageNotiUI* notice) { main_ = notice; }

    // The message is written only for an id above 0.
    static void Active(int message, float activeTime, bool isSkip, std::function<void()> onEvent);
    static void Active(const std::string& message, float activeTime, bool isSkip,
                       std::function<void()> onEvent);

    void SetMessage(const std::string& message);
    void SetActiveTime(float seconds, bool isSkip, std::function<void()> onEvent);
    // Hides the notice, then takes and runs its callback.
    void Close();
    bool Shuts() override { return true; }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Update() override;

  private:
    engine::Handle<engine::Text> label_Message;
    bool isSkip = false;
    ExpireTimer timer_Skip, timer_Hide;
    std::function<void()> onEvent;
    static inline engine::Handle<MessageNotiUI> main_;
};
