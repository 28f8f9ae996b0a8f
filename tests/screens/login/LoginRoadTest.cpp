/*
 * Runs the login from a cold start against a local server and checks where each road ends: club
 * creation, the lobby, the tutorial match, a break scene or an error box. A test first arranges
 * the server's accounts and rules or the client's records, then calls Run, which loads the login
 * scene and hands over to StepUntil. StepUntil advances the engine and the network together and
 * notes each change of login state. Server-side data is inspected through local->Call, client-side
 * results through the singletons and the visible UI.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/EnumNames.h"
#include "foundation/GameSetting.h"
#include "match/flow/GameData.h"
#include "model/CardManager.h"
#include "model/PlayerBase.h"
#include "model/Roster.h"
#include "model/RosterManager.h"
#include "model/UserInfo.h"
#include "net/AccountMessages.h"
#include "net/GServer.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketWriter.h"
#include "screens/common/TutorialManager.h"
#include "screens/login/LoginScene.h"
#include "screens/login/StartScenes.h"
#include "sdk/PlatformPlugin.h"
#include "server/AccountService.h"
#include "server/AccountStore.h"
#include "server/ServerConnection.h"
#include "tests/support/LocalServer.h"
#include "tests/support/Pointer.h"
#include "tests/support/SeededClub.h"
#include "tests/support/World.h"
#include "ui/AppBreak.h"
#include "ui/MainUI.h"
#include "ui/MaintenanceUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/NetworkFailUI.h"
#include "ui/NetworkUI.h"
#include "ui/NewVersionUI.h"
#include "ui/NotAvailableUI.h"

namespace {

// The same id is stored as the client's guest id and used to seed accounts on the server, and that
// match is what makes a login find the seeded club.
constexpr const char* kGuest = "0123456789ABCDEF0123456789ABCDEF";

// The app from a cold start against the local server: the built-in content, a fresh data folder
// whose guest id is known, the server record pointing at the server. Steps the world one physics
// step at a time and records every login state and scene it passes.
class LoginRoadTest : public testsupport::WorldTest {
  protected:
    LoginRoadTest()
        : local([this](GameServer& server) {
              service = std::make_unique<AccountService>(server, "127.0.0.1");
          }) {
        engine::SettingsStore::Reload();
        engine::SettingsStore::SetString("QVSDK_GuestID", kGuest);
        sdk::PlatformPlugin::Reset();
        engine::Application::SetVersion("1.0.0");
        AppBreak::SetBt(BreakType::Break_None);
        ServerRecord(local->lobbyPort());
        StartScenes::Register();
        // The lobby scene is registered with an empty builder: reaching it by name is enough for
        // these tests.
        engine::SceneManager::RegisterScene("RosterScene", [] {});
    }
    ~LoginRoadTest() override {
        for (const char* name : {"server/local", "config"}) engine::Resources::RemoveText(name);
        NetworkManager::Inst().Release();
    }

    // The port is a parameter so that a test can replace the working record with one that points
    // where no server answers.
    void ServerRecord(int port) {
        engine::Resources::AddText(
            "server/local", fmt::format(R"({{"address": "127.0.0.1", "port": {0}, "certificate": "{1}"}})",
                                        port, local->certificateFile().string()));
    }

    // Starts the login scene and steps until `done` or until 60 s of game time have passed.
    bool Run(const std::function<bool()>& done) {
        engine::SceneManager::LoadScene("LoginScene");
        // The records of an earlier run are dropped, and one frame passes before `done` is first
        // asked, so that a test calling Run repeatedly does not judge the scene in which the
        // previous round ended.
        states.clear();
        stateTimes.clear();
        Frames(1);
        return StepUntil(done);
    }
    bool StepUntil(const std::function<bool()>& done) {
        // The 60 seconds named above are 3000 steps of 0.02 s. The limit counts steps, so a slow
        // machine does not shorten the game time a test gets.
        for (int step = 0; step < 3000; ++step) {
            if (done()) return true;
            if (auto* scene = engine::GameObject::Find("LoginScene")) {
                if (auto* login = scene->GetComponent<LoginScene>()) {
                    const LoginSequence now = login->currentState();
                    // Only a change of state is recorded, so a state that lasts many steps appears
                    // once, with the time at which it was first seen. The look happens once per
                    // step, and a state that begins and ends within one step is missed.
                    if (states.empty() || states.back() != now) {
                        states.push_back(now);
                        stateTimes.push_back(engine::Time::time());
                    }
                }
            }
            NetworkManager::Inst().WaitForNetwork(2);
            engine::Engine::Step(engine::Time::fixedDeltaTime());
        }
        // The condition is asked once more because the last step may have been the one that
        // fulfilled it.
        return done();
    }
    // Gathers the states passed, the current scene and the box text for failure messages, where a
    // bare false from Run would not tell how far the login came.
    std::string Trace() const {
        std::string t = "states:";
        for (LoginSequence s : states) t += " " + EnumToString(s);
        return t + "; scene " + engine::SceneManager::activeSceneName() + "; box " + BoxText();
    }
    static bool In(const char* scene) { return engine::SceneManager::activeSceneName() == scene; }
    // An account of the guest with a club of the server's own making, and extra money.
    int SeedAccount(int gold) {
        // This is a copy of the server's template for new accounts, so the changes below reach
        // only the seeded club. The returned key is what the client later reports as its account
        // id and what the server's connections carry as userKey.
        Net::AccountMessages::GameData game = service->newGameData;
        game.teamName = "Seeded Sox";
        game.gold = gold;
        return testsupport::SeedClub(local.server(), kGuest, "Seeded", game, service->newCardData);
    }
    // Empty means that no box is showing, which lets tests wait for a box to appear or to go away.
    std::string BoxText() const {
        MessageBoxUI* box = MessageBoxUI::main();
        if (!box || !box->isActive()) return {};
        auto* text = box->transform()->Find("Box/Message");
        return text ? text->gameObject()->GetComponent<engine::Text>()->text() : std::string();
    }

    testsupport::TempDataDir data;
    // Declared before `local`, whose callback assigns it, so the pointer already exists at that
    // moment and is destroyed only after the server.
    std::unique_ptr<AccountService> service;
    testsupport::LocalServer local;
    std::vector<LoginSequence> states;
    // Runs parallel to `states`: the entry at an index is the game time at which the state of that
    // index was first seen. Clearing one without the other breaks the pairing.
    std::vector<float> stateTimes;
};

TEST_F(LoginRoadTest, ANewPlatformIdRunsTheStatesInOrderAndReachesClubCreationAtOnce) {
    ASSERT_TRUE(Run([] { return In("TeamCreateScene"); })) << Trace();
    // PATCH_DOWNLOAD is absent because the built-in configuration does not patch; seeing it would
    // fail the check below. That check needs both lists ascending in enum order, so this list has
    // to follow the order of the enum's values.
    const std::vector<LoginSequence> expected{LoginSequence::INIT,           LoginSequence::CONFIG,
                                              LoginSequence::PLATFORM,       LoginSequence::SERVICE,
                                              LoginSequence::PATCH_ANALISYS, LoginSequence::LOADRESC,
                                              LoginSequence::CONNECT};
    std::vector<LoginSequence> seen;
    for (LoginSequence s : states)
        if (s != LoginSequence::none) seen.push_back(s);
    // States that pass within one step are not all seen; the ones seen keep the order.
    EXPECT_TRUE(std::includes(expected.begin(), expected.end(), seen.begin(), seen.end(),
                              [](LoginSequence a, LoginSequence b) { return a < b; }));
    EXPECT_EQ(seen.front(), LoginSequence::INIT);
    EXPECT_EQ(seen.back(), LoginSequence::CONNECT);
    ASSERT_GE(stateTimes.size(), 2u);
    // The difference between the first two entries is the length of the first state. The bound
    // lies slightly under 0.5 because the time is a float summed from steps.
    EXPECT_GE(stateTimes[1] - stateTimes[0], 0.49f) << "INIT waits half a second of game time";
    EXPECT_FALSE(Net::GServer::isLogin()) << "a new account has no data yet";
    bool created = false;
    // The store belongs to the server, so it is read inside Call, which has to finish before
    // `created` is checked. Until the club is made, the server keeps no account for the guest.
    local->Call([&] { created = local->accounts().FindAccount(kGuest).has_value(); });
    EXPECT_FALSE(created);
}

TEST_F(LoginRoadTest, AnExistingAccountReachesTheLobbyWithItsStoredClub) {
    const int key = SeedAccount(4321);
    ASSERT_TRUE(Run([] { return In("RosterScene"); }));
    EXPECT_TRUE(Net::GServer::isLogin());
    UserInfo& user = UserInfo::Inst();
    EXPECT_EQ(user.accountID(), key);
    EXPECT_EQ(user.accountName(), "Seeded Sox");
    EXPECT_EQ(user.GetMoney(MoneyType::Gold), 4321);
    EXPECT_EQ(user.GetMoney(MoneyType::Cash), service->newGameData.cash);
    // Without this check an empty template would let the loop below pass without comparing a
    // single card.
    ASSERT_FALSE(service->newCardData.cards.empty());
    for (const auto& owned : service->newCardData.cards) {
        std::shared_ptr<PlayerBase> card = CardManager::Inst().Find(owned.playerID);
        ASSERT_TRUE(card) << owned.playerID;
        EXPECT_TRUE(card->isHave);
    }
    for (int roster = 0; roster < 3; ++roster)
        EXPECT_NE(RosterManager::Inst().FindRoster(roster), nullptr) << roster;
    // A finished login leaves a reconnect ticket for the lobby connection; the test of refused
    // logins checks the opposite.
    ReconnectTicket ticket;
    EXPECT_TRUE(NetworkManager::Inst().FindTicket(SERVER_TYPE::GSERVER, ticket));
}

TEST_F(LoginRoadTest, AnAccountWhoseTutorialMatchIsStillToPlayLogsInToIt) {
    engine::SceneManager::RegisterScene("GamePlayScene", [] {});
    // The match mode is static state that this login changes, so the old value is kept and put
    // back at the end.
    const GameMode before = GameData::matchMode();
    Net::AccountMessages::GameData game = service->newGameData;
    // An unfinished tutorial in the stored data is what sends this login to the match instead of
    // the lobby. The contents number 1 comes back from TutorialManager below.
    game.tutorialState = static_cast<std::uint8_t>(TutorialStateType::Doing);
    game.tutorialContents = 1;
    game.tutorialStep = 3;
    testsupport::SeedClub(local.server(), kGuest, "Seeded", game, service->newCardData);
    ASSERT_TRUE(Run([] { return In("GamePlayScene"); })) << Trace();
    EXPECT_EQ(GameData::matchMode(), GameMode::Tutorial);
    EXPECT_EQ(TutorialManager::Inst().contentsID(), 1);
    EXPECT_TRUE(TutorialManager::Inst().isTutorial());
    GameData::SetMatchMode(before);
}

TEST_F(LoginRoadTest, RefusedLoginsBreakWithTheirOverlay) {
    SeedAccount(0);
    const struct {
        const char* what;
        std::function<void()> arrange;
        BreakType expected;
    } cases[] = {
        {"a forced update",
         [&] { service->SetRules({.minimumVersion = "9.0", .maintenance = false, .whiteList = {}}); },
         BreakType::Break_VersionUpdate},
        {"maintenance",
         [&] { service->SetRules({.minimumVersion = "1.0.0", .maintenance = true, .whiteList = {}}); },
         BreakType::Break_Maintaince},
        {"a blocked user", [&] { service->SetBlocked(kGuest, true); }, BreakType::Break_BlockUser},
    };
    for (const auto& c : cases) {
        // Every round starts from default rules and an unblocked user, so only one cause is
        // active. Otherwise the maintenance set in the second case would still hold in the third
        // and hide the block.
        service->SetRules({});
        service->SetBlocked(kGuest, false);
        c.arrange();
        // Cleared so that the type checked below can only come from this round's login.
        AppBreak::SetBt(BreakType::Break_None);
        ASSERT_TRUE(Run([] { return In("BreakScene"); })) << c.what;
        EXPECT_EQ(AppBreak::bt(), c.expected) << c.what;
        ReconnectTicket ticket;
        EXPECT_FALSE(NetworkManager::Inst().FindTicket(SERVER_TYPE::GSERVER, ticket))
            << "a refusal stores nothing";
        // The overlay belongs to the break scene and gets two frames to be built after the scene
        // is reached.
        Frames(2);
        // The three overlays are different classes, so each is cast to the shared base to give the
        // conditional expression one type.
        const UIBase* overlay =
            c.expected == BreakType::Break_VersionUpdate ? static_cast<UIBase*>(NewVersionUI::newUI())
            : c.expected == BreakType::Break_Maintaince ? static_cast<UIBase*>(MaintenanceUI::maintenanceUI())
                                                        : static_cast<UIBase*>(NotAvailableUI::notUI());
        ASSERT_NE(overlay, nullptr) << c.what;
        EXPECT_TRUE(overlay->isActive()) << c.what;
        EXPECT_FALSE(MainUI::IsActiveUI(UI::MainTopUI)) << c.what << ": the lobby's bars stay away";
        EXPECT_FALSE(MainUI::IsActiveUI(UI::MainBottomUI)) << c.what;
    }
    // The blocked user is the last case, so its panel is still the one on show after the loop.
    EXPECT_EQ(NotAvailableUI::notUI()->label_Title->text(), "Account blocked");
}

TEST_F(LoginRoadTest, MaintenanceShowsItsNoticeInThePlayersLanguage) {
    service->SetRules({.minimumVersion = "1.0.0", .maintenance = true, .whiteList = {}});
    for (auto [language, expected] : {std::pair{GameSetting::LANGUAGE::ENG, "The servers are being updated."},
                                      std::pair{GameSetting::LANGUAGE::KOR, "서버 점검 중입니다."}}) {
        ASSERT_TRUE(Run([] { return In("BreakScene"); }));
        // The language is set after the login has ended, and OnRefresh below then rewrites the
        // panel in it. Each round logs in afresh, so the second language does not depend on the
        // panel of the first.
        GameSetting::UpdateLanguage(static_cast<int>(language));
        MaintenanceUI* ui = nullptr;
        // The condition also stores the pointer it finds, so `ui` is set once the wait succeeds.
        ASSERT_TRUE(StepUntil([&] { return (ui = MaintenanceUI::maintenanceUI()) != nullptr; }));
        ui->OnRefresh();
        EXPECT_NE(ui->label_Desc->text().find(expected), std::string::npos) << ui->label_Desc->text();
    }
}

TEST_F(LoginRoadTest, TheServerDownBreaksToTheNetworkFailure) {
    // Overrides the record written by the constructor; the local server does not listen on port 1,
    // so the connection attempt fails.
    ServerRecord(1);
    ASSERT_TRUE(Run([] { return In("BreakScene"); }));
    EXPECT_EQ(AppBreak::bt(), BreakType::Break_NetworkConnectError);
    Frames(2);
    NetworkFailUI* panel = MainUI::GetUI<NetworkFailUI>(UI::NetworkFailUI);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isActive());
}

TEST_F(LoginRoadTest, BrokenConfigurationsAndFailedPlatformLoginsEndInTheErrorBoxWhoseOkRestarts) {
    // Each text opens with the state in which the login stopped. The record with service 7 is well
    // formed, so it passes CONFIG and fails only when SERVICE reads the value. Code -3 has a
    // sentence of its own, while -1000 gets the general one with the number appended.
    const struct {
        const char* what;
        std::function<void()> arrange;
        std::string text;
    } cases[] = {
        {"broken", [] { engine::Resources::AddText("config", "nonsense"); },
         "[state:CONFIG]\nformat error : config"},
        {"unknown service", [] { engine::Resources::AddText("config", R"({"service": 7})"); },
         "[state:SERVICE]\nThe service state is unknown. (7)"},
        {"cancelled", [] { sdk::PlatformPlugin::FailNextLogin("-3"); },
         "[state:PLATFORM]\nThe sign-in was cancelled."},
        {"failed", [] { sdk::PlatformPlugin::FailNextLogin("-1000"); },
         "[state:PLATFORM]\nSigning in to the platform failed. (-1000)"},
    };
    for (const auto& c : cases) {
        engine::Resources::RemoveText("config");
        c.arrange();
        ASSERT_TRUE(Run([&] { return !BoxText().empty(); })) << c.what;
        EXPECT_EQ(BoxText(), c.text) << c.what;
        // The bad record has to go before OK is pressed, or the restarted login would stop at the
        // same box again.
        engine::Resources::RemoveText("config");
        // Cleared so that an INIT found below belongs to the restart. The condition also wants a
        // later state, which shows that the new login moves on.
        states.clear();
        MessageBoxUI::main()->OnOk();
        // The OK restarts the login: a fresh scene runs the states from INIT again.
        ASSERT_TRUE(StepUntil([&] {
            auto init = std::find(states.begin(), states.end(), LoginSequence::INIT);
            return BoxText().empty() && init != states.end() && states.back() > LoginSequence::INIT;
        })) << c.what
            << " " << Trace();
    }
}

TEST_F(LoginRoadTest, ASecondLoginOfTheSameAccountLogsTheFirstOut) {
    const int key = SeedAccount(0);
    ASSERT_TRUE(Run([] { return In("RosterScene"); }));
    // A second device logs in to the same account on the match slot, pointed at the lobby.
    NetworkManager& net = NetworkManager::Inst();
    // One NetworkManager keeps a connection per server type, so pointing the match slot at the
    // lobby gives this process a second client beside the logged-in one.
    net.UpdateAddress(SERVER_TYPE::ASERVER, "127.0.0.1", local->lobbyPort());
    bool connected = false;
    net.ConnectToServerEx([&](NetworkResult r) { connected = r.bResult; }, SERVER_TYPE::ASERVER);
    // The login packet below is encrypted, so it is built only after the connection has been made
    // and authenticated.
    ASSERT_TRUE(StepUntil([&] { return connected && net.IsAuthenticated(SERVER_TYPE::ASERVER); }));
    PacketWriter w = net.PacketEx(PROTOCOL_TYPE::R_ACCOUNT_LOGIN, PACKET_ENCRYPT_TYPE::pET_AES);
    Net::AccountMessages::AccountLogin{kGuest, "1.0.0", "second", 9, 10, 0, 0}.Write(w);
    ASSERT_TRUE(w.SendPacketAx(false));
    ASSERT_TRUE(StepUntil([] { return In("BreakScene"); }));
    EXPECT_EQ(AppBreak::bt(), BreakType::Break_LoginOverlap);
    // Only the second device's connection still holds the account and its platform id: the first
    // one's, while it stays open, holds neither.
    int accounts = 0, platformIds = 0;
    // Both clients came in through the lobby port, so both are counted among the GSERVER
    // connections. The two ids are counted separately, so a connection that kept only one of them
    // would still show up as a 2.
    local->Call([&] {
        local->ForEachConnection(SERVER_TYPE::GSERVER, [&](ServerConnection& c) {
            accounts += c.userKey == key;
            platformIds += c.platformUserID == kGuest;
        });
    });
    EXPECT_EQ(accounts, 1);
    EXPECT_EQ(platformIds, 1);
}

TEST_F(LoginRoadTest, ALostLobbyConnectionOffersTheReconnectWhichResumesTheSession) {
    const int key = SeedAccount(0);
    ASSERT_TRUE(Run([] { return In("RosterScene"); }));
    // The cut comes from the server's side, inside Call, so the client experiences it as a lost
    // connection and not as a logout of its own.
    local->Call([&] {
        local->ForEachConnection(SERVER_TYPE::GSERVER,
                                 [](ServerConnection& c) { c.Close("cut by the test"); });
    });
    ASSERT_TRUE(StepUntil([] { return NetworkUI::networkUI() && NetworkUI::networkUI()->isActive(); }));
    // The tap goes through the pointer to the overlay's path in the UI tree, as a player's would,
    // and the overlay closing again is the sign that the reconnect has finished.
    testsupport::Pointer::Tap("MainUI/Root_Overlay/Depth1000/NetworkUI");
    ASSERT_TRUE(StepUntil([] { return !NetworkUI::networkUI()->isActive(); }));
    EXPECT_TRUE(In("RosterScene"));
    EXPECT_TRUE(NetworkManager::Inst().IsAuthenticated(SERVER_TYPE::GSERVER));
    // Counts the connections carrying both the account key and the platform id. Zero would mean
    // that the resumed session was not bound again, two that the lost connection still held it.
    int bound = 0;
    local->Call([&] {
        local->ForEachConnection(SERVER_TYPE::GSERVER, [&](ServerConnection& c) {
            if (c.userKey == key && c.platformUserID == kGuest) ++bound;
        });
    });
    EXPECT_EQ(bound, 1) << "the new connection is the account's, with its platform id";
}

}  // namespace
