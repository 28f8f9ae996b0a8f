/*
 * Turns game requests into static calls on the plug-in, by method name with a list of string, bool
 * or int arguments. The public methods go through Call, CallInt or CallString, and the first two
 * write the debug line before the plug-in runs. Answers that come later arrive as events, so many
 * requests call addListener first: without that object nobody collects the events. InitSDK has to
 * run before callbacks are bound, because it empties the listener slots.
 */
#include "platform/QVSDK.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <vector>

#include "engine/GameObject.h"
#include "foundation/Debug.h"
#include "platform/QVListener.h"
#include "platform/QVSDKSettings.h"
#include "sdk/PlatformPlugin.h"

namespace Zelt::Platform {

namespace {

using Arg = sdk::PlatformPlugin::Arg;

// Arguments that are secrets of the build: the SDK's game key and the push service's API key.
bool IsSecret(std::string_view method, std::size_t index) {
    // Positions count from 0 and have to follow the argument order in InitSDK and javaInitPush; if
    // an argument moves there, the key would be logged in plain text.
    return (method == "javaInitSDK" && index == 0) || (method == "javaInitPush" && index == 1);
}

std::string ArgText(const Arg& arg) {
    if (const std::string* text = std::get_if<std::string>(&arg)) return *text;
    if (const bool* flag = std::get_if<bool>(&arg)) return *flag ? "True" : "False";
    // The last choice has to be int: std::get throws on any other alternative.
    return std::to_string(std::get<int>(arg));
}

// Builds one line per call, the arguments joined by commas and secrets masked. javaInitPush with
// the id "a" ends in "args : a, ***, host.activity".
void LogCall(std::string_view tag, std::string_view method, const std::vector<Arg>& args) {
    std::string list;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i) list += ", ";
        list += IsSecret(method, i) ? "***" : ArgText(args[i]);
    }
    Debug::Log(
        fmt::format("{0}{1} method : {2} args : {3}", tag, sdk::PlatformPlugin::className, method, list));
}

// Must not log through PushLog, which itself comes back here and would never end.
void Call(std::string_view method, std::vector<Arg> args = {}) {
    LogCall("[javaCallStatic] : ", method, args);
    sdk::PlatformPlugin::CallStatic(method, args);
}

int CallInt(std::string_view method, std::vector<Arg> args) {
    if (!args.empty()) LogCall("[javaCallStaticRetInt] : ", method, args);
    return sdk::PlatformPlugin::CallStaticInt(method, args);
}

// Writes no log line, so the user record that getUser fetches here stays out of the log.
std::string CallString(std::string_view method) { return sdk::PlatformPlugin::CallStaticString(method); }

const char* Flag(bool value) { return value ? "True" : "False"; }

// The host has no Android activity; the plug-in is handed its class name in its place.
constexpr const char* kActivity = "host.activity";

}  // namespace

int QVSDK::ServiceModeOf(std::string text) {
    // The text is a private copy, lowered in place; the unsigned char keeps tolower's input in its
    // valid range. "REAL" gives 1, "live" gives -1.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text == "beta") return 0;
    if (text == "real") return 1;
    return -1;
}

void QVSDK::InitSDK() {
    // Slots are emptied before the plug-in starts, so a callback bound earlier is lost, and one
    // bound after this method stays.
    QVListener::initListener();
    const QVSDKSettings& settings = QVSDKSettings::Instance();
    isGooglePlayBuild = settings.isGooglePlayBuild;
    Call("javaInitSDK", {settings.gameKey, ServiceModeOf(settings.serviceMode), settings.isGooglePlayBuild,
                         std::string(kActivity)});
}

std::string QVSDK::getServiceMode() { return CallString("javaGetServiceMode"); }

void QVSDK::setServiceMode(int mode) { Call("javaSetServiceMode", {mode}); }

// Asks the plug-in afresh on each call and keeps no copy. The log gets the uid and the two
// consents, never the whole record.
std::optional<QVUser> QVSDK::getUser() {
    std::optional<QVUser> user = QVUser::FromJson(CallString("javaGetUser"));
    if (user) {
        PushLog("[getUser] user uid : " + user->uid);
        PushLog(std::string("[getUser] user.isAgreedPush : ") + Flag(user->isAgreedPush));
        PushLog(std::string("[getUser] user.isAgreedNightPush : ") + Flag(user->isAgreedNightPush));
    }
    return user;
}

// The number returned is the plug-in's immediate answer; success or failure of the login comes
// through the listener's slots, so the listener is made first.
int QVSDK::Login(int type) {
    addListener();
    return CallInt("javaLogin", {type});
}

int QVSDK::LoginForLink(int type, bool checkLinked) {
    addListener();
    PushLog(fmt::format("[QVSDK] LoginForLink : {0} checkLinked : {1}", type, Flag(checkLinked)));
    return CallInt("javaLoginForLink", {type, checkLinked});
}

void QVSDK::ShowLoginPopup() { Call("javaShowLoginPopup"); }

void QVSDK::RestoreLogin() {
    addListener();
    Call("javaRestoreLogin");
}

void QVSDK::Logout() {
    addListener();
    Call("javaLogout");
}

void QVSDK::ShowLogoPopup(bool fixedRotation) {
    PushLog(std::string("[QVSDK] ShowLogoPopup : ") + Flag(fixedRotation));
    Call("javaShowLogoPopup", {std::string(kActivity)});
}

void QVSDK::InitAgreement() {
    addListener();
    PushLog("[QVSDK] InitAgreement");
    Call("javaInitAgreement");
}

void QVSDK::ShowAgreementView(const std::string& message) {
    addListener();
    PushLog("[QVSDK] ShowAgreementView");
    Call("javaShowAgreementView", {message});
}

void QVSDK::GetAccountLinkStatus() {
    addListener();
    Call("javaGetAccountLinkStatus");
}

void QVSDK::showAccountInfoPopup() {
    addListener();
    Call("javaShowAccountInfo");
}

void QVSDK::ShowAlertLinkConfirm() {
    PushLog("[QVSDK] ShowAlertLinkConfirm");
    Call("javaShowAlertLinkConfirm");
}

void QVSDK::ShowAlertAccountInfo(const std::string& message) {
    PushLog("[QVSDK] ShowAlertAccountInfo : " + message);
    Call("javaShowAlertAccountInfo", {message});
}

void QVSDK::ShowAlertDialog(const std::string& message) { Call("javaShowAlert", {message}); }

void QVSDK::ShowToastMessage(const std::string& message) { Call("javaShowToastMessage", {message}); }

void QVSDK::ProductList(const std::string& code) {
    addListener();
    PushLog("[QVSDK] ProductList : " + code);
    Call("javaProductList", {code});
}

void QVSDK::Purchase(const std::string& productID) {
    addListener();
    PushLog("[QVSDK] Purchase : " + productID);
    Call("javaPurchase", {productID});
}

void QVSDK::SendLocalPushNotification(int interval, const std::string& message) {
    addListener();
    PushLog(
        fmt::format("[QVSDK] SendLocalPushNotification - interval : {0} message : {1}", interval, message));
    Call("javaSendLocalPushNotification", {interval, message});
}

// Calls the same plug-in method as the plain version; the third argument, the sound name, tells
// them apart.
void QVSDK::SendLocalPushNotificationEx(int interval, const std::string& message,
                                        const std::string& soundName) {
    addListener();
    PushLog(fmt::format("[QVSDK] SendLocalPushNotificationEx - interval : {0} message : {1} soundName : {2}",
                        interval, message, soundName));
    Call("javaSendLocalPushNotification", {interval, message, soundName});
}

void QVSDK::AgreePushNotification(bool isAgree) {
    addListener();
    PushLog(std::string("[QVSDK] AgreePushNotification : ") + Flag(isAgree));
    Call("javaAgreePushNotification", {isAgree});
}

void QVSDK::AgreeNightPushNotification(bool isAgree) {
    addListener();
    PushLog(std::string("[QVSDK] AgreeNightPushNotification : ") + Flag(isAgree));
    Call("javaAgreeNightPushNotification", {isAgree});
}

void QVSDK::javaInitPush(const std::string& appId, const std::string& apiKey) {
    Call("javaInitPush", {appId, apiKey, std::string(kActivity)});
}

void QVSDK::ShowBanner(const std::string& name) {
    addListener();
    Call("javaShowBanner", {name});
}

void QVSDK::ShowWebView(const std::string& url, bool isFull) {
    addListener();
    Call("javaShowWebview", {url, isFull});
}

void QVSDK::ShowPermissionAlert() {
    addListener();
    Call("javaShowPermissionAlert");
}

void QVSDK::CheckAppPermission(const std::string& buildID) {
    // Reads the mode from the settings text, so a mode set with setServiceMode has no effect here.
    // An unknown text counts as -1 and still asks.
    if (ServiceModeOf(QVSDKSettings::Instance().serviceMode) == 1) return;
    Call("javaCheckAppPermission", {buildID});
}

void QVSDK::ShowCouponPopup() {
    addListener();
    Call("javaShowCouponPopup");
}

void QVSDK::ShowBannerTestPopup() {
    PushLog("[QVSDK] ShowBannerTestPopup");
    Call("javaShowBannerTestPopup");
}

void QVSDK::ShowSupportView() {
    addListener();
    PushLog("[QVSDK] ShowSupportView");
    Call("javaShowSupportView");
}

void QVSDK::ShowLogViewer() {
    addListener();
    PushLog("[QVSDK] ShowLogViewer");
    Call("javaShowLogViewer");
}

void QVSDK::ClearAllCaches() {
    PushLog("[QVSDK] ClearAllCaches");
    Call("javaClearAllCaches");
}

void QVSDK::ForceCrash() {
    if (Debug::isDebugBuild()) Call("javaForceCrash");
}

void QVSDK::ExitApp() { Call("javaExitApp"); }

void QVSDK::SetScreenOrientation(int orientation) {
    addListener();
    PushLog(fmt::format("[QVSDK] SetScreenOrientation - orientation : {0}", orientation));
}

void QVSDK::messageByNative(const std::string& message) {
    // Logged on the game's side only; PushLog would send the text back to the plug-in it came
    // from.
    Debug::Log("[messageByNative] message : " + message);
}

// Call writes the text to the debug log too, as the argument of javaPushLog, so it ends up in both
// logs and must hold no secret.
void QVSDK::PushLog(const std::string& log) { Call("javaPushLog", {log}); }

// Looks for the listener under either name and creates it only when both are missing, since a
// second one would also poll the plug-in. Repeated calls change nothing but the logs.
void QVSDK::addListener() {
    std::string text;
    if (engine::GameObject::Find("QVListener")) {
        text = "[QVSDK] addListener : QVListener is alreay loaded.";
    } else if (engine::GameObject::Find("QVListener(Clone)")) {
        text = "[QVSDK] addListener : QVListener(Clone) is alreay loaded.";
    } else {
        engine::GameObject::Create("QVListener")->AddComponent<QVListener>();
        text = "[QVSDK] addListener : QVListener is created.";
    }
    Debug::Log(text);
    PushLog(text);
}

}  // namespace Zelt::Platform
