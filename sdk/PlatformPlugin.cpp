#include "sdk/PlatformPlugin.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/OpenSsl.h"
#include "engine/SettingsStore.h"
#include "sdk/StoreReceipt.h"

namespace sdk {

namespace {

constexpr int kGuest = 1000;
constexpr int kAuto = 10000;
constexpr std::string_view kGuestKey = "QVSDK_GuestID";
constexpr std::string_view kLastUserKey = "QVSDK_LastUser";

struct Session {
    std::string uid;
    std::string provider;
    bool isLinked = false;
    std::string gameToken;
};

struct State {
    std::vector<PlatformPlugin::Event> events;
    std::vector<PlatformPlugin::Call> calls;
    std::optional<Session> user;
    std::optional<Session> beforeLink;
    std::string failNextLogin;
    bool agreeTerms = true;
    int serviceMode = -1;
    std::string storeKey;
};

State& state() {
    static State s;
    return s;
}

// The plug-in is the process's; clients on threads of their own (two in one test process) call it
// side by side, so each call holds it whole.
std::recursive_mutex& guard() {
    static std::recursive_mutex m;
    return m;
}

// 128 random bits as 32 upper-case hexadecimal digits.
std::string RandomId() {
    unsigned char bytes[16];
    if (engine::Ssl().RAND_bytes(bytes, sizeof bytes) != 1) return {};
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string id;
    for (unsigned char b : bytes) {
        id += digits[b >> 4];
        id += digits[b & 15];
    }
    return id;
}

std::string LinkKey(int type) { return "QVSDK_Link_" + std::to_string(type); }

const char* ProviderName(int type) {
    switch (type) {
        case 0:
            return "facebook";
        case 2:
            return "apple";
        case 1001:
            return "googleplay";
        default:
            return "guest";
    }
}

void Post(std::string handler, std::string argument = {}) {
    state().events.push_back({std::move(handler), std::move(argument)});
}

std::string GuestId() {
    std::string id = engine::SettingsStore::GetString(kGuestKey);
    if (id.empty()) {
        id = RandomId();
        engine::SettingsStore::SetString(kGuestKey, id);
    }
    return id;
}

// The game account a platform account belongs to, made with a fresh id on first use.
std::string PlatformOwner(int type) {
    std::string owner = engine::SettingsStore::GetString(LinkKey(type));
    if (owner.empty()) {
        owner = RandomId();
        engine::SettingsStore::SetString(LinkKey(type), owner);
    }
    return owner;
}

void SignIn(std::string uid, std::string provider, bool isLinked) {
    state().user = Session{std::move(uid), std::move(provider), isLinked, RandomId()};
    engine::SettingsStore::SetString(kLastUserKey, state().user->uid);
}

std::string TextArg(std::span<const PlatformPlugin::Arg> args, std::size_t i) {
    if (i >= args.size()) return {};
    const std::string* value = std::get_if<std::string>(&args[i]);
    return value ? *value : std::string();
}

int IntArg(std::span<const PlatformPlugin::Arg> args, std::size_t i) {
    if (i >= args.size()) return 0;
    const int* value = std::get_if<int>(&args[i]);
    return value ? *value : 0;
}

bool BoolArg(std::span<const PlatformPlugin::Arg> args, std::size_t i) {
    if (i >= args.size()) return false;
    const bool* value = std::get_if<bool>(&args[i]);
    return value && *value;
}

bool TakeFailure() {
    std::string code = std::move(state().failNextLogin);
    state().failNextLogin.clear();
    if (code.empty()) return false;
    Post("didFailedLogin", code);
    return true;
}

int Login(int type) {
    if (TakeFailure()) return 0;
    if (type == kAuto) {
        std::string last = engine::SettingsStore::GetString(kLastUserKey);
        SignIn(last.empty() ? GuestId() : last, last.empty() ? "guest" : "auto", false);
    } else if (type == kGuest) {
        SignIn(GuestId(), "guest", false);
    } else {
        SignIn(PlatformOwner(type), ProviderName(type), true);
    }
    Post("didFinishedLogin");
    return 0;
}

int LoginForLink(int type, bool checkLinked) {
    if (TakeFailure()) return 0;
    State& s = state();
    const std::string owner = engine::SettingsStore::GetString(LinkKey(type));
    if (checkLinked) {
        if (!owner.empty() && (!s.user || owner != s.user->uid)) {
            s.beforeLink = s.user;
            SignIn(owner, ProviderName(type), true);
        } else if (s.user) {
            s.user->isLinked = false;
        }
        Post("didFinishedLoginForLink");
        return 0;
    }
    if (!s.user) SignIn(GuestId(), "guest", false);
    engine::SettingsStore::SetString(LinkKey(type), s.user->uid);
    s.user->provider = ProviderName(type);
    Post("didFinishedLogin");
    return 0;
}

std::string LinkedId(int type, const Session& user) {
    return engine::SettingsStore::GetString(LinkKey(type)) == user.uid ? user.uid : std::string();
}

std::string UserJson() {
    const std::optional<Session>& user = state().user;
    if (!user) return {};
    nlohmann::json j = {{"id", user->uid},
                        {"platformUID", user->uid},
                        {"provider", user->provider},
                        {"gameToken", user->gameToken},
                        {"googlePlayID", LinkedId(1001, *user)},
                        {"facebookID", LinkedId(0, *user)},
                        {"appleID", LinkedId(2, *user)}};
    if (user->isLinked) j["isLinked"] = "1";
    return j.dump();
}

const char* ServiceModeName(int mode) {
    switch (mode) {
        case 0:
            return "beta";
        case 1:
            return "real";
        default:
            return "alpha";
    }
}

void Dispatch(std::string_view method, std::span<const PlatformPlugin::Arg> args) {
    State& s = state();
    if (method == "javaInitSDK") {
        s.serviceMode = IntArg(args, 1);
    } else if (method == "javaSetServiceMode") {
        s.serviceMode = IntArg(args, 0);
    } else if (method == "javaInitAgreement" || method == "javaShowAgreementView") {
        if (s.agreeTerms) Post("didAgreedTerms");
    } else if (method == "javaRestoreLogin") {
        if (s.beforeLink) s.user = std::exchange(s.beforeLink, std::nullopt);
    } else if (method == "javaLogout") {
        s.user.reset();
        Post("didFinishedLogout");
    } else if (method == "javaGetAccountLinkStatus") {
        Post("didFinishedGetAccountLinkStatus");
    } else if (method == "javaProductList") {
        // The host has no store: its product list is empty.
        Post("didFinishedProductList", "[]");
    } else if (method == "javaShowBanner") {
        Post("didFinishedBanner", TextArg(args, 0));
    } else if (method == "javaShowPermissionAlert") {
        Post("didAllowedPermissions", "true");
    } else if (method == "javaForceCrash") {
        std::fputs("the platform was asked to crash the app\n", stderr);
        std::abort();
    } else if (method == "javaPurchase") {
        // The store's test mode: no money changes hands, the receipt is signed as a real one is.
        const std::string receipt = StoreReceipt{RandomId(), TextArg(args, 0)}.Sign(s.storeKey);
        if (receipt.empty() || TextArg(args, 0).empty())
            Post("didFailedPurchase", "-1");
        else
            Post("didFinishedPurchase", receipt);
    }
}

}  // namespace

void PlatformPlugin::CallStatic(std::string_view method, std::span<const Arg> args) {
    std::lock_guard lock(guard());
    state().calls.push_back({std::string(method), {args.begin(), args.end()}});
    Dispatch(method, args);
}

std::string PlatformPlugin::CallStaticString(std::string_view method, std::span<const Arg> args) {
    std::lock_guard lock(guard());
    state().calls.push_back({std::string(method), {args.begin(), args.end()}});
    if (method == "javaGetUser") return UserJson();
    if (method == "javaGetServiceMode") return ServiceModeName(state().serviceMode);
    return {};
}

int PlatformPlugin::CallStaticInt(std::string_view method, std::span<const Arg> args) {
    std::lock_guard lock(guard());
    state().calls.push_back({std::string(method), {args.begin(), args.end()}});
    if (method == "javaLogin") return Login(IntArg(args, 0));
    if (method == "javaLoginForLink") return LoginForLink(IntArg(args, 0), BoolArg(args, 1));
    return 0;
}

bool PlatformPlugin::CallStaticBool(std::string_view method, std::span<const Arg> args) {
    std::lock_guard lock(guard());
    state().calls.push_back({std::string(method), {args.begin(), args.end()}});
    return false;
}

std::vector<PlatformPlugin::Event> PlatformPlugin::TakeEvents() {
    std::lock_guard lock(guard());
    return std::exchange(state().events, {});
}

void PlatformPlugin::FailNextLogin(std::string code) {
    std::lock_guard lock(guard());
    state().failNextLogin = std::move(code);
}

void PlatformPlugin::SetTermsAnswer(bool agree) {
    std::lock_guard lock(guard());
    state().agreeTerms = agree;
}

void PlatformPlugin::SetStoreKey(std::string key) {
    std::lock_guard lock(guard());
    state().storeKey = std::move(key);
}

void PlatformPlugin::Reset() {
    std::lock_guard lock(guard());
    state() = State{};
}

const std::vector<PlatformPlugin::Call>& PlatformPlugin::calls() { return state().calls; }

}  // namespace sdk
