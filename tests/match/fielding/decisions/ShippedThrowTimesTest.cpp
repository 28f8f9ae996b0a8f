/*
 * Measures how long throws take with the shipped tables: infielders to first, the catcher to
 * second, and the centre fielder home, directly or through the cut-off man. Each test places its
 * fielders, gives one of them the ball with Holds and calls Plan, which picks an entry from the
 * expected times and corrects it with the throw really set up. Results are held to ranges, and two
 * of the tests repeat over twenty seeds to cover the spread of the random draws.
 */
#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "app/AppTables.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "foundation/AssetLoader.h"
#include "foundation/EnumName.h"
#include "match/fielding/acts/DThrowManager.h"
#include "match/sim/core/Utility.h"
#include "tests/match/fielding/decisions/ExpectTimeFixture.h"

namespace expecttest {
namespace {

using A = ActorAttributeType;
using S = DEFENSE_STATE_TYPE;

// The shipped tables and fielders of average arms playing their own positions.
class ShippedThrowTimes : public ExpectTimeTest {
  protected:
    // The base set-up comes first because the fielders must exist before their attributes are
    // written. Resources already loaded are dropped after the content root changes, so that the
    // tables are read from the new root. SetupDefenseThrow closes each round because it has to see
    // the attributes just set.
    void SetUp() override {
        ExpectTimeTest::SetUp();
        engine::Resources::SetContentRoot(BASEBALL_CONTENT_DIR);
        AssetLoader::UnLoadResc();
        AppTables::Initialize();
        for (int role = 1; role <= 9; ++role) {
            DPlayer* fielder = Fielder(static_cast<P>(role));
            ActorAttribute& attrib = fielder->GetActor()->actorAttrib;
            attrib.SetPositionStat(A::D_Position, 1);
            for (A type : {A::Base_Throw_Speed_KPH, A::Throw_Speed_Deviation, A::Throw_Front_Speed_Rate,
                           A::Throw_Back_Speed_Rate, A::Throw_ForeHand_Speed_Rate,
                           A::Throw_BackHand_Speed_Rate, A::Throw_TwoStep_Motion_Probability})
                attrib.SetAttrib(type, 0.5f);
            fielder->SetupDefenseThrow();
        }
    }
    // Undoes the set-up in reverse, so the shipped tables and resources are gone before the base
    // fixture is taken down.
    void TearDown() override {
        AppTables::Destroy();
        AssetLoader::UnLoadResc();
        ExpectTimeTest::TearDown();
    }
    // The holder's throw to the base as the play chain makes it: planned from the table, its
    // arrival moved with the real release. Returns the entry with the final times.
    DBaseDefenseTimeInfo Plan(P holder, B base) {
        Expect().ExpectTime_Simple(Fielder(holder));
        // Copied out of the table, so the corrected times below leave the manager's own entry as
        // it was.
        DBaseDefenseTimeInfo entry = *Expect().GetExpectDefense(base);
        DThrowManager& throwing = *defence->THROW_MANAGER();
        // The last argument is true for a throw to a real base and false for the relay; it relies
        // on the bases coming before Relay in the enum.
        throwing.Setup(&entry, defence->CurTime(), entry.Base < B::Relay);
        EXPECT_TRUE(throwing.SetupDone);
        entry.SetReachTime(throwing.Info.RealReachTime);
        entry.ReCalcBallStartTime(throwing.Info.BallStartTime);
        return entry;
    }
    const DThrowInfo& Thrown() const { return defence->THROW_MANAGER()->Info; }
};

TEST_F(ShippedThrowTimes, AnInfielderAcrossTheDiamondArrivesWithinOnePointThreeSeconds) {
    for (P holder : {P::ePP_SS, P::ePP_3B}) {
        for (int seed = 1; seed <= 20; ++seed) {
            engine::Random::InitState(static_cast<uint32_t>(seed));
            Holds(holder);
            const DBaseDefenseTimeInfo entry = Plan(holder, B::Base1);
            EXPECT_EQ(entry.Type, S::Throw);
            // Counted from the ball's release, so the time the fielder needs to get the throw off
            // is not part of it.
            const float flight = entry.GetReachTime(0) - Thrown().BallStartTime;
            EXPECT_GE(flight, 0.9f) << EnumToName(holder);
            EXPECT_LE(flight, 1.3f) << EnumToName(holder);
        }
    }
}

TEST_F(ShippedThrowTimes, TheCatcherPopsToSecondInAboutTwoSeconds) {
    Own(B::Base2, P::ePP_SS);
    Place(Fielder(P::ePP_SS), {-3, 0, 36});
    Runner(P::ePP_RUNNER_1B, {8, 0, 28}, 8, B::Base2, false);
    Holds(P::ePP_C);
    // He has just caught the pitch.
    Fielder(P::ePP_C)->State = S::CatcherCatch;
    const DBaseDefenseTimeInfo entry = Plan(P::ePP_C, B::Base2);
    EXPECT_TRUE(Thrown().CatcherStealThrow);
    // The arrival time is used directly as a duration, which holds as long as the match clock
    // stands at zero.
    const float pop = entry.GetReachTime(0);
    EXPECT_GE(pop, 1.85f);
    EXPECT_LE(pop, 2.15f);
}

TEST_F(ShippedThrowTimes, AnOutfielderThrowsHomeFromSeventyMetresOnOneHopInAboutThreeSeconds) {
    Place(Fielder(P::ePP_CF), {0, 0, 70});
    for (int seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(static_cast<uint32_t>(seed));
        Holds(P::ePP_CF);
        const DBaseDefenseTimeInfo entry = Plan(P::ePP_CF, B::BaseH);
        EXPECT_EQ(entry.Type, S::Throw);
        EXPECT_TRUE(entry.ThrowBound);
        EXPECT_TRUE(Thrown().throwBound);
        // Counted from the start of the throw rather than from the release, unlike the infielders'
        // flight above.
        const float total = entry.GetReachTime(0) - Thrown().Time;
        EXPECT_GE(total, 2.7f);
        EXPECT_LE(total, 3.5f);
    }
}

TEST_F(ShippedThrowTimes, AWeakArmFromDeepCentreGoesThroughTheCutOffMan) {
    DPlayer* centre = Fielder(P::ePP_CF);
    centre->GetActor()->actorAttrib.SetAttrib(A::Base_Throw_Speed_KPH, 0);
    // Called again because a changed attribute reaches the throw only through this set-up.
    centre->SetupDefenseThrow();
    Place(centre, {0, 0, 82});
    Own(B::Relay, P::ePP_SS);
    // This splits the 82 m into legs of 37 m and 45 m, both shorter than the 70 m an average arm
    // manages in the test above.
    Place(Fielder(P::ePP_SS), {0, 0, 45});
    Holds(P::ePP_CF);
    const DBaseDefenseTimeInfo entry = Plan(P::ePP_CF, B::BaseH);
    EXPECT_EQ(entry.Type, S::ThrowToRelay);
    EXPECT_EQ(entry.Target, Fielder(P::ePP_SS));
    // The relayed ball is home a little over four seconds after the throw starts.
    EXPECT_LE(entry.RelayExpectTime - entry.StartTime, 4.6f);
}

}  // namespace
}  // namespace expecttest
