#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace Zelt::Platform {

// Receives the platform plug-in's events on the object "QVListener" and hands each to its slot.
// The slots are process-wide, one per event, empty when nobody listens; each handler logs its line
// and then calls its slot. Events are taken from the plug-in once a frame, on the main thread.
class QVListener : public engine::Component {
  public:
    using Action = std::function<void()>;
    using TextAction = std::function<void(const std::string&)>;

    static inline Action onFinishedShowLogo;
    static inline Action onFinishedLogin;
    static inline Action onFinishedLoginForLink;
    static inline TextAction onFailedLogin;
    static inline Action onFinishedLogout;
    static inline Action onFailedLogout;
    static inline Action onNotConnectedNetwork;
    static inline Action onAgreedTerms;
    static inline Action onAgreedTermsAndNightPush;
    static inline TextAction onReceivedResponseCode;
    static inline TextAction onAllowedPermissions;
    static inline TextAction onReceivePushUrl;
    static inline Action onFinishedGetAccountLinkStatus;
    static inline Action onTerminateApp;
    static inline TextAction onReceivedBannerLink;
    static inline TextAction onFinishedBanner;
    static inline Action onFinishedAgreedPush;
    static inline TextAction onFinishedProductList;  // the store's products as JSON text
    static inline TextAction onFinishedPurchase;     // the signed receipt of the purchase
    static inline TextAction onFailedPurchase;       // the store's failure code

    // Logs "[QVListener] initListener" and empties every slot.
    static void initListener();
    // Runs the handler named by an event with its argument; an unknown name is logged and dropped.
    void OnMessage(std::string_view handler, const std::string& argument);

  protected:
    void Update() override;
};

}  // namespace Zelt::Platform
