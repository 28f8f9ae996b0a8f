/*
 * Polls the plug-in for events and runs the callback bound to each one. Update takes the waiting
 * events and gives them one by one to OnMessage, which picks a branch by the event's name, writes
 * a log line and calls the slot if it is set. The slots are static, so they outlast the component
 * and can be bound before it exists. QVSDK::InitSDK empties them through initListener, so binding
 * has to follow that call; QVSDK creates the component when a request first needs it.
 */
#include "platform/QVListener.h"

#include <charconv>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/Debug.h"
#include "platform/QVSDK.h"
#include "sdk/PlatformPlugin.h"

namespace Zelt::Platform {

namespace {

// A code as an integer when it reads as one, else the text itself.
std::string CodeText(const std::string& code) {
    // from_chars takes digits with an optional minus, and the end check demands the whole text:
    // "-03" gives "-3", while "12ab", an empty text or a number too large for int comes back
    // unchanged.
    int value = 0;
    auto [end, ec] = std::from_chars(code.data(), code.data() + code.size(), value);
    return ec == std::errc() && end == code.data() + code.size() ? std::to_string(value) : code;
}

// An empty std::function throws when called, so an event nobody listens to is dropped here.
void Call(const QVListener::Action& slot) {
    if (slot) slot();
}

void Call(const QVListener::TextAction& slot, const std::string& argument) {
    if (slot) slot(argument);
}

}  // namespace

// Slots are listed by hand: a new one has to be added here too, or a callback bound before a
// restart of the SDK stays in place.
void QVListener::initListener() {
    Debug::Log("[QVListener] initListener");
    onFinishedShowLogo = nullptr;
    onFinishedLogin = nullptr;
    onFinishedLoginForLink = nullptr;
    onFailedLogin = nullptr;
    onFinishedLogout = nullptr;
    onFailedLogout = nullptr;
    onNotConnectedNetwork = nullptr;
    onAgreedTerms = nullptr;
    onAgreedTermsAndNightPush = nullptr;
    onReceivedResponseCode = nullptr;
    onAllowedPermissions = nullptr;
    onReceivePushUrl = nullptr;
    onFinishedGetAccountLinkStatus = nullptr;
    onTerminateApp = nullptr;
    onReceivedBannerLink = nullptr;
    onFinishedBanner = nullptr;
    onFinishedAgreedPush = nullptr;
    onFinishedProductList = nullptr;
    onFinishedPurchase = nullptr;
    onFailedPurchase = nullptr;
}

void QVListener::Update() {
    // A callback runs inside this loop, before the next event of the same batch is handled.
    for (const sdk::PlatformPlugin::Event& e : sdk::PlatformPlugin::TakeEvents())
        OnMessage(e.handler, e.argument);
}

void QVListener::OnMessage(std::string_view handler, const std::string& argument) {
    if (handler == "didFinishedShowLogo") {
        Debug::Log("[QVListener] didFinishedShowLogo");
        // Without the scene object the event ends here and the slot is not called.
        if (!engine::GameObject::Find("LogoScene")) {
            engine::Log::Warning("LogoScene object is not found. Put in LogoScene object in your scene.");
            return;
        }
        Call(onFinishedShowLogo);
    } else if (handler == "didFinishedLogin") {
        Debug::Log("[QVListener] didFinishedLogin");
        Call(onFinishedLogin);
    } else if (handler == "didFinishedLoginForLink") {
        Debug::Log("[QVListener] didFinishedLoginForLink");
        Call(onFinishedLoginForLink);
    } else if (handler == "didFailedLogin") {
        // Only the log line gets the normalised code; the slot gets the text as it came, which
        // matters where it is compared with exactly "-3".
        Debug::Log("[QVListener] didFailedLogin : " + CodeText(argument));
        Call(onFailedLogin, argument);
    } else if (handler == "didFinishedLogout") {
        Debug::Log("[QVListener] didFinishedLogout");
        Call(onFinishedLogout);
    } else if (handler == "didFailedLogout") {
        Debug::Log("[QVListener] didFailedLogout");
        Call(onFailedLogout);
    } else if (handler == "didNotConnectedNetwork") {
        Debug::Log("[QVListener] didNotConnectedNetwork");
        Call(onNotConnectedNetwork);
    } else if (handler == "didAgreedTerms") {
        // Goes through PushLog, so this line reaches the plug-in's own log as well as the debug
        // log.
        QVSDK::PushLog("[QVListener] didAgreedTerms");
        Call(onAgreedTerms);
    } else if (handler == "didAgreedTermsAndNightPush") {
        QVSDK::PushLog("[QVListener] didAgreedTermsAndNightPush");
        Call(onAgreedTermsAndNightPush);
    } else if (handler == "didReceivedResponseCode") {
        Debug::Log("[QVListener] didReceivedResponseCode : " + CodeText(argument));
        Call(onReceivedResponseCode, argument);
    } else if (handler == "didAllowedPermissions") {
        Debug::Log("[QVListener] didAllowedPermissions - isAllowedAll : " + argument);
        Call(onAllowedPermissions, argument);
    } else if (handler == "didReceivePushUrl") {
        Debug::Log("[QVListener] didReceivePushUrl : " + argument);
        Call(onReceivePushUrl, argument);
    } else if (handler == "didFinishedGetAccountLinkStatus") {
        Debug::Log("[QVListener] didFinishedGetAccountLinkStatus");
        Call(onFinishedGetAccountLinkStatus);
    } else if (handler == "didTerminateApp") {
        Debug::Log("[QVListener] didTerminateApp");
        Call(onTerminateApp);
    } else if (handler == "didReceivedBannerLink") {
        Debug::Log("[QVListener] didReceivedBannerLink : " + argument);
        Call(onReceivedBannerLink, argument);
    } else if (handler == "didFinishedBanner") {
        Debug::Log("[QVListener] didFinishedBanner - name : " + argument);
        Call(onFinishedBanner, argument);
    } else if (handler == "didFinishedAgreedPush") {
        Debug::Log("[QVListener] didFinishedAgreedPush");
        Call(onFinishedAgreedPush);
    } else if (handler == "didFinishedProductList") {
        Debug::Log("[QVListener] didFinishedProductList");
        Call(onFinishedProductList, argument);
    } else if (handler == "didFinishedPurchase") {
        // The receipt is left out of the log line and goes to the slot alone.
        Debug::Log("[QVListener] didFinishedPurchase");
        Call(onFinishedPurchase, argument);
    } else if (handler == "didFailedPurchase") {
        Debug::Log("[QVListener] didFailedPurchase : " + argument);
        Call(onFailedPurchase, argument);
    } else {
        engine::Log::Warning("[QVListener] unknown event : " + std::string(handler));
    }
}

}  // namespace Zelt::Platform
