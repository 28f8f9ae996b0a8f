/*
 * Checks how connection trouble reaches the player. The tests call the app's network callbacks by
 * hand, or open a popup directly, and then look at the popup, the break state or the log. A touch
 * on the popup goes on to the network manager, which starts a reconnect only for a lost
 * connection. The manager is a singleton, so each test initializes it again.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/ui/Text.h"
#include "model/Utility.h"
#include "net/NetworkManager.h"
#include "tests/support/Pointer.h"
#include "tests/ui/UiFixture.h"
#include "ui/AppBreak.h"
#include "ui/AppNetwork.h"
#include "ui/MessageBoxUI.h"
#include "ui/NetworkFailUI.h"
#include "ui/NetworkUI.h"

namespace {

using uitest::UiFixture;
using E = NetworkUI::NETWORK_ERROR_TYPE;

constexpr const char* kPopup = "MainUI/Root_Overlay/Depth1000/NetworkUI";

class NetworkPopupTest : public UiFixture {
  protected:
    static std::string TextAt(const std::string& path) {
        engine::GameObject* o = engine::GameObject::Find(path);
        engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : std::string("<none>");
    }
    void SetUp() override {
        UiFixture::SetUp();
        NetworkManager::Inst().Initialize(nullptr);
        // Gives the reconnect a target on this machine, so no outside server is needed.
        NetworkManager::Inst().UpdateAddress(SERVER_TYPE::GSERVER, "127.0.0.1", 1);
    }
};

TEST_F(NetworkPopupTest, ALostConnectionsPopupStartsOneReconnectPerTouch) {
    // Has to exist before the taps, since it counts the reconnect's log line.
    engine::LogCapture log;
    AppNetwork app;
    app.OnDisconnect(SERVER_TYPE::GSERVER);
    Frames(1);
    ASSERT_TRUE(Shown(kPopup));
    EXPECT_EQ(TextAt(std::string(kPopup) + "/Box/Title"), Manage::Utility::GetString(900959));
    testsupport::Pointer::Tap(kPopup);
    EXPECT_TRUE(NetworkManager::Inst().IsReconnect(SERVER_TYPE::GSERVER));
    // A reconnect is already running, so this touch starts no other and the log line is still
    // found once.
    testsupport::Pointer::Tap(kPopup);
    EXPECT_EQ(log.Count("##Network Reconnect GSERVER Try!"), 1);
    app.OnReconnected();
    EXPECT_FALSE(NetworkUI::networkUI()->isActive());
}

TEST_F(NetworkPopupTest, APopupForAFailedConnectIgnoresTheTouch) {
    // The same popup opened with the connect-fail type takes the touch without starting a
    // reconnect.
    NetworkUI::Open(SERVER_TYPE::GSERVER, E::E_CONNECT_FAIL);
    Frames(1);
    testsupport::Pointer::Tap(kPopup);
    EXPECT_FALSE(NetworkManager::Inst().IsReconnect(SERVER_TYPE::GSERVER));
}

TEST_F(NetworkPopupTest, TheFailurePopupShowsItsTexts) {
    NetworkFailUI::Open();
    Frames(1);
    EXPECT_EQ(TextAt("MainUI/Root_Overlay/Depth1000/NetworkFailUI/Box/Desc"),
              Manage::Utility::GetString(999013));
    // Hides the popup within the call; no frame runs before the check.
    NetworkFailUI::Quit();
    EXPECT_FALSE(NetworkFailUI::networFailkUI()->isActive());
}

TEST_F(NetworkPopupTest, TheAppAnswersBreaksAndErrors) {
    AppNetwork app;
    app.OnPacketLock();
    EXPECT_EQ(AppBreak::bt(), BreakType::Break_NetworkDelay);
    // The newer trouble replaces the delay break set just above.
    app.OnConnectFail(SERVER_TYPE::ASERVER);
    EXPECT_EQ(AppBreak::bt(), BreakType::Break_NetworkConnectError);
    // Clears the break left by the calls above before the exception is reported.
    AppBreak::SetBt(BreakType::Break_None);
    // The text reaches the message box unchanged, under the fixed title "Exception".
    app.OnException("Exception Message : boom");
    Frames(1);
    EXPECT_EQ(TextAt("MainUI/Root_Overlay/Depth1000/MessageBoxUI/Box/Title"), "Exception");
    EXPECT_EQ(TextAt("MainUI/Root_Overlay/Depth1000/MessageBoxUI/Box/Message"), "Exception Message : boom");
}

}  // namespace
