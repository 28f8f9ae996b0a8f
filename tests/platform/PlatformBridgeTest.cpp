#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "foundation/GameSetting.h"
#include "platform/AuthKit.h"
#include "platform/EnvironmentKit.h"
#include "platform/LoginKit.h"
#include "platform/PurchaseKit.h"
#include "platform/PushKit.h"
#include "platform/QVListener.h"
#include "platform/QVSDK.h"
#include "platform/QVSDKSettings.h"
#include "platform/QVUser.h"
#include "sdk/PlatformPlugin.h"
#include "sdk/StoreReceipt.h"
#include "tests/support/World.h"

namespace {

using sdk::PlatformPlugin;
using service::AuthKit;
using service::LoginKit;
using Zelt::Platform::QVSDK;

// The login types used below. Guest makes or reuses the device's own id, and auto returns to the
// account that was logged in last.
constexpr int kGuest = 1000;
constexpr int kAuto = 10000;
constexpr int kGooglePlay = 1001;

// Gives each test its own data folder, a reset plug-in and a kit that is ready for a login. No
// user is logged in until a test asks for one.
class PlatformBridgeTest : public testsupport::WorldTest {
  protected:
    PlatformBridgeTest() {
        // The members are already built here, so the reload reads from this test's new folder and
        // not from values held for an earlier one. The kit is initialized last, since a later
        // plug-in reset would drop the calls it made.
        engine::SettingsStore::Reload();
        PlatformPlugin::Reset();
        LoginKit::ClearCallbacks();
        kit.Init();
    }
    ~PlatformBridgeTest() override {
        // Callbacks hold references to locals of the test's body, which are gone by now, so they
        // are cleared before anything else can run.
        LoginKit::ClearCallbacks();
        PlatformPlugin::Reset();
    }

    // Logs in and delivers the plug-in's events; true when the login finished.
    bool LoginAs(int type) {
        bool finished = false;
        // The callback writes to a local of this method, so its event has to be delivered before
        // the return. A failed login leaves the flag false, because no failure callback is given.
        kit.Login(
            type, [&] { finished = true; }, nullptr);
        Frames(1);
        return finished;
    }

    testsupport::TempDataDir data;
    LoginKit kit;
    AuthKit auth;
};

// 32 hex digits of four bits each make 128 bits. Lower-case digits are refused, and the size check
// keeps an empty text out.
bool IsHex128(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789ABCDEF") == std::string::npos;
}

TEST_F(PlatformBridgeTest, GuestLoginUsesOneRandom128BitIdKeptInTheSettings) {
    EXPECT_EQ(auth.UID(), "") << "no user before a login";
    ASSERT_TRUE(LoginAs(kGuest));
    const std::string guest = auth.UID();
    EXPECT_TRUE(IsHex128(guest)) << guest;
    EXPECT_EQ(engine::SettingsStore::GetString("QVSDK_GuestID"), guest);

    // A later run on the same device: the automatic login returns to the same account.
    PlatformPlugin::Reset();
    ASSERT_TRUE(LoginAs(kAuto));
    EXPECT_EQ(auth.UID(), guest);

    // Another device has another guest.
    testsupport::TempDataDir other;
    engine::SettingsStore::Reload();
    PlatformPlugin::Reset();
    ASSERT_TRUE(LoginAs(kGuest));
    EXPECT_TRUE(IsHex128(auth.UID()));
    EXPECT_NE(auth.UID(), guest);
}

TEST_F(PlatformBridgeTest, EventsArriveOnTheNextFrameThroughOneListenerObject) {
    bool finished = false;
    kit.Login(
        kGuest, [&] { finished = true; }, nullptr);
    EXPECT_FALSE(finished) << "no event inside the request";
    // A second request before any frame must not disturb the first, nor make a second listener.
    kit.Login(
        kGuest, [&] { finished = true; }, nullptr);
    Frames(1);
    EXPECT_TRUE(finished);
    EXPECT_NE(engine::GameObject::Find("QVListener"), nullptr);
    engine::LogCapture log;
    // The listener object is there already, so this login reports it in the log and goes on with
    // the same one.
    QVSDK::Login(kGuest);
    EXPECT_TRUE(log.Contains("[QVSDK] addListener : QVListener is alreay loaded."));
}

TEST_F(PlatformBridgeTest, LinkingANewPlatformFinishesAndAnAlreadyLinkedOneReportsItsAccount) {
    ASSERT_TRUE(LoginAs(kGuest));
    const std::string first = auth.UID();
    // Both counters run on through the two halves of the test and are not set back, so the second
    // half looks for a change in linked and for none in finished.
    int linked = 0, finished = 0;
    kit.LoginForLink(
        kGooglePlay, [&] { ++linked; }, [&] { ++finished; }, nullptr);
    // Two frames are needed: the first delivers the answer to the check, and the second the answer
    // to the link request that follows from it.
    Frames(2);
    EXPECT_EQ(linked, 0);
    EXPECT_EQ(finished, 1) << "one link request without the check followed";
    EXPECT_EQ(auth.GooglePlayID(), first);

    // A new guest on this device tries to link the same platform account.
    engine::SettingsStore::DeleteKey("QVSDK_GuestID");
    ASSERT_TRUE(LoginAs(kGuest));
    const std::string second = auth.UID();
    ASSERT_NE(second, first);
    kit.LoginForLink(
        kGooglePlay, [&] { ++linked; }, [&] { ++finished; }, nullptr);
    Frames(2);
    EXPECT_EQ(linked, 1);
    EXPECT_EQ(finished, 1);
    // When the platform account belongs to someone else, the user is switched to that account for
    // the time being. RestoreLogin() then returns to the guest who asked.
    EXPECT_EQ(auth.UID(), first) << "the linked account is the one to look up";
    kit.RestoreLogin();
    EXPECT_EQ(auth.UID(), second);
}

TEST_F(PlatformBridgeTest, APushConsentIsStoredInItsSettingBeforeThePlugInHearsOfIt) {
    service::PushKit push;
    engine::LogCapture log;
    // The two consents are given opposite values, so storing one in the other's setting would
    // show.
    push.AgreePush(false);
    push.AgreeNightPush(true);
    EXPECT_FALSE(GameSetting::IsPushNotify());
    EXPECT_TRUE(GameSetting::IsPushNight());
    EXPECT_TRUE(log.Contains("method : javaAgreePushNotification args : False"));
    EXPECT_TRUE(log.Contains("method : javaAgreeNightPushNotification args : True"));
    push.AgreePush(true);
    EXPECT_TRUE(GameSetting::IsPushNotify());
    push.SendLocalPush(60, "Your box is ready");
    EXPECT_TRUE(log.Contains("javaSendLocalPushNotification args : 60, Your box is ready"));
}

TEST_F(PlatformBridgeTest, TheStoresProductListAnswersOnTheNextFrameAndOnlyOnce) {
    service::PurchaseKit store;
    store.Init();
    int answers = 0;
    std::string products;
    engine::LogCapture log;
    store.ProuctList("kr", [&](bool isOk, const std::string& list) {
        // A failure adds 100, so the sum tells the answers apart: 1 is one success, 2 a repeated
        // one and 101 a success followed by a failure.
        answers += isOk ? 1 : 100;
        products = list;
    });
    EXPECT_EQ(answers, 0);
    // The first frame is enough for the answer; the second gives a repeated one the chance to show
    // itself.
    Frames(2);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(products, "[]") << "the host's store has no products";
    EXPECT_TRUE(log.Contains("method : javaProductList args : kr"));
}

TEST_F(PlatformBridgeTest, TheTestStoreSignsAPurchaseWithItsKeyAndRefusesOneWithoutAKey) {
    service::PurchaseKit store;
    store.Init();
    std::vector<std::pair<bool, std::string>> answers;
    // Every answer is kept in the order of arrival. A frame after each purchase makes that the
    // order of the requests too.
    const auto record = [&](bool isOk, const std::string& text) { answers.emplace_back(isOk, text); };
    store.Purchase("season_special_3", record);
    Frames(1);
    // The key is set only after the first purchase has been answered, so that one is refused and
    // the next one is signed.
    PlatformPlugin::SetStoreKey("store-key");
    store.Purchase("season_special_3", record);
    Frames(1);
    store.Purchase("", record);
    Frames(1);
    // The lines below index three entries, so the test has to stop here if one is missing.
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0], std::make_pair(false, std::string("-1"))) << "no key, no store";
    ASSERT_TRUE(answers[1].first);
    const std::optional<sdk::StoreReceipt> receipt =
        sdk::StoreReceipt::Verify("store-key", answers[1].second);
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receipt->productID, "season_special_3");
    EXPECT_EQ(receipt->orderID.size(), 32u);
    EXPECT_EQ(answers[2], std::make_pair(false, std::string("-1"))) << "no product named";
}

TEST(StoreReceiptTest, OnlyTheStoresKeyMakesAReceiptHold) {
    // One real receipt is the base for the table: it is tried with wrong keys, and its signature
    // is moved to another product.
    const std::string receipt = sdk::StoreReceipt{"order-1", "product-a"}.Sign("key");
    ASSERT_FALSE(receipt.empty());
    EXPECT_TRUE(sdk::StoreReceipt::Verify("key", receipt));
    // The signature covers the product, so the one made for product-a does not hold for product-b.
    // An empty key or order is refused outright, and text that is not a JSON object gives no
    // receipt instead of an exception.
    const struct {
        std::string key;
        std::string text;
        const char* why;
    } refused[] = {
        {"other", receipt, "another key"},
        {"", receipt, "no key"},
        {"key",
         R"({"orderID":"order-1","productID":"product-b","signature":")" +
             nlohmann::json::parse(receipt)["signature"].get<std::string>() + "\"}",
         "the signature of another product"},
        {"key", R"({"orderID":"","productID":"product-a","signature":""})", "no order"},
        {"key", "[1, 2]", "no object"},
        {"key", "{", "no JSON"},
    };
    for (const auto& c : refused) EXPECT_FALSE(sdk::StoreReceipt::Verify(c.key, c.text)) << c.why;
    // Signing without a key gives an empty text. The extra brackets are needed because the macro
    // would otherwise split its argument at the comma inside the braces.
    EXPECT_TRUE((sdk::StoreReceipt{"order-1", "product-a"}.Sign("").empty()));
}

TEST_F(PlatformBridgeTest, AFailedLoginPassesItsCodeOnAndLogsItsLine) {
    // Two codes have a line of their own, for Google and for Apple; -3 gets the general line with
    // the code in brackets.
    const struct {
        const char* code;
        const char* line;
    } cases[] = {
        {"-3", "[Failed] Login (-3)"}, {"-5", "[Failed] Google Login"}, {"-4", "[Failed] Apple Login"}};
    for (const auto& c : cases) {
        // It applies to the next login only, so it is set again in each round and before the
        // request.
        PlatformPlugin::FailNextLogin(c.code);
        std::string got;
        bool finished = false;
        engine::LogCapture log;
        kit.Login(
            kGuest, [&] { finished = true; }, [&](const std::string& code) { got = code; });
        Frames(1);
        EXPECT_FALSE(finished);
        EXPECT_EQ(got, c.code);
        EXPECT_TRUE(log.Contains(c.line)) << c.code;
        EXPECT_TRUE(log.Contains(std::string("[QVListener] didFailedLogin : ") + c.code));
    }
}

TEST_F(PlatformBridgeTest, ClearedCallbacksAreNotCalledByALateEvent) {
    bool agreed = false, finished = false;
    kit.InitAgreement([&] { agreed = true; });
    kit.Login(
        kGuest, [&] { finished = true; }, nullptr);
    // Both events are already waiting at this point. The frame still delivers them, but they must
    // find no callback to call.
    LoginKit::ClearCallbacks();
    Frames(1);
    EXPECT_FALSE(agreed);
    EXPECT_FALSE(finished);
}

TEST_F(PlatformBridgeTest, TheCallLogNeverShowsTheGameKeyThePushKeyOrTheTokens) {
    engine::Resources::AddText("QVSDK_Settings", R"({"gameKey": "GAME-KEY-123", "serviceMode": "Beta"})");
    // The settings are held in memory after the first read, so a changed text counts only after a
    // reload.
    Zelt::Platform::QVSDKSettings::Reload();
    engine::LogCapture log;
    QVSDK::InitSDK();
    QVSDK::javaInitPush("app-1", "PUSH-API-KEY");
    kit.Init();
    ASSERT_TRUE(LoginAs(kGuest));
    std::optional<QVUser> user = QVSDK::getUser();
    ASSERT_TRUE(user);
    // An empty token would be found at position 0 of every line, so the search below would fail
    // without saying anything about the log.
    ASSERT_FALSE(user->gameToken.empty());
    for (const engine::LogLine& line : log.lines()) {
        EXPECT_EQ(line.text.find("GAME-KEY-123"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("PUSH-API-KEY"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(user->gameToken), std::string::npos) << line.text;
    }
    // The key is masked while the arguments beside it stay readable; the 0 is the number for the
    // Beta mode set above.
    EXPECT_TRUE(log.Contains("method : javaInitSDK args : ***, 0, True,"));
    EXPECT_TRUE(log.Contains("method : javaInitPush args : app-1, ***,"));
    EXPECT_TRUE(log.Contains("[getUser] user uid : " + user->uid));
    // The plug-in itself was given the real key.
    const auto& calls = PlatformPlugin::calls();
    auto init =
        std::find_if(calls.rbegin(), calls.rend(), [](const auto& c) { return c.method == "javaInitSDK"; });
    ASSERT_NE(init, calls.rend());
    EXPECT_EQ(std::get<std::string>(init->args[0]), "GAME-KEY-123");
    engine::Resources::RemoveText("QVSDK_Settings");
    Zelt::Platform::QVSDKSettings::Reload();
}

TEST_F(PlatformBridgeTest, EachRequestCallsItsMethodWithItsArgumentsAndItsLogLine) {
    // A null line means that only the call is checked. Texts are spelled as std::string because a
    // bare literal is a pointer, which also converts to bool, and an argument can hold either.
    const struct {
        std::function<void()> request;
        const char* method;
        std::vector<PlatformPlugin::Arg> args;
        const char* line;
    } cases[] = {
        {[] { QVSDK::ShowAlertAccountInfo("Team A"); },
         "javaShowAlertAccountInfo",
         {std::string("Team A")},
         "[QVSDK] ShowAlertAccountInfo : Team A"},
        {[] { QVSDK::ShowBanner("spring"); }, "javaShowBanner", {std::string("spring")}, nullptr},
        {[] { QVSDK::ShowWebView("https://example.org/", true); },
         "javaShowWebview",
         {std::string("https://example.org/"), true},
         nullptr},
        {[] { QVSDK::ShowPermissionAlert(); }, "javaShowPermissionAlert", {}, nullptr},
        {[] { QVSDK::ShowCouponPopup(); }, "javaShowCouponPopup", {}, nullptr},
        {[] { QVSDK::CheckAppPermission("build-7"); },
         "javaCheckAppPermission",
         {std::string("build-7")},
         nullptr},
        {[] { QVSDK::SendLocalPushNotificationEx(30, "Ready", "bell"); },
         "javaSendLocalPushNotification",
         {30, std::string("Ready"), std::string("bell")},
         "[QVSDK] SendLocalPushNotificationEx - interval : 30 message : Ready soundName : bell"},
    };
    for (const auto& c : cases) {
        PlatformPlugin::Reset();
        engine::LogCapture log;
        c.request();
        // back() on an empty list is undefined, so the test stops here when nothing was recorded.
        ASSERT_EQ(PlatformPlugin::calls().empty(), false) << c.method;
        // Log lines reach the plug-in as calls too, so the request's own method has to be the last
        // one recorded.
        const PlatformPlugin::Call& call = PlatformPlugin::calls().back();
        EXPECT_EQ(call.method, c.method);
        EXPECT_EQ(call.args, c.args) << c.method;
        if (c.line) {
            EXPECT_TRUE(log.Contains(c.line)) << c.method;
        }
    }
}

TEST_F(PlatformBridgeTest, TheStandInAnswersTheBannerAndThePermissionsAsThePlatformDoes) {
    std::string banner, allowed;
    // These callbacks are static and hold references to this test's strings, so they must not stay
    // in place after it ends.
    Zelt::Platform::QVListener::onFinishedBanner = [&](const std::string& name) { banner = name; };
    Zelt::Platform::QVListener::onAllowedPermissions = [&](const std::string& all) { allowed = all; };
    QVSDK::ShowBanner("spring");
    QVSDK::ShowPermissionAlert();
    Frames(1);
    EXPECT_EQ(banner, "spring");
    EXPECT_EQ(allowed, "true");
    Zelt::Platform::QVListener::initListener();
}

TEST_F(PlatformBridgeTest, ARealServiceBuildNeverChecksItsPermissionsAndOnlyADevelopmentBuildCrashes) {
    engine::Resources::AddText("QVSDK_Settings", R"({"serviceMode": "Real"})");
    Zelt::Platform::QVSDKSettings::Reload();
    // The calls recorded by the fixture are dropped, since the check below wants none at all from
    // the two requests.
    PlatformPlugin::Reset();
    QVSDK::CheckAppPermission("build-7");
    // The flag belongs to the whole process, so it is kept here and put back on the last line. The
    // checks in between do not stop the test on failure, so that line is reached.
    const bool development = engine::Application::isDevelopmentBuild();
    engine::Application::SetDevelopmentBuild(false);
    QVSDK::ForceCrash();
    EXPECT_TRUE(PlatformPlugin::calls().empty());
    engine::Resources::RemoveText("QVSDK_Settings");
    Zelt::Platform::QVSDKSettings::Reload();
    engine::Application::SetDevelopmentBuild(true);
    // The death test runs the statement in a child process and looks for the text in its error
    // output; this process goes on.
    EXPECT_DEATH(QVSDK::ForceCrash(), "asked to crash");
    engine::Application::SetDevelopmentBuild(development);
}

TEST_F(PlatformBridgeTest, TheOrientationIsOnlyLoggedAndANativeMessageGoesToTheLog) {
    PlatformPlugin::Reset();
    engine::LogCapture log;
    QVSDK::SetScreenOrientation(3);
    QVSDK::messageByNative("hello from the plug-in");
    EXPECT_TRUE(log.Contains("[QVSDK] SetScreenOrientation - orientation : 3"));
    EXPECT_TRUE(log.Contains("[messageByNative] message : hello from the plug-in"));
    EXPECT_NE(engine::GameObject::Find("QVListener"), nullptr);
    // Logging itself makes javaPushLog calls, so the list is not empty; any other method would
    // mean that the orientation or the message was passed on.
    for (const PlatformPlugin::Call& call : PlatformPlugin::calls())
        EXPECT_EQ(call.method, "javaPushLog") << "no plug-in call of its own";
}

TEST(QVUserTest, ReadsTheRecordAndItsFlagsAsTexts) {
    EXPECT_FALSE(QVUser::FromJson(""));
    EXPECT_FALSE(QVUser::FromJson("not json"));
    // An empty object is still a user, with empty texts and false flags, unlike an empty or
    // unreadable text, which gives none.
    std::optional<QVUser> empty = QVUser::FromJson("{}");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->uid, "");
    EXPECT_FALSE(empty->isLinked || empty->isAgreedPush || empty->isAgreedNightPush);

    // Linked is any text; a consent is the text "1" or "true" only.
    const struct {
        const char* value;
        bool linked;
        bool agreed;
    } flags[] = {{"true", true, false},   {"\"true\"", true, true}, {"\"1\"", true, true},
                 {"1", true, true},       {"\"0\"", true, false},   {"false", true, false},
                 {"\"no\"", true, false}, {"null", false, false},   {"\"\"", false, false}};
    for (const auto& f : flags) {
        const std::string json = std::string(R"({"id": "u1", "isLinked": )") + f.value +
                                 R"(, "isAgreedPush": )" + f.value + R"(, "isAgreedNightPush": )" + f.value +
                                 "}";
        std::optional<QVUser> u = QVUser::FromJson(json);
        ASSERT_TRUE(u) << json;
        EXPECT_EQ(u->isLinked, f.linked) << json;
        EXPECT_EQ(u->isAgreedPush, f.agreed) << json;
        EXPECT_EQ(u->isAgreedNightPush, f.agreed) << json;
        EXPECT_EQ(u->uid, "u1");
        // The record gives back the very text it was read from.
        EXPECT_EQ(u->toString(), json);
    }
    // A number is taken as its text, so 42 becomes "42". The token fields are stored under shorter
    // names than their JSON keys.
    std::optional<QVUser> tokens =
        QVUser::FromJson(R"({"accessTokenPlatform": "a", "refreshTokenPlatform": "r", "platformUID": 42})");
    ASSERT_TRUE(tokens);
    EXPECT_EQ(tokens->accessToken, "a");
    EXPECT_EQ(tokens->refreshToken, "r");
    EXPECT_EQ(tokens->platformUID, "42");
}

TEST(QVSDKTest, ServiceModeTextsMapToThePluginsNumbers) {
    // The letter case differs between the known texts, and an empty or unknown one falls to -1,
    // the same as alpha.
    const std::pair<const char*, int> modes[] = {
        {"alpha", -1}, {"Beta", 0}, {"REAL", 1}, {"", -1}, {"prod", -1}};
    for (const auto& [text, mode] : modes) EXPECT_EQ(QVSDK::ServiceModeOf(text), mode) << text;
}

TEST(EnvironmentKitTest, ShortVersionDropsTheDotsAndTheDesktopIsAnotherMarket) {
    service::EnvironmentKit env;
    // Only the dots go: 2.10.0 becomes 2100, and a version without dots stays as it is.
    const std::pair<const char*, const char*> versions[] = {{"2.10.0", "2100"}, {"7", "7"}, {"1.0.3", "103"}};
    for (const auto& [version, folder] : versions) {
        engine::Application::SetVersion(version);
        EXPECT_EQ(env.VersionNameShort(), folder);
    }
    engine::Application::SetVersion("1.0.0");
    EXPECT_EQ(env.MarketCode(), Market::Other);
    EXPECT_EQ(static_cast<int>(env.MarketCode()), 9);
}

TEST(AuthKitTest, RandomDeviceIdsStayInTheirRange) {
    for (int i = 0; i < 2000; ++i) {
        // Both limits are included. The draws are random, so many are made, and the first one
        // outside the range ends the test.
        const int id = AuthKit::BuildRandomDID();
        ASSERT_GE(id, 100000);
        ASSERT_LE(id, 999998);
    }
    EXPECT_TRUE(IsHex128(AuthKit::BuildRandomUID()));
}

}  // namespace
