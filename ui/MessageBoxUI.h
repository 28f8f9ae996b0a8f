#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Authored.h"
#include "ui/UIBase.h"

template <typename E>
struct EnumNames;

namespace engine {
class Text;
}

enum class MsgType { Ok = 0, OkCancel = 1 };
// The answer of a box; Count while none was given.
enum class MsgID { Ok = 0, Cancel = 1, Count = 2 };

template <>
struct EnumNames<MsgType> {
    static constexpr std::pair<MsgType, std::string_view> entries[] = {{MsgType::Ok, "Ok"},
                                                                       {MsgType::OkCancel, "OkCancel"}};
};
template <>
struct EnumNames<MsgID> {
    static constexpr std::pair<MsgID, std::string_view> entries[] = {
        {MsgID::Ok, "Ok"}, {MsgID::Cancel, "Cancel"}, {MsgID::Count, "Count"}};
};

// The shared message box (main-registry slot MessageBox, overlay depth 1000): one or two buttons
// and one pending answer callback, taken and cleared before it runs, so it runs at most once. A new
// box answers the one still waiting with its default first (Ok for one button, Cancel for two). The
// template drives the look: "Move" slides the body in and out, "PunchScale" pops it on the first press
// (further presses change nothing) and calls Select_Message at its end; the button groups hold the texts
// "Text_Ok" and "Text_Cancel".
class MessageBoxUI : public UIBase, public engine::Authored {
  public:
    using MessageCallback = std::function<void(MsgID)>;

    static MessageBoxUI* main() { return main_.get(); }
    static void SetMain(MessageBoxUI* box) { main_ = box; }

    // Empty texts become "Message", "MessageTitle", text 900951 and text 900952.
    static MessageBoxUI* Open(MsgType msgType, MessageCallback onMsg, std::string msg, std::string title,
                              std::string ok = "", std::string cancel = "");
    // Texts by string id; an id of 0 or less keeps that text as it was.
    static MessageBoxUI* Open(MsgType msgType, MessageCallback onMsg, int msg, int title, int ok, int cancel);
    // A box whose body is a content panel cloned from uiResc, with an empty message.
    static MessageBoxUI* Open(MsgType msgType, MessageCallback onMsg, UIResc uiResc, int title, int ok,
                              int cancel);
    // Answers the current box with its default.
    static void Close();

    // The content panel when it is a T.
    template <typename T>
    T* GetUI() const {
        return dynamic_cast<T*>(uiObj.get());
    }

    void Init() override;
    void Clear() override;
    bool Shuts() override;

    // Null texts keep what shows.
    void Apply(MsgType msgType, MessageCallback onMsg, const std::string* msg, const std::string* title,
               const std::string& ok, const std::string& cancel);
    void SetText(const std::string* msg, const std::string* title);
    void SetBtn(MsgType msgType, const std::string& ok, const std::string& cancel);
    void Break() { OnBreak(); }
    void OnBreak();
    void OnOk();
    void OnCancel();
    void OnMessage(MsgID id);
    void Select_Message() { OnMessage(msgID_); }
    void Open_Move();
    void Close_Move();
    MsgID msgID() const { return msgID_; }
    bool hasPending() const { return static_cast<bool>(onMessage); }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    void Press(MsgID id);
    void DropContent();
    static void SetChildText(engine::GameObject* group, const char* child, const std::string& text);

    engine::Handle<engine::Text> text_Title, text_Message;
    engine::Handle<engine::GameObject> goMessage, go_Box, go_OneBtn, go_TwoBtn;
    MessageCallback onMessage;
    MsgID msgID_ = MsgID::Count;
    engine::Handle<UIBase> uiObj;
    static inline engine::Handle<MessageBoxUI> main_;
};
