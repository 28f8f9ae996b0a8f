#pragma once
#include <optional>
#include <string>

#include "platform/QVUser.h"

namespace Zelt::Platform {

// The game's requests to the platform plug-in ("com.qvsdk.JavaPlugin"), one static call each.
// Every call writes a debug line with its method and arguments; the game key and the push API key
// are written as "***", and the user record's JSON and tokens are never written. Requests that
// answer through events first make sure the object "QVListener" exists.
class QVSDK {
  public:
    static inline bool isGooglePlayBuild = false;

    // Empties the listener slots, then starts the plug-in with the settings' game key, service
    // mode ("alpha" -1, "beta" 0, "real" 1, any other -1, case-insensitive) and store-build flag.
    static void InitSDK();
    static std::string getServiceMode();
    static void setServiceMode(int mode);
    // The signed-in account; none when the plug-in has none.
    static std::optional<QVUser> getUser();
    static int Login(int type);
    static int LoginForLink(int type, bool checkLinked);
    static void ShowLoginPopup();
    static void RestoreLogin();
    static void Logout();
    // Shows the publisher's logo; the flag is only logged.
    static void ShowLogoPopup(bool fixedRotation);
    static void InitAgreement();
    static void ShowAgreementView(const std::string& message);
    static void GetAccountLinkStatus();
    static void showAccountInfoPopup();
    static void ShowAlertAccountInfo(const std::string& message);
    static void ShowAlertLinkConfirm();
    static void ShowAlertDialog(const std::string& message);
    static void ShowToastMessage(const std::string& message);
    // The store's products of the region code; the list comes as an event.
    static void ProductList(const std::string& code);
    // Buys one product; the signed receipt, or the failure code, comes as an event.
    static void Purchase(const std::string& productID);
    static void SendLocalPushNotification(int interval, const std::string& message);
    static void SendLocalPushNotificationEx(int interval, const std::string& message,
                                            const std::string& soundName);
    static void AgreePushNotification(bool isAgree);
    static void AgreeNightPushNotification(bool isAgree);
    static void javaInitPush(const std::string& appId, const std::string& apiKey);
    // The banner of that name; "didFinishedBanner" with the name when it is closed.
    static void ShowBanner(const std::string& name);
    static void ShowBannerTestPopup();
    static void ShowSupportView();
    static void ShowWebView(const std::string& url, bool isFull);
    // Asks for the app's permissions; "didAllowedPermissions" tells whether all were given.
    static void ShowPermissionAlert();
    // Checks the permissions a build needs; a real-service build never asks.
    static void CheckAppPermission(const std::string& buildID);
    static void ShowCouponPopup();
    static void ShowLogViewer();
    static void ClearAllCaches();
    // Crashes the app on purpose, to try the crash reports; only a development build does.
    static void ForceCrash();
    static void ExitApp();
    // No plug-in call: the host keeps one orientation; the request is only logged.
    static void SetScreenOrientation(int orientation);
    // A text the plug-in sends the game to log: "[messageByNative] message : " and the text.
    static void messageByNative(const std::string& message);
    // A line for the plug-in's own log.
    static void PushLog(const std::string& log);

    // The service mode number of a settings text.
    static int ServiceModeOf(std::string text);

  private:
    static void addListener();
};

}  // namespace Zelt::Platform
