/*
 * Checks how a tap skips the introduction states of a match. The first test covers the plain
 * mapping from a state to its skip target; the others step a headless match to a given state and
 * work its jumper. A tap counts once the state's delay timer has run out, and it then leads to the
 * mapped state. A state that maps to itself cannot be skipped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Input.h"
#include "engine/LogCapture.h"
#include "foundation/EnumNames.h"
#include "match/flow/GameJumper.h"
#include "match/flow/GameManager.h"
#include "match/flow/HeadlessMatch.h"
#include "tables/IngameDirectionInfoTBL.h"
#include "tests/match/core/ShippedTablesSuite.h"
#include "tests/support/Pointer.h"

namespace {

using S = GameStateType;

TEST(GameJumperSkipTest, ASingleMatchJumpsFromEachIntroductionStateToItsTarget) {
    struct Case {
        S from, to;
    };
    for (const Case& c :
         {Case{S::MatchInfo, S::PitcherAdmission}, Case{S::PitcherAdmission, S::BatterAdmission},
          Case{S::BatterAdmission, S::Ready2Hit}, Case{S::ChangePlayer, S::Ready2Hit},
          Case{S::HomeRun, S::Score}, Case{S::ChangeInning, S::ChangeInningEnd},
          Case{S::ThrowWait, S::ThrowWait}, Case{S::Throw, S::Throw}})
        EXPECT_EQ(GameJumper::OnSingleSkip(c.from), c.to) << EnumToString(c.from);
    EXPECT_EQ(GameJumper::OnNetworkSkip(S::ChangeInning), S::ChangeInningEnd);
    EXPECT_EQ(GameJumper::OnNetworkSkip(S::MatchInfo), S::MatchInfo) << "the match server moves it on";
}

class GameJumperTest : public ShippedTablesSuite<> {
  protected:
    // Each test plays its own match, since the tests move its state and its jumper.
    void SetUp() override {
        const std::vector<int> clubs = Match::HeadlessMatch::Clubs();
        engine::LogCapture quiet;
        ASSERT_TRUE(match.Start({1, clubs[0], clubs[1]}));
    }
    bool StepTo(S state) {
        // The state is checked before each step, so the current one counts at once. The bound of
        // 30000 steps turns a state that is never reached into a failure, not a hang.
        for (int i = 0; i < 50 * 600 && !match.isOver(); ++i) {
            if (match.gameMgr()->GetGameState() == state) return true;
            match.Step(1);
        }
        return false;
    }
    Match::HeadlessMatch match;
};

TEST_F(GameJumperTest, ATapWithinTheStatesDelayIsIgnoredAndOneAfterItSkips) {
    ASSERT_TRUE(StepTo(S::MatchInfo));
    GameJumper& jumper = *match.gameMgr()->gameJumper;
    // The delay is read from the table, so the test holds for whatever the row says; without a
    // delay there is nothing to ignore.
    const float delay = IngameDirectionInfoTBL::GetSkipDelayTime(
        static_cast<int>(IngameDirectionInfo::DirectionMatchInfoTime));
    EXPECT_FLOAT_EQ(jumper.delayTime, delay);
    if (delay > 0.0f) {
        EXPECT_TRUE(jumper.delayTimer.Active());
        testsupport::Pointer::Tap(engine::Vector2{100, 100});
        EXPECT_FALSE(jumper.isSkip);
    }
    while (jumper.delayTimer.Active() && match.gameMgr()->GetGameState() == S::MatchInfo) match.Step(1);
    ASSERT_EQ(match.gameMgr()->GetGameState(), S::MatchInfo) << "the delay outlasts the state";
    testsupport::Pointer::Tap(engine::Vector2{100, 100});
    // The skip may take effect within the tap or wait in isSkip for the next step; both are
    // accepted here, but after one step the state must have changed.
    EXPECT_TRUE(jumper.isSkip || match.gameMgr()->GetGameState() != S::MatchInfo);
    match.Step(1);
    EXPECT_NE(match.gameMgr()->GetGameState(), S::MatchInfo);
    EXPECT_FALSE(jumper.isSkip) << "every state change clears the skip";
}

TEST_F(GameJumperTest, ATapWhileThePitchIsPreparedDoesNothing) {
    ASSERT_TRUE(StepTo(S::ThrowWait));
    GameJumper& jumper = *match.gameMgr()->gameJumper;
    // With the delay switched off, only the state itself can hold the skip back.
    jumper.delayTimer.Active(false);
    const S pending = match.gameMgr()->GetNextGameState();
    jumper.OnSkip();
    // The request is noted, but ThrowWait maps to itself, so neither the current nor the pending
    // state moves.
    EXPECT_TRUE(jumper.isSkip);
    EXPECT_EQ(match.gameMgr()->GetNextGameState(), pending);
    EXPECT_EQ(match.gameMgr()->GetGameState(), S::ThrowWait);
}

}  // namespace
