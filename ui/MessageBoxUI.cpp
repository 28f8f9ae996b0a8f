/*
 * Runs the one shared message box, which has to be registered as main() before any Open can
 * succeed. Opening first answers a request that is still showing, then stores the new callback and
 * fills in texts and buttons. A button press only records its answer and starts the punch
 * animation, while OnMessage hides the box and hands the answer to the callback. Close and the
 * back key take the direct way through OnBreak.
 */
#include "ui/MessageBoxUI.h"

#include "engine/FieldVisitor.h"
#include "engine/tween/TweenAnimation.h"
#include "model/Utility.h"
#include "ui/UIBaseMake.h"
#include "ui/UIUtil.h"

namespace {

// Ids of 0 or below mean "no text" and give an empty string without a lookup.
std::string Lookup(int id) { return id > 0 ? Manage::Utility::GetString(id) : std::string(); }

}  // namespace

// Empty strings are replaced by defaults here, so this form writes all the texts and nothing from
// the previous box remains.
MessageBoxUI* MessageBoxUI::Open(MsgType msgType, MessageCallback onMsg, std::string msg, std::string title,
                                 std::string ok, std::string cancel) {
    MessageBoxUI* box = main();
    if (!box) return nullptr;
    if (msg.empty()) msg = "Message";
    if (title.empty()) title = "MessageTitle";
    if (ok.empty()) ok = Manage::Utility::GetString(900951);
    if (cancel.empty()) cancel = Manage::Utility::GetString(900952);
    box->Apply(msgType, std::move(onMsg), &msg, &title, ok, cancel);
    return box;
}

// An id of 0 or below leaves that text on the box as it is: a title of 0 is passed on as null,
// which SetText skips, and an empty button text is skipped by SetBtn.
MessageBoxUI* MessageBoxUI::Open(MsgType msgType, MessageCallback onMsg, int msg, int title, int ok,
                                 int cancel) {
    MessageBoxUI* box = main();
    if (!box) return nullptr;
    std::string msgText = Lookup(msg), titleText = Lookup(title);
    box->Apply(msgType, std::move(onMsg), msg > 0 ? &msgText : nullptr, title > 0 ? &titleText : nullptr,
               Lookup(ok), Lookup(cancel));
    return box;
}

// Follows the same order as Apply, but fills the box with a panel built under goMessage.
MessageBoxUI* MessageBoxUI::Open(MsgType msgType, MessageCallback onMsg, UIResc uiResc, int title, int ok,
                                 int cancel) {
    MessageBoxUI* box = main();
    if (!box) return nullptr;
    // Has to come before onMessage is replaced, or the new callback would receive the answer meant
    // for the old request.
    box->OnBreak();
    box->SetActive(true);
    box->Open_Move();
    box->onMessage = std::move(onMsg);
    box->DropContent();
    engine::GameObject* holder = box->goMessage.get();
    box->uiObj = UIBase::MakeUI<UIBase>(holder ? holder->transform() : nullptr, std::move(uiResc), true);
    // The empty string clears the message text, so that an earlier message does not show along
    // with the content panel. Null would have left it there.
    std::string empty, titleText = Lookup(title);
    box->SetText(&empty, title > 0 ? &titleText : nullptr);
    box->SetBtn(msgType, Lookup(ok), Lookup(cancel));
    return box;
}

// The waiting callback is still answered: with Ok for a one-button box, with Cancel for a
// two-button box.
void MessageBoxUI::Close() {
    if (MessageBoxUI* box = main()) box->OnBreak();
}

void MessageBoxUI::Awake() {
    RegisterMethod("OnOk", [this] { OnOk(); });
    RegisterMethod("OnCancel", [this] { OnCancel(); });
    RegisterMethod("Select_Message", [this] { Select_Message(); });
    RegisterMethod("Close_Move", [this] { Close_Move(); });
}

// Count stands for "no press pending"; Press accepts a button only in this state.
void MessageBoxUI::Init() {
    UIBase::Init();
    msgID_ = MsgID::Count;
}

// Drops the callback without calling it, unlike Close.
void MessageBoxUI::Clear() {
    onMessage = nullptr;
    uiObj.Reset();
    UIBase::Clear();
}

bool MessageBoxUI::Shuts() {
    OnBreak();
    return true;
}

void MessageBoxUI::Apply(MsgType msgType, MessageCallback onMsg, const std::string* msg,
                         const std::string* title, const std::string& ok, const std::string& cancel) {
    OnBreak();
    SetActive(true);
    Open_Move();
    onMessage = std::move(onMsg);
    DropContent();
    SetText(msg, title);
    SetBtn(msgType, ok, cancel);
}

// Null keeps the current text, while an empty string blanks it.
void MessageBoxUI::SetText(const std::string* msg, const std::string* title) {
    if (msg) UIUtil::SetText(text_Message.get(), *msg);
    if (title) UIUtil::SetText(text_Title.get(), *title);
}

// Texts go only to the group in use. The groups' active flags set here also tell OnBreak later
// which answer to give.
void MessageBoxUI::SetBtn(MsgType msgType, const std::string& ok, const std::string& cancel) {
    UIUtil::SetActive(go_OneBtn.get(), msgType == MsgType::Ok);
    UIUtil::SetActive(go_TwoBtn.get(), msgType == MsgType::OkCancel);
    engine::GameObject* group = msgType == MsgType::Ok ? go_OneBtn.get() : go_TwoBtn.get();
    if (!ok.empty()) SetChildText(group, "Text_Ok", ok);
    if (!cancel.empty()) SetChildText(group, "Text_Cancel", cancel);
}

// The groups keep their own active flags when the box hides, so this also runs on a closed box. By
// then OnMessage has emptied the callback, and only the rewind and the hiding are repeated.
void MessageBoxUI::OnBreak() {
    if (engine::GameObject* one = go_OneBtn.get(); one && one->activeSelf())
        OnMessage(MsgID::Ok);
    else if (engine::GameObject* two = go_TwoBtn.get(); two && two->activeSelf())
        OnMessage(MsgID::Cancel);
}

void MessageBoxUI::OnOk() { Press(MsgID::Ok); }

void MessageBoxUI::OnCancel() { Press(MsgID::Cancel); }

void MessageBoxUI::Press(MsgID id) {
    // The first press answers once its pop has played: a press during the pop starting it over
    // would hold the answer back for as long as the player keeps tapping.
    if (msgID_ != MsgID::Count) return;
    msgID_ = id;
    engine::TweenAnimation::RestartById(go_Box.get(), "PunchScale");
}

void MessageBoxUI::OnMessage(MsgID id) {
    // Lets the next request accept a press again.
    msgID_ = MsgID::Count;
    // Puts the box back to the animation's starting scale, so that it does not reopen part-way
    // through a punch.
    engine::TweenAnimation::RewindById(go_Box.get(), "PunchScale");
    SetActive(false);
    // The callback is moved out and the member emptied before the call, because the callback may
    // open the box again. Emptying it afterwards would wipe the new request's callback, and
    // leaving it set would make that Open's OnBreak call the same one twice.
    MessageCallback callback = std::move(onMessage);
    onMessage = nullptr;
    if (callback) callback(id);
}

void MessageBoxUI::Open_Move() { engine::TweenAnimation::RestartById(go_Box.get(), "Move"); }

// Plays the opening animation in reverse; it neither hides the box nor answers the request.
void MessageBoxUI::Close_Move() { engine::TweenAnimation::PlayBackwardsById(go_Box.get(), "Move"); }

// Runs on each opening, so a plain text box does not show the content panel of the one before it.
void MessageBoxUI::DropContent() {
    if (UIBase* content = uiObj.get()) engine::GameObject::Destroy(content->gameObject());
    uiObj.Reset();
}

void MessageBoxUI::SetChildText(engine::GameObject* group, const char* child, const std::string& text) {
    if (group) UIUtil::SetText(group, child, text);
}

void MessageBoxUI::Fields(engine::FieldVisitor& v) {
    v.Ref("text_Title", text_Title);
    v.Ref("text_Message", text_Message);
    v.Ref("goMessage", goMessage);
    v.Ref("go_Box", go_Box);
    v.Ref("go_OneBtn", go_OneBtn);
    v.Ref("go_TwoBtn", go_TwoBtn);
}
