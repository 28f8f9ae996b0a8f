/*
 * Links the plug-in's login events to the callbacks of whoever made the request. Init must run
 * first, because it binds the listener's events to the handlers here. Each request stores its
 * callbacks and then calls the plug-in; the matching event later runs the stored one. The slots
 * are static, so all LoginKit objects share them and a new request replaces the callbacks of an
 * earlier one of its kind.
 */
#include "platform/LoginKit.h"

#include "foundation/Debug.h"
#include "model/Utility.h"
#include "platform/QVListener.h"
#include "platform/QVSDK.h"

namespace service {

using Zelt::Platform::QVListener;
using Zelt::Platform::QVSDK;

namespace {

// Takes the callback out of its slot before running it, so a callback that starts the next
// request of its kind is not overwritten by its own clearing.
void Run(const ILogin::Action& slot) {
    // A copy is run, so the callback may safely replace or clear its own slot. An empty slot is
    // skipped, and a filled one stays filled, so a repeated event runs it again.
    if (ILogin::Action f = slot) f();
}

constexpr const char* kCancelledCode = "-3";
constexpr int kLoginCancelledText = 999022;
constexpr int kLoginFailedText = 999021;

}  // namespace

void LoginKit::Init() {
    QVSDK::InitSDK();
    QVListener::onAgreedTerms = &LoginKit::OnAgreeTerms;
    QVListener::onFinishedLogin = &LoginKit::OnFinishedLogin;
    QVListener::onFinishedLoginForLink = &LoginKit::OnFinishedLoginForLink;
    QVListener::onFailedLogin = &LoginKit::OnFailedLogin;
    QVListener::onFinishedLogout = &LoginKit::OnFinishedLogout;
    QVListener::onFailedLogout = &LoginKit::OnFailedLogout;
    QVListener::onFinishedGetAccountLinkStatus = &LoginKit::OnFinishedGetAccount;
}

void LoginKit::InitAgreement(Action onAgree) {
    onAgreeTerms = std::move(onAgree);
    QVSDK::InitAgreement();
}

int LoginKit::Login(int type, Action onFinished, Failed onFailed) {
    // Callbacks are stored before the plug-in is called, so that even an answer given during the
    // call finds them.
    onFinishedLogin = std::move(onFinished);
    onFailedLogin = std::move(onFailed);
    return QVSDK::Login(type);
}

void LoginKit::Logout(Action onFinished, Action onFailed) {
    onFinishedLogout = std::move(onFinished);
    onFailedLogout = std::move(onFailed);
    QVSDK::Logout();
}

void LoginKit::LoginForLink(int type, Action onLinked, Action onFinished, Failed onFailed) {
    onFinishedLogin = std::move(onFinished);
    onFailedLogin = std::move(onFailed);
    // Linking takes two steps. The first request passes true, and its finish event leads to
    // OnCheckQVUser, which either reports an account already linked or sends the second request
    // with false. The login slots are filled as well, so a failure or a finished login reaches the
    // same caller.
    onFinishedLoginForLink = [type] { OnCheckQVUser(type); };
    onLinkedUser = std::move(onLinked);
    selectChannel = type;
    QVSDK::LoginForLink(type, true);
}

void LoginKit::ContinueLoginForLink(int type) { QVSDK::LoginForLink(type, false); }

void LoginKit::RestoreLogin() { QVSDK::RestoreLogin(); }

void LoginKit::GetAccountLinkStatus(Action onFinished) {
    onFinishedGetAccount = std::move(onFinished);
    QVSDK::GetAccountLinkStatus();
}

std::string LoginKit::FailedLoginText(const std::string& code) {
    // A cancelled login gets a fixed text without the code; any other code, such as "-5", is put
    // into the failure text.
    return code == kCancelledCode ? Manage::Utility::GetString(kLoginCancelledText)
                                  : Manage::Utility::GetStringFormat(kLoginFailedText, code);
}

// Empties only the slots. The listener stays bound to the handlers, so a late event is still
// logged but calls nobody.
void LoginKit::ClearCallbacks() {
    onAgreeTerms = nullptr;
    onFinishedLogin = nullptr;
    onFailedLogin = nullptr;
    onFinishedLoginForLink = nullptr;
    onFinishedLogout = nullptr;
    onFailedLogout = nullptr;
    onFinishedGetAccount = nullptr;
    onLinkedUser = nullptr;
}

void LoginKit::OnAgreeTerms() {
    Debug::Log("Agree Terms");
    Run(onAgreeTerms);
}

void LoginKit::OnFinishedLogin() {
    Debug::Log("[Finished] Login");
    Run(onFinishedLogin);
}

void LoginKit::OnFinishedLoginForLink() {
    Debug::Log("[Finished] LoginForLinks");
    Run(onFinishedLoginForLink);
}

void LoginKit::OnCheckQVUser(int type) {
    std::optional<QVUser> user = QVSDK::getUser();
    // A missing user record counts as not linked, so the link request goes ahead.
    if (user && user->isLinked)
        Run(onLinkedUser);
    else
        QVSDK::LoginForLink(type, false);
}

void LoginKit::OnFailedLogin(const std::string& code) {
    // The code chooses only the log line; the caller receives it unchanged in every case.
    if (code == "-6")
        Debug::Log("[Failed] Facebook Login");
    else if (code == "-5")
        Debug::Log("[Failed] Google Login");
    else if (code == "-4")
        Debug::Log("[Failed] Apple Login");
    else
        Debug::Log("[Failed] Login (" + code + ")");
    // Copied for the same reason as in Run, which takes only callbacks without an argument.
    if (Failed f = onFailedLogin) f(code);
}

void LoginKit::OnFinishedLogout() {
    Debug::Log("[Finished] Logout");
    Run(onFinishedLogout);
}

void LoginKit::OnFailedLogout() {
    Debug::Log("[Failed] Logout");
    Run(onFailedLogout);
}

void LoginKit::OnFinishedGetAccount() {
    Debug::Log("[Finished] GetAccount");
    Run(onFinishedGetAccount);
}

}  // namespace service
