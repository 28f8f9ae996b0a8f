#include <gtest/gtest.h>

#include "ShippedMatchFixture.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "match/flow/AppIEnumerator.h"
#include "match/flow/GameAct.h"
#include "match/flow/GameInterface.h"
#include "match/situation/InfoContainer.h"
#include "match/situation/PitchRelease.h"
#include "match/situation/batter_swing.h"

namespace {

namespace Sim = Zelt::Mechanism;

class FreeSwingTest : public ShippedMatchFixture {
  protected:
    // Matches run before may leave their game speed behind; the wait is in scaled time.
    void SetUp() override {
        ShippedMatchFixture::SetUp();
        engine::Time::SetTimeScale(1.0f);
    }
    static void Run(double seconds) { engine::Engine::Run(seconds, 1.0 / 60.0); }
    bool swingMotion() { return info().battingInfo.isSwingMotion; }
};

TEST_F(FreeSwingTest, TheSwingMotionEndsWhenTheFreeSwingsTimeIsUp) {
    for (GameStateType state : {GameStateType::Ready2Hit, GameStateType::Throw}) {
        SCOPED_TRACE(static_cast<int>(state));
        gm->SetGameState(GameStateType::Ready2Hit, true);
        info().battingInfo.SetSwingMotion(true);
        gm->gameInterface->OnPlayFreeSwing();
        // The offence has read the swing; the shared type is cleared for the next one.
        EXPECT_EQ(Sim::Instance::INFO_CONTAINER()->swingType, batter_swing::none);
        // A pitch thrown meanwhile keeps the batter at it (no return to waiting).
        gm->SetGameState(state, true);
        Run(AppIEnumerator::kFreeSwingSeconds - 0.1);
        EXPECT_TRUE(swingMotion());
        Run(0.2);
        EXPECT_FALSE(swingMotion());
    }
}

TEST_F(FreeSwingTest, AFreeSwingAimsAtTheGuessedAreaEvenAfterAFailedRelease) {
    Sim::InfoContainer& zone = *Sim::Instance::INFO_CONTAINER();
    zone.SetStrikeZoneCenter({0.0f, 0.75f, 0.0f});
    zone.SetStrikeZoneSize({0.0f, 0.0f, 0.4f, 0.6f});
    info().SetPitchingResult(PitchRelease::Failed);
    info().battingInfo.SetSwingDirection(PitchDirectionType::pitchArea_2);
    Match::Batting& batting = gm->gameAct->batting;
    batting.OnFreeSwingMotion();
    // The area's own point, not the quarter of this zone (0.1, 0.9).
    EXPECT_FLOAT_EQ(batting.hitIndicatorPos.x, 0.2f);
    EXPECT_FLOAT_EQ(batting.hitIndicatorPos.y, 0.92f);
    info().battingInfo.SetSwingDirection(PitchDirectionType::pitchArea_3);
    batting.OnFreeSwingMotion();
    EXPECT_FLOAT_EQ(batting.hitIndicatorPos.x, -0.2f);
    EXPECT_FLOAT_EQ(batting.hitIndicatorPos.y, 0.52f);
    // The swing at a pitch after a failed release goes over the middle.
    batting.OnSwingMotion();
    EXPECT_FLOAT_EQ(batting.hitIndicatorPos.x, 0.0f);
    EXPECT_FLOAT_EQ(batting.hitIndicatorPos.y, 0.72f);
}

TEST_F(FreeSwingTest, AMatchGoneBeforeTheEndIsLeftAlone) {
    gm->gameInterface->OnPlayFreeSwing();
    Match::Instance::Destroy();
    Run(AppIEnumerator::kFreeSwingSeconds + 0.1);
    EXPECT_EQ(Match::Instance::gameMgr(), nullptr);
}

}  // namespace
