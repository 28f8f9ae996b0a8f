/*
 * Follows a window's return from being minimised into the network client: the resume starts a
 * connection check, which the test server answers or ignores. An answer keeps the connection, and
 * silence leads to a restart.
 */
#include <gtest/gtest.h>

#include "engine/window/WindowInput.h"
#include "net/NetworkManager.h"
#include "net/NetworkSocket.h"
#include "net/g_NetManager.h"
#include "server/GameServer.h"
#include "tests/engine/window/SdlEvents.h"
#include "tests/support/NetClient.h"

namespace {

using windowtest::SdlEvents;

class WindowResumeTest : public testsupport::NetClientTest {
  protected:
    // The window left and come back to, a frame each.
    void LeaveAndComeBack() {
        engine::window::WindowInput input(engine::window::WindowInput::AppHooks());
        // Each state gets its own pump with a short step between, so the client runs while paused
        // before it is resumed.
        SdlEvents::Window(SDL_WINDOWEVENT_MINIMIZED);
        input.Pump(1280, 720);
        StepSeconds(0.02);
        SdlEvents::Window(SDL_WINDOWEVENT_RESTORED);
        input.Pump(1280, 720);
    }
    SdlEvents sdl;
};

TEST_F(WindowResumeTest, ComingBackToTheWindowChecksTheConnectionsAndAnAnswerKeepsThem) {
    ASSERT_TRUE(Connect(SERVER_TYPE::GSERVER));
    LeaveAndComeBack();
    ASSERT_TRUE(net().driver()->bOnResumeConnectionStatus);
    ASSERT_TRUE(StepUntil([&] { return !net().driver()->bOnResumeConnectionStatus; }));
    // Six seconds outlast the time after which the unanswered check below restarts, so a timeout
    // left running would show.
    StepSeconds(6);
    EXPECT_TRUE(actions->calls.empty());
    EXPECT_TRUE(net().IsConnected(SERVER_TYPE::GSERVER));
}

TEST_F(WindowResumeTest, AnUnansweredCheckAfterComingBackRestarts) {
    ASSERT_TRUE(Connect(SERVER_TYPE::GSERVER));
    // The server stays connected and merely keeps silent, so the restart comes from the check's
    // timeout.
    local->SetAnswerResumeChecks(false);
    LeaveAndComeBack();
    StepSeconds(5.1);
    EXPECT_TRUE(actions->Called("OnReStart"));
}

}  // namespace
