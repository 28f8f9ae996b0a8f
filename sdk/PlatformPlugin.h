#pragma once
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sdk {

// The headless stand-in of the platform SDK's plug-in class "com.qvsdk.JavaPlugin": the game calls
// its static methods by name with text, integer and boolean arguments, and it answers with events
// for the object "QVListener", each naming a handler and carrying one text argument. Events wait in
// a queue until the listener takes them on the main thread, so none arrives inside the call that
// caused it.
//
// Accounts: a guest login uses the device's guest id, a random 128-bit value made at the first
// guest login and kept in the settings; a platform login (Facebook 0, Apple 2, Google Play 1001)
// uses the platform account of that type, made on first use; an automatic login (10000) returns to
// the last account logged in, or the guest. A link login with the check on reports an already
// linked platform account as linked; otherwise the next link login without the check links the
// platform to the account logged in now. The service mode it reports ("alpha", "beta", "real") is
// the one it was started with or last set to.
//
// A banner answers "didFinishedBanner" with its name as if closed at once; the permission alert
// answers "didAllowedPermissions" with "true"; the web view, the coupon popup and the account alert
// show nothing and answer nothing; a forced crash ends the process as a crash does.
//
// The store is a test store, as a platform store's test mode is: a purchase ("javaPurchase" with
// the product id) takes no money and answers "didFinishedPurchase" with a receipt signed with the
// store key (sdk::StoreReceipt), or "didFailedPurchase" with "-1" when no key is set or no product
// is named.
class PlatformPlugin {
  public:
    using Arg = std::variant<std::string, int, bool>;

    struct Event {
        std::string handler;
        std::string argument;
    };

    static constexpr std::string_view className = "com.qvsdk.JavaPlugin";

    // The plug-in's calls, by return type. An unknown method does nothing and answers empty or 0.
    static void CallStatic(std::string_view method, std::span<const Arg> args = {});
    static std::string CallStaticString(std::string_view method, std::span<const Arg> args = {});
    static int CallStaticInt(std::string_view method, std::span<const Arg> args = {});
    static bool CallStaticBool(std::string_view method, std::span<const Arg> args = {});

    // The waiting events, oldest first; the queue is empty afterwards.
    static std::vector<Event> TakeEvents();

    // Development and test controls. The next platform login fails with the code ("-3" is a
    // cancelled login); empty lets it succeed.
    static void FailNextLogin(std::string code);
    // Whether the terms dialog is accepted (true until set otherwise).
    static void SetTermsAnswer(bool agree);
    // The key the test store signs receipts with; the game server checks them with the same key.
    static void SetStoreKey(std::string key);
    // Forgets the session and every control; the stored guest id and links stay.
    static void Reset();

    // The methods called since the last Reset, with their arguments as given.
    struct Call {
        std::string method;
        std::vector<Arg> args;
    };
    static const std::vector<Call>& calls();
};

}  // namespace sdk
