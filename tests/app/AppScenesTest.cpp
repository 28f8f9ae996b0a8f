#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/AppScenes.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "foundation/EnumNames.h"
#include "foundation/SceneType.h"
#include "net/NetworkManager.h"
#include "net/Packet.h"
#include "screens/content/LeagueScene.h"
#include "screens/content/LeagueSceneProtocol.h"
#include "sdk/PlatformPlugin.h"
#include "server/AccountService.h"
#include "tests/support/Pointer.h"
#include "tests/support/SeededClub.h"
#include "tests/support/WholeServer.h"
#include "tests/support/World.h"
#include "ui/AppBreak.h"
#include "ui/AppMaster.h"
#include "ui/AppScene.h"
#include "ui/MainUI.h"
#include "ui/MenuBoxUI.h"
#include "ui/WaitingUI.h"

namespace {

constexpr const char* kGuest = "0F1E2D3C4B5A69780F1E2D3C4B5A6978";
constexpr const char* kTop = "MainUI/Root_Camera/MainTopUI";
constexpr const char* kBottom = "MainUI/Root_Camera/MainBottomUI";

// The app as it starts: every scene the composition root registers, the login road against the
// whole local server for an account with a club, and the lobby it lands in.
class AppScenesTest : public testsupport::WorldTest {
  protected:
    AppScenesTest() {
        engine::SettingsStore::Reload();
        engine::SettingsStore::SetString("QVSDK_GuestID", kGuest);
        sdk::PlatformPlugin::Reset();
        engine::Application::SetVersion("1.0.0");
        AppBreak::SetBt(BreakType::Break_None);
        engine::Resources::AddText(
            "server/local", fmt::format(R"({{"address": "127.0.0.1", "port": {0}, "certificate": "{1}"}})",
                                        server->lobbyPort(), server->certificateFile().string()));
        AccountService& accounts = server.accounts();
        testsupport::SeedClub(server.local().server(), kGuest, "Walker", accounts.newGameData,
                              accounts.newCardData);
        // The match scenes' park names come from the tables.
        AppMaster::ensureData();
        AppScenes::Register();
    }
    ~AppScenesTest() override {
        engine::Resources::RemoveText("server/local");
        NetworkManager::Inst().Release();
    }

    // One frame; while a request waits for its answer the frames keep to the clock, as the
    // request's watchdog counts game time and a slow (sanitized, loaded) server must get its time.
    static void Frame() {
        NetworkManager::Inst().WaitForNetwork(Packet::Locked().empty() ? 2 : 20);
        engine::Engine::Step(engine::Time::fixedDeltaTime());
    }
    static bool StepUntil(const std::function<bool()>& done, int steps = 3000) {
        for (int step = 0; step < steps; ++step) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // The scene shown, its first answers in: the waiting indicator holds every tap back.
    static bool Idle() {
        WaitingUI* waiting = WaitingUI::main();
        return !(waiting && waiting->isActive());
    }
    static bool In(SceneType type) {
        return engine::SceneManager::activeSceneName() == EnumToString(type) &&
               AppScene::sceneType() == type && Idle();
    }
    // The lobby's home with its bars, which its first sub-scene shows.
    static bool InLobby() {
        return In(SceneType::RosterScene) && engine::GameObject::Find(std::string(kBottom) + "/Menu0") &&
               engine::GameObject::Find(std::string(kTop) + "/Menu");
    }
    static void Settle() {
        for (int step = 0; step < 60; ++step) Frame();
        StepUntil([] { return Packet::Locked().empty(); });
    }
    static std::string Where() {
        return "in " + engine::SceneManager::activeSceneName() + " (" + EnumToString(AppScene::sceneType()) +
               ")";
    }

    testsupport::TempDataDir data;
    testsupport::WholeServer server;
};

TEST_F(AppScenesTest, EveryLobbyButtonReachesItsScene) {
    engine::SceneManager::LoadScene("LoginScene");
    ASSERT_TRUE(StepUntil(InLobby)) << Where();
    Settle();
    const struct {
        std::string button;
        SceneType scene;
        // A panel the scene opens over itself on entry, tapped away as a player does.
        const char* panel = nullptr;
    } cases[] = {
        {std::string(kBottom) + "/Menu0", SceneType::ShopScene},
        {std::string(kBottom) + "/Menu1", SceneType::LineUpScene},
        {std::string(kBottom) + "/Menu3", SceneType::LeagueScene, "LeagueStartSceneUI"},
        {std::string(kBottom) + "/Menu4", SceneType::EventScene},
        {std::string(kBottom) + "/Menu2", SceneType::RosterScene},
        {std::string(kTop) + "/Gold", SceneType::ShopScene},
        {std::string(kBottom) + "/Menu2", SceneType::RosterScene},
        {std::string(kTop) + "/Dia", SceneType::ShopScene},
    };
    for (const auto& c : cases) {
        testsupport::Pointer::Tap(c.button);
        EXPECT_TRUE(StepUntil([&] { return In(c.scene); }, 600)) << c.button << ": " << Where();
        // A second of the scene, so that its first requests are answered before the next tap.
        Settle();
        EXPECT_TRUE(In(c.scene)) << c.button << ": " << Where();
        // The guide talks first, then the panel closes: a tap for each, a few to spare.
        for (int tap = 0; c.panel && tap < 5 && engine::GameObject::Find(c.panel); ++tap) {
            testsupport::Pointer::Tap(c.panel);
            Settle();
        }
        if (c.panel) {
            EXPECT_FALSE(engine::GameObject::Find(c.panel)) << c.panel;
        }
    }
}

TEST_F(AppScenesTest, TheMenuBoxAndTheAccountButtonOpenTheirPanels) {
    engine::SceneManager::LoadScene("LoginScene");
    ASSERT_TRUE(StepUntil(InLobby)) << Where();
    Settle();
    const struct {
        const char* button;
        UI panel;
    } cases[] = {
        {"Practice", UI::PracticePopupUI},
        {"Tutorial", UI::TutorialBoxUI},
    };
    for (const auto& c : cases) {
        testsupport::Pointer::Tap(std::string(kTop) + "/Menu");
        ASSERT_TRUE(MainUI::IsActiveUI(UI::MenuBoxUI));
        engine::Transform* button = MainUI::GetUI<MenuBoxUI>(UI::MenuBoxUI)->transform()->Find(c.button);
        ASSERT_NE(button, nullptr) << c.button;
        testsupport::Pointer::Tap(dynamic_cast<engine::RectTransform*>(button)->worldRect().center());
        EXPECT_TRUE(StepUntil([&] { return MainUI::IsActiveUI(c.panel); }, 300)) << c.button;
        EXPECT_FALSE(MainUI::IsActiveUI(UI::MenuBoxUI)) << c.button;
        MainUI::RemoveUI(c.panel);
    }
    // The account popup opens on the server's answer.
    ASSERT_TRUE(StepUntil(Idle));
    testsupport::Pointer::Tap(std::string(kTop) + "/Level");
    EXPECT_TRUE(StepUntil([] { return MainUI::IsActiveUI(UI::AccountPopupUI); }, 600));
}

// The match data that ends a league search takes the player from the league scene to the match.
TEST_F(AppScenesTest, TheLeagueSearchsMatchDataLoadsTheMatchScene) {
    engine::SceneManager::LoadScene("LoginScene");
    ASSERT_TRUE(StepUntil(InLobby)) << Where();
    Settle();
    testsupport::Pointer::Tap(std::string(kBottom) + "/Menu3");
    ASSERT_TRUE(StepUntil([] { return In(SceneType::LeagueScene); }, 600)) << Where();
    LeagueScene* league = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        league = dynamic_cast<LeagueScene*>(AppScene::scene());
        return league && league->sceneProtocol();
    }));
    ASSERT_TRUE(league->sceneProtocol()->onGameStart);
    league->sceneProtocol()->onGameStart(nullptr);
    EXPECT_TRUE(StepUntil([] { return engine::SceneManager::activeSceneName() == "GamePlayScene"; }, 600))
        << Where();
}

}  // namespace
