/*
 * Fires 3000 random batted balls at a nine-man defence and checks that the share turned into outs
 * stays within bounds, overall and by kind of hit. SetUp loads the shipped tables and park, then
 * stands nine fielders with equal speeds at their default positions. Each ball is launched by the
 * physics, handed to the catch decision with OnHit, and the resulting catch info is judged as an
 * out or not. The decision object is shared by the whole run, so its result has to be read before
 * the next ball is hit.
 */
#include <algorithm>
#include <cmath>

#include "BuildPaths.h"
#include "app/AppTables.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/physics/LayerMask.h"
#include "foundation/AssetLoader.h"
#include "match/ball/BallPhysics.h"
#include "match/ball/BallPhysicsUtil.h"
#include "match/ball/StadiumCollision.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/fielders/DHitCatchManager.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Utility.h"
#include "match/situation/InfoContainer.h"
#include "tables/E_PLAYER_POSITION.h"
#include "tables/PlayerTypes.h"
#include "tests/support/BallLaunch.h"
#include "tests/support/World.h"

using namespace Zelt::Mechanism;
using P = E_PLAYER_POSITION;

namespace {

// Holds the defence and the launched ball. Content root, tables, layer masks and park come before
// the actors, because the fielders are placed and set up on top of them.
class ShippedCatchRate : public testsupport::WorldTest {
  protected:
    // Each test has a fresh world and fresh singletons, so the tables load per test.
    void SetUp() override {
        WorldTest::SetUp();
        engine::Resources::SetContentRoot(BASEBALL_CONTENT_DIR);
        AssetLoader::UnLoadResc();
        AppTables::Initialize();
        engine::LayerMask::Reload();
        StadiumCollision::Load();
        engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
        Instance::Initialize(false);
        Instance::INFO_CONTAINER()->SetStadiumTID(1);
        // Roles 1 to 9 are cast straight to positions, while GetDPlayer counts from zero: role 1
        // is defence player 0 and role 9 is player 8.
        for (int role = 1; role <= 9; ++role) {
            Actor* actor = Instance::CreateActor(true, role, nullptr, static_cast<P>(role), false,
                                                 PlayerPitcherHand::R_Over, nullptr, 0, role, role);
            Instance::SetupAI(actor);
            DPlayer* fielder = Instance::GetDPlayer(role - 1);
            fielder->SetPosition_Force(Utility::GetDefaultPosition(static_cast<P>(role), false));
            // The same numbers go to each fielder, so differences in the out rate come from where
            // the men stand and how the ball is hit, not from who plays where.
            fielder->Safe_Zone_Start_Speed = 2.5f;
            fielder->Safe_Zone_Speed = 6.5f;
            fielder->Tough_Zone_Start_Speed = 3;
            fielder->Tough_Zone_Speed = 7.5f;
            fielder->Dynamic_Zone_Start_Speed = 3.5f;
            fielder->Dynamic_Zone_Speed = 8;
            fielder->Full_Speed_Reach_Dist = 10;
            fielder->Tough_Zone_Chance = 30;
            fielder->Dynamic_Zone_Chance = 10;
            fielder->Linedrive_Chance = 40;
        }
        // Runs after the loop, when the nine fielders exist and have their positions and speeds.
        Instance::DEFENSE_MANAGER()->SetupDefensePlayer();
        ball = engine::GameObject::Create("Ball")->AddComponent<BallPhysics>();
    }
    void TearDown() override {
        Instance::Destroy();
        AppTables::Destroy();
        AssetLoader::UnLoadResc();
        WorldTest::TearDown();
        engine::LayerMask::Reload();
    }
    bool Launch(float speed, float elevation, float heading) {
        return testsupport::LaunchBall(ball, speed, elevation, heading);
    }
    // Box-Muller transform: two uniform draws give one normal value. The lower bound of 1e-6 keeps
    // the logarithm finite and limits the result to about 5.3 deviations from the mean. The draws
    // are separate declarators, so their order is fixed and a seed gives the same sequence.
    static float Normal(float mean, float sd) {
        float u1 = engine::Random::Range(1e-6f, 1.0f), u2 = engine::Random::Range(0.0f, 1.0f);
        return mean + sd * std::sqrt(-2 * std::log(u1)) * std::cos(2 * 3.14159265f * u2);
    }
    BallPhysics* ball = nullptr;
};

// Three thousand batted balls of a league's exit speeds and angles, sprayed over fair territory,
// fielded by fielders of average speed on the shipped park and alignment. A catch in flight is an
// out; a ground ball fielded by an infielder is an out when the throw (catch delay of the motion,
// 32 m/s) beats a 4.3 s batter-runner to first. Home runs are not balls in play.
TEST_F(ShippedCatchRate, RoutinePlaysAreOutsAndHardOnesRare) {
    // A fixed seed gives the same balls on each run, so the bounds at the end do not pass or fail
    // by luck.
    engine::Random::InitState(11);
    DHitCatchManager& decision = *Instance::DEFENSE_MANAGER()->HIT_CATCH_MANAGER();
    const engine::Vector3 first = Utility::GetBasePos(MBaseType::Base1);
    int inPlay = 0, outs = 0;
    int kinds[4] = {}, kindOuts[4] = {};  // ground, line, fly, pop-up
    for (int i = 0; i < 3000; ++i) {
        // Clamping moves outliers onto the limit instead of drawing again: a draw of 55 becomes a
        // ball hit at 52.
        float v = std::clamp(Normal(39, 6.5f), 15.0f, 52.0f);
        float e = std::clamp(Normal(12, 25), -45.0f, 75.0f);
        float h = engine::Random::Range(-42.0f, 42.0f);
        if (!Launch(v, e, h) || ball->GetOverFenseTime() > 0) continue;
        decision.OnHit(*ball);
        // The catch info is dereferenced just below, so a ball for which no decision was set up is
        // dropped first and counts in neither total.
        if (!decision.SetupDone) continue;
        const DHitCatchInfo& c = *decision.GetCatchInfo();
        // The kind follows from the launch angle alone, and a limit belongs to the higher kind:
        // 9.9 degrees is a ground ball, 10 a line drive, 25 a fly and 50 a pop-up.
        int kind = e < 10 ? 0 : e < 25 ? 1 : e < 50 ? 2 : 3;
        bool out = c.IsFly;
        if (!out && c.Player->isInfielder()) {
            float delay = c.MotionInfo ? c.MotionInfo->DelayTime : 0.5f;
            float toFirst = engine::Vector3::Distance(c.Position, first);
            // A first baseman within 6 m of the bag runs there at 6 m/s: fielded at 2.0 s and 3 m
            // away, the play takes 2.5 s. Otherwise he throws, with 0.1 s added: fielded at 2.0 s,
            // a 0.5 s delay and 32 m make 3.6 s, an out, while the same play fielded at 3.0 s
            // takes 4.6 s and is not.
            float play = c.Player->DefenseRole() == P::ePP_1B && toFirst < 6
                             ? c.Time + toFirst / 6.0f
                             : c.Time + delay + toFirst / 32.0f + 0.1f;
            out = play < 4.3f;
        }
        ++inPlay;
        ++kinds[kind];
        if (out) ++outs, ++kindOuts[kind];
    }
    // A kind with no balls rates 0 instead of dividing by zero, and so fails the lower bounds
    // below.
    auto rate = [](int made, int of) { return of ? made / static_cast<float>(of) : 0.0f; };
    RecordProperty("balls_in_play", inPlay);
    RecordProperty("out_rate_permille", static_cast<int>(1000 * rate(outs, inPlay)));
    // Guards the sample: if many launches or decisions dropped out, the rates below would describe
    // too few balls.
    EXPECT_GT(inPlay, 2500);
    EXPECT_NEAR(rate(outs, inPlay), 0.70f, 0.06f);
    EXPECT_GT(rate(kindOuts[0], kinds[0]), 0.6f);   // ground balls
    EXPECT_LT(rate(kindOuts[1], kinds[1]), 0.65f);  // line drives
    EXPECT_GT(rate(kindOuts[2], kinds[2]), 0.85f);  // fly balls
    EXPECT_GT(rate(kindOuts[3], kinds[3]), 0.9f);   // pop-ups
}

}  // namespace
