#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "match/ball/BallUtility.h"
#include "tests/support/BallWorld.h"

namespace {

using engine::Vector3;
using R = ObjectReportType;

class BallPath : public BallWorld {
  protected:
    // Steps the path to its end in steps of dt, collecting the reports.
    void Follow(BallPhysics* ball, float dt) {
        for (int i = 0; i < 10000 && ball->IsActive(); ++i) ball->UpdatePosition(dt);
    }
};

TEST_F(BallPath, AFlightOverGroundMeetsItAtTheClosedFormTime) {
    Ground();
    BallPhysics* ball = Ball();
    BallPhysicsConstantsTBL::Inst().AddData(0, 1.0f);  // no drag: the textbook parabola
    ASSERT_TRUE(Launch(ball, 30.0f, 30.0f));
    const BallBounceItem* s = ball->GetBallBounceItem(0);
    const float vy = 15.0f, vx = 30.0f * std::cos(30.0f * BallPhysicsUtil::cfRadian);
    const float t = (vy + std::sqrt(vy * vy + 2 * 9.81f * 0.98f)) / 9.81f;
    EXPECT_NEAR(s->GetImpactTime(), t, 1e-4f);
    EXPECT_NEAR(s->GetImpactPos().z, vx * t, 1e-3f);
    EXPECT_NEAR(s->GetImpactPos().y, 0.02f, 1e-4f);
    EXPECT_NEAR(s->GetMaxTime(), vy / 9.81f, 1e-5f);
    EXPECT_NEAR(s->GetMaxY(), 1.0f + vy * vy / (2 * 9.81f) + 1.0f, 1e-3f);
    EXPECT_FALSE(s->GetFenceCollision());
    // The next flight leaves the bounce point upward, toward the same heading.
    const BallBounceItem* next = ball->GetBallBounceItem(1);
    EXPECT_TRUE(next->IsUsed);
    EXPECT_EQ(next->GetStartPos(), s->GetImpactPos());
    EXPECT_FLOAT_EQ(next->GetStartTime(), s->GetEndTime());
    EXPECT_GT(next->GetLHDegree(), 0.0f);
    EXPECT_NEAR(next->GetLRDegree(), 0.0f, 1e-3f);
    EXPECT_LT(next->GetForce(), s->GetForce());
}

TEST_F(BallPath, DragShortensTheCarryAndDistanceAnswersMatchPositions) {
    Ground();
    BallPhysics* ball = Ball();
    ASSERT_TRUE(Launch(ball, 40.0f, 25.0f, 20.0f));
    const float carry = std::hypot(ball->GetImpactPosition(0).x, ball->GetImpactPosition(0).z);
    for (float d : {5.0f, 30.0f, 60.0f, carry - 1.0f}) {
        const float t = ball->GetZPosTime(d);
        const Vector3 p = ball->GetPosition(t);
        EXPECT_NEAR(std::hypot(p.x, p.z), d, 0.4f) << d;
    }
    EXPECT_EQ(ball->GetZPosTime(-1.0f), 0.0f);
    EXPECT_EQ(ball->GetZPosTime(10000.0f), 0.0f);
    const BallBounceItem* s = ball->GetBallBounceItem(0);
    EXPECT_FLOAT_EQ(s->GetZPosTime(carry + 50.0f), s->GetImpactTime());
    EXPECT_NEAR(ball->GetImpactPosition(0).x / ball->GetImpactPosition(0).z,
                std::tan(20.0f * BallPhysicsUtil::cfRadian), 1e-4f);
}

TEST_F(BallPath, DistanceAnswersOfARelaunchedBallAreThoseOfAFreshOne) {
    Ground();
    BallPhysics* reused = Ball();
    ASSERT_TRUE(Launch(reused, 40.0f, 25.0f, 20.0f));
    std::vector<float> distances;
    for (float d = 0.5f; d < 120.0f; d += 1.0f) distances.push_back(d);
    for (float d : distances) reused->GetZPosTime(d);  // the first path's answers are kept meanwhile
    ASSERT_TRUE(Launch(reused, 30.0f, 35.0f, -10.0f));
    BallPhysics* fresh = Ball();
    ASSERT_TRUE(Launch(fresh, 30.0f, 35.0f, -10.0f));
    for (int pass = 0; pass < 2; ++pass) {
        for (float d : distances) EXPECT_EQ(reused->GetZPosTime(d), fresh->GetZPosTime(d)) << d;
    }
}

TEST_F(BallPath, SamplingBeforeTheStartGivesZeroAndPastTheEndTheRestingPoint) {
    Ground();
    BallPhysics* ball = Ball();
    ASSERT_TRUE(Launch(ball, 35.0f, 20.0f));
    const Vector3 rest = ball->GetPosition(ball->GetLiveTime());
    EXPECT_EQ(ball->GetPosition(-0.5f), Vector3{});
    EXPECT_EQ(ball->GetPosition(ball->GetLiveTime() + 100.0f), rest);
    EXPECT_EQ(ball->GetPosition(NAN), Vector3{});
    EXPECT_NEAR(ball->GetPosition(0.0f).y, 1.0f, 1e-5f);
    // Bounces shrinking until one no longer rises, then a roll that lasts 1 / mass seconds.
    int flights = 0;
    while (flights < BallPhysics::kFlightCount && ball->GetBallBounceItem(flights)->IsUsed) ++flights;
    EXPECT_GE(flights, 4);
    const BallRollItem* roll = ball->GetBallRollItem(0);
    EXPECT_FLOAT_EQ(roll->GetStartTime(), ball->GetBallBounceItem(flights - 1)->GetEndTime());
    ASSERT_TRUE(roll->GetUseItem());
    EXPECT_NEAR(roll->GetImpactTime(), 1.0f / BallPhysicsUtil::cfBallMass, 1e-3f);
    EXPECT_FALSE(ball->GetBallRollItem(1)->GetUseItem());
    EXPECT_TRUE(ball->IsRoll(ball->GetLiveTime() - 0.1f));
    EXPECT_FALSE(ball->IsRoll(ball->GetLiveTime() + 0.1f));
}

// A position asked for again, at the same time, is the path's as it stands: a new launch, an
// emptied path or a shorter live time each give their own.
TEST_F(BallPath, APositionAskedAgainFollowsWhatThePathBecame) {
    Ground();
    BallPhysics* ball = Ball();
    ASSERT_TRUE(Launch(ball, 35.0f, 20.0f, 30.0f));
    const Vector3 first = ball->GetPosition(0.5f);
    EXPECT_EQ(ball->GetPosition(0.5f), first);
    // Its mirror image: the same live time, to the bit.
    ASSERT_TRUE(Launch(ball, 35.0f, 20.0f, -30.0f));
    EXPECT_EQ(ball->GetPosition(0.5f), ball->GetBallBounceItem(0)->CalcPosition(0.5f));
    EXPECT_NE(ball->GetPosition(0.5f), first);
    const float past = ball->GetLiveTime() + 1.0f;
    const Vector3 rest = ball->GetPosition(past);
    ball->SetLiveTime(0.5f);
    EXPECT_EQ(ball->GetPosition(past), ball->GetPosition(0.5f));
    EXPECT_NE(ball->GetPosition(past), rest);
    ball->Initialize();
    EXPECT_EQ(ball->GetPosition(0.5f), Vector3{});
}

TEST_F(BallPath, TheSamePathWhateverTheStepLength) {
    Ground();
    BallPhysics* ball = Ball();
    for (float dt : {0.02f, 1.0f / 60.0f, 0.05f}) {
        ASSERT_TRUE(Launch(ball, 38.0f, 18.0f));
        reports.clear();
        Follow(ball, dt);
        EXPECT_EQ(ball->transform()->position(), ball->GetPosition(ball->GetLiveTime())) << dt;
        ASSERT_EQ(reports.size(), 3u) << dt;
        EXPECT_EQ(reports[0], R::BallInfieldFlyJudgeTiming);  // the apex comes before the landing
        EXPECT_EQ(reports[1], R::BallImpact);
        EXPECT_EQ(reports[2], R::BallEnd);
    }
}

// Headless, steps that owe places leave the object where it was; settling puts it where they
// reached. A relaunch or a clearing settles what the old path owes first, and a drawn ball or one
// under a parent is placed by every step.
TEST_F(BallPath, OwedPlacesSettleWhereTheStepsLeftTheBall) {
    Ground();
    BallPhysics* ball = Ball();
    engine::Transform* object = ball->transform();
    ball->OwePlaces(true);
    ASSERT_TRUE(Launch(ball, 38.0f, 18.0f));
    const Vector3 before = object->position();
    for (int i = 0; i < 20; ++i) ball->UpdatePosition(0.02f);
    EXPECT_EQ(object->position(), before);
    ball->SettlePlace();
    EXPECT_EQ(object->position(), ball->GetPosition(ball->GetActionTime()));
    const auto stepThen = [&](const std::function<void()>& change) {
        for (int i = 0; i < 5; ++i) ball->UpdatePosition(0.02f);
        const Vector3 reached = ball->GetPosition(ball->GetActionTime());
        change();
        EXPECT_EQ(object->position(), reached);
    };
    stepThen([&] {
        ball->AddForce(BallPhysicsUtil::RevertForce(30.0f * BallPhysicsUtil::cfBallMass), false, false);
    });
    stepThen([&] { ball->Initialize(); });
    ASSERT_TRUE(Launch(ball, 30.0f, 40.0f, 20.0f));
    Follow(ball, 0.02f);
    ball->SettlePlace();
    EXPECT_EQ(object->position(), ball->GetPosition(ball->GetLiveTime()));
    for (bool drawn : {true, false}) {
        engine::Screen::SetFramesDrawn(drawn);
        if (!drawn) object->SetParent(engine::GameObject::Create("Holder")->transform());
        ASSERT_TRUE(Launch(ball, 38.0f, 18.0f));
        ball->UpdatePosition(0.02f);
        EXPECT_EQ(object->position(), ball->GetPosition(ball->GetActionTime())) << drawn;
    }
}

// Quiet steps taken at once leave a headless root ball as its steps one at a time would: the same
// clocks to the bit, the same place owed, and each report in the same step, which is never taken
// with them. Paths with landings and rolls, a late apex, a ball dead from its first flight's end
// and one dead once a bounce has taken it over the low fence.
TEST_F(BallPath, QuietStepsTakenAtOnceAreTheStepsOneAtATime) {
    Ground();
    WallAt(60.0f, 0.6f);
    CheckerAt(60.5f, 0.6f);
    struct Case {
        const char* what;
        float speed, elevation, heading;
    } const cases[] = {{"a grounder", 25.0f, 8.0f, 10.0f},
                       {"a high fly", 20.0f, 70.0f, -20.0f},
                       {"over the fence", 46.9f, 30.0f, 0.0f},
                       {"over the fence on a bounce", 32.5f, 10.0f, 0.0f}};
    constexpr float kStep = 0.02f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BallPhysics* one = Ball();
        BallPhysics* run = Ball();
        std::vector<R> runReports;
        run->SetReportFunction([&](R type) { runReports.push_back(type); });
        for (BallPhysics* ball : {one, run}) {
            ball->OwePlaces(true);
            ASSERT_TRUE(Launch(ball, c.speed, c.elevation, c.heading));
        }
        reports.clear();
        // The one-at-a-time ball after each step: reports so far, clocks, place reached.
        struct After {
            size_t reports;
            float action, alive;
            Vector3 place;
        };
        std::vector<After> after{{0, 0.0f, 0.0f, one->GetPosition(0.0f)}};
        while (one->IsActive() && after.size() < 5000) {
            one->UpdatePosition(kStep);
            after.push_back({reports.size(), one->GetActionTime(), one->GetCurAliveTime(),
                             one->GetPosition(one->GetActionTime())});
        }
        size_t at = 0, calls = 0;
        while (run->IsActive() && at + 1 < after.size()) {
            const int quiet = run->QuietSteps(100000, kStep);
            ASSERT_LT(at + quiet, after.size());
            EXPECT_EQ(after[at + quiet].reports, after[at].reports)
                << "a report among the quiet steps at " << at;
            run->TakeQuietSteps(quiet, kStep);
            at += quiet;
            EXPECT_EQ(run->GetActionTime(), after[at].action) << at;
            EXPECT_EQ(run->GetCurAliveTime(), after[at].alive) << at;
            if (quiet > 0) {
                ASSERT_TRUE(run->OwesPlace());
                run->SettlePlace();
                EXPECT_EQ(run->transform()->position(), after[at].place) << at;
            }
            run->UpdatePosition(kStep);
            ++at;
            ++calls;
            EXPECT_EQ(runReports.size(), after[at].reports) << at;
        }
        EXPECT_FALSE(run->IsActive());
        EXPECT_EQ(at + 1, after.size());
        EXPECT_EQ(runReports, reports);
        EXPECT_LT(calls * 4, after.size()) << "most steps are quiet";
        EXPECT_EQ(run->QuietSteps(7, kStep), 7) << "without a path a step only keeps the time";
    }
}

// The step whose action time lands exactly on a mark reports: on the first landing, at or past
// it; on the path's end, only past it.
TEST_F(BallPath, AQuietRunEndsBeforeTheStepThatLandsOnAMark) {
    Ground();
    constexpr float kStep = 0.02f;
    BallPhysics* ball = Ball();
    ball->OwePlaces(true);
    // From where the next step lands on `mark`, and from the last time whose step falls short.
    auto landingOn = [](float mark) {
        float from = mark - kStep;
        while (from + kStep < mark) from = std::nextafter(from, mark);
        while (from + kStep > mark) from = std::nextafter(from, 0.0f);
        return from;
    };
    auto shortOf = [](float mark) {
        float from = mark - kStep;
        while (!(from + kStep < mark)) from = std::nextafter(from, 0.0f);
        return from;
    };
    ASSERT_TRUE(Launch(ball, 35.0f, 20.0f));
    ball->m_bInfieldFlyJudge = true;  // no apex report in the way: it comes first
    // The whole path made: near the end of the flights made a step makes the next one.
    const float live = ball->GetLiveTime();
    const float landing = ball->GetBallBounceItem(0)->GetEndTime();
    ASSERT_EQ(landingOn(landing) + kStep, landing);
    ball->SetActionTime(landingOn(landing));
    EXPECT_EQ(ball->QuietSteps(5, kStep), 0);
    ball->SetActionTime(shortOf(landing));
    EXPECT_EQ(ball->QuietSteps(5, kStep), 1);
    reports.clear();
    ball->UpdatePosition(kStep);
    ball->UpdatePosition(kStep);
    EXPECT_EQ(reports, std::vector<R>{R::BallImpact}) << "the second step lands";
    // At the end of the whole path: the step landing on it is still on the path.
    ASSERT_EQ(landingOn(live) + kStep, live);
    ball->SetActionTime(landingOn(live));
    EXPECT_EQ(ball->QuietSteps(5, kStep), 1);
    // A ball placed by its steps takes none at once.
    ball->SetActionTime(0.1f);
    ASSERT_GT(ball->QuietSteps(5, kStep), 0);
    engine::Screen::SetFramesDrawn(true);
    EXPECT_EQ(ball->QuietSteps(5, kStep), 0);
    engine::Screen::SetFramesDrawn(false);
    ball->transform()->SetParent(engine::GameObject::Create("Holder")->transform());
    EXPECT_EQ(ball->QuietSteps(5, kStep), 0);
}

TEST_F(BallPath, ABallOnTheGroundThatDoesNotRiseRollsAtOnce) {
    Ground();
    BallPhysics* ball = Ball();
    ASSERT_TRUE(Launch(ball, 20.0f, 0.0f, 0.0f, {0, 0.025f, 0}));
    EXPECT_FALSE(ball->GetBallBounceItem(0)->IsUsed);
    const BallRollItem* roll = ball->GetBallRollItem(0);
    ASSERT_TRUE(roll->GetUseItem());
    EXPECT_NEAR(roll->GetForce(), 20.0f * BallPhysicsUtil::cfBallMass * 0.9f, 1e-4f);
    ball->UpdatePosition(0.02f);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], R::BallImpact);
    EXPECT_EQ(reports[1], R::BallInfieldFlyJudgeTiming);
}

// A level launch under 3 cm (in whole centimetres) rolls at once, from 3 cm it flies; a start height
// from a broken peer, far past what an int holds, is taken like any other (the sanitizer build
// stopped on its conversion).
TEST_F(BallPath, ALevelLaunchRollsUnderThreeCentimetresAndAnyHeightIsTaken) {
    Ground();
    const struct {
        float y;
        bool flies;
    } cases[] = {{0.0f, false}, {0.029f, false}, {0.031f, true}, {1.0f, true}};
    for (const auto& c : cases) {
        BallPhysics* ball = Ball();
        Launch(ball, 20.0f, 0.0f, 0.0f, {0, c.y, 0});
        EXPECT_EQ(ball->GetBallBounceItem(0)->IsUsed, c.flies) << c.y;
    }
    engine::LogCapture quiet;
    for (float y : {2.7e25f, -2.7e25f}) Launch(Ball(), 20.0f, 0.0f, 0.0f, {0, y, 0});
}

TEST_F(BallPath, ALaunchThatCanNeverSucceedEndsWithALoggedLine) {
    Ground();
    BallPhysics* ball = Ball();
    ball->Initialize();
    ball->SetStartPos({0, 0.01f, 0});
    ball->SetMass(BallPhysicsUtil::cfBallMass);
    ball->SetLHDegree(10.0f);
    engine::LogCapture log;
    EXPECT_FALSE(ball->AddForceRetrying(0.0f, true, false));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "launch failed at every elevation"));
    // Each elevation's failure is a debug line: only the end of the retries is an error, so a
    // launch that succeeds after a retry leaves a net client's stderr empty.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, " AddForce Error!! fLHDegree = 10"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "AddForce"));
    EXPECT_FALSE(ball->IsActive());
    EXPECT_EQ(ball->transform()->position(), (Vector3{0, 0.01f, 0}));
    ball->UpdatePosition(0.02f);
    EXPECT_TRUE(reports.empty());
    // A launch that fails once succeeds one degree steeper.
    ball->Initialize();
    ball->SetMass(BallPhysicsUtil::cfBallMass);
    ball->SetStartPos({0, 1, 0});
    ball->SetLHDegree(-95.0f);
    EXPECT_TRUE(ball->AddForceRetrying(GameForce(30.0f), false, false));
}

TEST_F(BallPath, AWallReflectsTheFlightAndMarksTheContact) {
    Ground();
    WallAt(60.0f, 20.0f);
    BallPhysics* ball = Ball();
    ASSERT_TRUE(Launch(ball, 40.0f, 20.0f));
    const BallBounceItem* s = ball->GetBallBounceItem(0);
    ASSERT_TRUE(s->GetFenceCollision());
    EXPECT_EQ(s->GetImapctMeshAttribute(), MeshAttribute::FS_Fence);
    EXPECT_NEAR(s->GetRealPickImpactPos().z, 60.0f, 1e-3f);
    EXPECT_NEAR(s->GetImpactPos().z, 60.0f, 0.1f);  // placed by the distance table, to its resolution
    EXPECT_NEAR(std::fabs(s->GetImpactLRDegree()), 180.0f, 1e-2f);
    EXPECT_NEAR(ball->GetFenceImpactTime(), s->GetEndTime(), 1e-5f);
    EXPECT_FLOAT_EQ(ball->GetFenceImpactForce(), s->GetForce());
    EXPECT_TRUE(ball->GetBallBounceItem(1)->AfterFence);
    EXPECT_TRUE(ball->CheckFenseImpact());
    EXPECT_TRUE(ball->CheckFenseImpact(ball->GetBallBounceItem(1)->GetStartTime() + 0.01f));
    EXPECT_FALSE(ball->CheckFenseImpact(0.1f));
    Vector3 pos;
    int index;
    ASSERT_TRUE(ball->IsCollision(pos, index));
    EXPECT_EQ(index, 0);
    EXPECT_LT(ball->GetPosition(ball->GetLiveTime()).z, 60.0f);
}

TEST_F(BallPath, ARollIntoTheFenceComesOffAlongItsNormal) {
    Ground();
    WallAt(30.0f, 3.0f, MeshAttribute::FS_Fence);
    BallPhysics* ball = Ball();
    ASSERT_TRUE(Launch(ball, 25.0f, 0.0f, 30.0f, {0, 0.025f, 0}));
    const BallRollItem* first = ball->GetBallRollItem(0);
    ASSERT_TRUE(first->GetCollision());
    EXPECT_NEAR(first->GetImpactPos().z, 30.0f, 1e-3f);
    // Pure reflection would leave at 150 degrees; the fence sends it back at about 170.
    EXPECT_GT(std::fabs(first->GetImpactLRDegree()), 160.0f);
    const BallRollItem* second = ball->GetBallRollItem(1);
    ASSERT_TRUE(second->GetUseItem());
    EXPECT_NEAR(second->GetForce(), first->GetImpactForce() * BallPhysicsUtil::cfRollingFence, 1e-5f);
    EXPECT_FLOAT_EQ(ball->GetFenceImpactTime(), first->GetEndTime());
}

TEST_F(BallPath, ANetReflectsARollPurely) {
    WallAt(30.0f, 3.0f, MeshAttribute::WB_Web);
    BallPhysics* ball = Ball();
    ASSERT_TRUE(Launch(ball, 25.0f, 0.0f, 30.0f, {0, 0.025f, 0}));
    EXPECT_NEAR(ball->GetBallRollItem(0)->GetImpactLRDegree(), 150.0f, 1e-2f);
}

TEST_F(BallPath, AnObjectWithoutAttributeDoesNotStopARoll) {
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    bare->SetLayer(13);
    bare->transform()->SetPosition({0, 1, 20});
    bare->AddComponent<engine::BoxCollider>()->SetSize({50, 2, 1});
    BallPhysics* ball = Ball();
    ASSERT_TRUE(Launch(ball, 25.0f, 0.0f, 0.0f, {0, 0.025f, 0}));
    EXPECT_FALSE(ball->GetBallRollItem(0)->GetCollision());
    EXPECT_NEAR(ball->GetBallRollItem(0)->GetImpactTime(), 1.0f / BallPhysicsUtil::cfBallMass, 1e-3f);
}

TEST_F(BallPath, OverTheFenceTheBallIsDeadOneStepBeforeItEnds) {
    Ground();
    WallAt(100.0f, 3.5f);
    CheckerAt(100.5f, 3.5f);
    BallPhysics* ball = Ball();
    ASSERT_TRUE(Launch(ball, 46.9f, 30.0f));
    int index;
    ASSERT_TRUE(ball->IsOverFence(index));
    EXPECT_EQ(index, 0);
    const float crossing = ball->GetOverFenseTime();
    EXPECT_GT(crossing, 0.0f);
    EXPECT_LT(crossing, ball->GetBallBounceItem(0)->GetEndTime());
    EXPECT_GT(ball->GetBallBounceItem(0)->GetHomeRunPos().y, 3.5f);
    EXPECT_FALSE(Zelt::BallUtility::CheckFoulBall(ball, -1));
    std::vector<float> times;
    ball->SetReportFunction([&](R type) {
        reports.push_back(type);
        times.push_back(ball->GetActionTime());
    });
    Follow(ball, 0.02f);
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports[reports.size() - 2], R::BallDead);
    EXPECT_EQ(reports.back(), R::BallEnd);
    EXPECT_GT(times.back(), times[times.size() - 2]);
    EXPECT_EQ(std::count(reports.begin(), reports.end(), R::BallDead), 1);
}

// What follows a path over the fence; the ball is dead on the next path only when that path says so.
enum class AfterHomeRun { SameLaunch, ShortLaunch, Initialize, FailedLaunch };

class BallDeadLine : public BallPath, public ::testing::WithParamInterface<AfterHomeRun> {};

TEST_P(BallDeadLine, ComesFromTheSegmentsOfTheLatestLaunch) {
    Ground();
    WallAt(100.0f, 3.5f);
    CheckerAt(100.5f, 3.5f);
    BallPhysics* ball = Ball();
    std::vector<float> deadAt;
    ball->SetReportFunction([&](R type) {
        if (type == R::BallDead) deadAt.push_back(ball->GetActionTime());
    });
    ASSERT_TRUE(Launch(ball, 46.9f, 30.0f));
    Follow(ball, 0.02f);
    ASSERT_EQ(deadAt.size(), 1u);
    const float first = deadAt[0];
    deadAt.clear();
    bool deadExpected = false;
    switch (GetParam()) {
        case AfterHomeRun::SameLaunch:
            ASSERT_TRUE(Launch(ball, 46.9f, 30.0f));
            deadExpected = true;
            break;
        case AfterHomeRun::ShortLaunch:
            ASSERT_TRUE(Launch(ball, 20.0f, 30.0f));
            break;
        case AfterHomeRun::Initialize:
            ball->Initialize();
            ball->m_bActive = true;
            ball->SetActionTime(first);
            break;
        case AfterHomeRun::FailedLaunch:
            ASSERT_TRUE(Launch(ball, 46.9f, 30.0f));
            ball->SetStartPos({0, 0.01f, 0});
            ball->SetLHDegree(10.0f);
            ASSERT_FALSE(ball->AddForce(0.0f, true, false));
            ASSERT_TRUE(ball->IsActive());
            ball->SetActionTime(first);
            break;
    }
    Follow(ball, 0.02f);
    if (deadExpected) {
        ASSERT_EQ(deadAt.size(), 1u);
        EXPECT_EQ(deadAt[0], first);
    } else {
        EXPECT_TRUE(deadAt.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Events, BallDeadLine,
                         ::testing::Values(AfterHomeRun::SameLaunch, AfterHomeRun::ShortLaunch,
                                           AfterHomeRun::Initialize, AfterHomeRun::FailedLaunch));

TEST_F(BallPath, ABallOffTheWallTopOverTheCheckerIsOverFromItsFirstFlight) {
    Ground();
    // A cement-topped wall whose top the ball meets, with the checker just beyond.
    WallAt(100.0f, 3.2f, MeshAttribute::FS_Fence);
    engine::GameObject* cap = Surface("Cap", 13, MeshAttribute::HD_Cement);
    cap->transform()->SetPosition({0, 3.35f, 100.25f});
    cap->AddComponent<engine::BoxCollider>()->SetSize({200, 0.3f, 0.5f});
    CheckerAt(100.55f, 3.5f);
    BallPhysics* ball = Ball();
    bool found = false;
    for (float v = 40.0f; v < 48.0f && !found; v += 0.05f) {
        ASSERT_TRUE(Launch(ball, v, 28.0f));
        const BallBounceItem* s = ball->GetBallBounceItem(0);
        found = s->GetImapctMeshAttribute() == MeshAttribute::HD_Cement &&
                ball->GetBallBounceItem(1)->IsOverFence();
    }
    ASSERT_TRUE(found);
    EXPECT_TRUE(ball->GetBallBounceItem(0)->IsOverFence());
    EXPECT_FLOAT_EQ(ball->GetOverFenseTime(), ball->GetBallBounceItem(1)->GetOverFenceTime());
}

TEST_F(BallPath, AFoulFlyCarriesNoOverTheFenceMark) {
    Ground();
    // A checker across the line of a foul fly, beyond its first landing: its bounce crosses it.
    engine::GameObject* checker = Surface("Checker", 12, MeshAttribute::HR_HomerunChecker);
    checker->transform()->SetPosition({70 * std::sin(1.0472f), 30, 70 * std::cos(1.0472f)});
    checker->transform()->SetEulerAngles({0, 60, 0});
    checker->AddComponent<engine::BoxCollider>()->SetSize({200, 60, 0.1f});
    BallPhysics* ball = Ball();
    ASSERT_TRUE(Launch(ball, 30.0f, 30.0f, 60.0f));
    ASSERT_LT(std::hypot(ball->GetImpactPosition(0).x, ball->GetImpactPosition(0).z), 70.0f);
    ASSERT_GT(std::hypot(ball->GetImpactPosition(1).x, ball->GetImpactPosition(1).z), 70.0f);
    int index;
    EXPECT_TRUE(Zelt::BallUtility::CheckFoulBall(ball, -1));
    EXPECT_FALSE(ball->IsOverFence(index));
    EXPECT_EQ(index, -1);
}

TEST_F(BallPath, TheMoundBouncesWithoutAWallMark) {
    Ground();
    engine::GameObject* mound = Surface("Mound", 10, MeshAttribute::MD_Mound);
    mound->transform()->SetPosition({0, 0.125f, 18.44f});
    mound->AddComponent<engine::BoxCollider>()->SetSize({5, 0.25f, 5});
    BallPhysics* ball = Ball();
    ASSERT_TRUE(Launch(ball, 30.0f, 3.0f, 0.0f, {0, 1.0f, 0}));
    const BallBounceItem* s = ball->GetBallBounceItem(0);
    EXPECT_EQ(s->GetImapctMeshAttribute(), MeshAttribute::MD_Mound);
    EXPECT_FALSE(s->GetFenceCollision());
    EXPECT_NEAR(s->GetRealPickImpactPos().y, 0.25f, 1e-3f);
    EXPECT_FALSE(ball->GetBallBounceItem(1)->AfterFence);
    // A throw passes over the mound to the ground.
    ASSERT_TRUE(Launch(ball, 30.0f, 3.0f, 0.0f, {0, 1.0f, 0}, true));
    EXPECT_NE(ball->GetBallBounceItem(0)->GetImapctMeshAttribute(), MeshAttribute::MD_Mound);
}

TEST_F(BallPath, OfTheFloorOnlyTheMoundStopsABattedBall) {
    Ground();
    BallPhysics* clear = Ball();
    ASSERT_TRUE(Launch(clear, 25.0f, 15.0f));
    const BallBounceItem first = *clear->GetBallBounceItem(0);
    // A raised piece of floor across the landing: the ball lands through it as on open ground,
    // unless it is the mound.
    engine::GameObject* step = Surface("Step", 10, MeshAttribute::NN_Normal);
    step->transform()->SetPosition(first.GetImpactPos() + Vector3{0, 0.1f, 0});
    step->AddComponent<engine::BoxCollider>()->SetSize({4, 0.25f, 4});
    engine::Physics::SyncTransforms();
    BallPhysics* ball = Ball();
    ASSERT_TRUE(Launch(ball, 25.0f, 15.0f));
    EXPECT_EQ(ball->GetBallBounceItem(0)->GetImpactTime(), first.GetImpactTime());
    EXPECT_EQ(ball->GetBallBounceItem(0)->GetImpactPos(), first.GetImpactPos());
    step->GetComponent<Attribute>()->m_MeshAttrib = MeshAttribute::MD_Mound;
    ball = Ball();
    ASSERT_TRUE(Launch(ball, 25.0f, 15.0f));
    EXPECT_EQ(ball->GetBallBounceItem(0)->GetImapctMeshAttribute(), MeshAttribute::MD_Mound);
    EXPECT_LT(ball->GetBallBounceItem(0)->GetImpactTime(), first.GetImpactTime());
}

TEST_F(BallPath, AThrowFallsWithHalfGravityAndSlowsLinearly) {
    BallPhysics* ball = Ball();
    ASSERT_TRUE(Launch(ball, 30.0f, 0.0f, 0.0f, {0, 1.5f, 0}, true));
    const BallBounceItem* s = ball->GetBallBounceItem(0);
    EXPECT_FLOAT_EQ(s->m_fGravity, BallPhysicsUtil::cfGravity_ThrowBall);
    const float t = std::sqrt(2.0f * 1.48f / 4.905f);
    EXPECT_NEAR(s->GetImpactTime(), t, 1e-4f);
    EXPECT_NEAR(s->GetImpactPos().z, (30.0f + (30.0f - 6.0f * t)) / 2.0f * t, 1e-3f);
    EXPECT_FLOAT_EQ(ball->GetBallBounceItem(1)->m_fGravity, BallPhysicsUtil::cfGravity);
}

TEST_F(BallPath, AFirstLandingOnTheFoulLineIsFoul) {
    Ground();
    BallPhysics* ball = Ball();
    ASSERT_TRUE(Launch(ball, 30.0f, 30.0f, 45.0f));
    const Vector3 p = ball->GetImpactPosition(0);
    EXPECT_NEAR(p.x, p.z, 1e-3f);
    EXPECT_EQ(Zelt::BallUtility::CheckFoulBall(ball, 0), !(p.z > std::fabs(p.x)));
    ASSERT_TRUE(Launch(ball, 30.0f, 30.0f, 44.0f));
    EXPECT_FALSE(Zelt::BallUtility::CheckFoulBall(ball, 0));
    ASSERT_TRUE(Launch(ball, 30.0f, 30.0f, 135.0f));
    EXPECT_TRUE(Zelt::BallUtility::CheckFoulBall(ball, -1));
    engine::LogCapture log;
    EXPECT_FALSE(Zelt::BallUtility::CheckFoulBall(nullptr, -1));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[BALL] ball is't exist!"));
}

TEST_F(BallPath, AGrounderIsJudgedWhereItPassesFirstBaseDistance) {
    Ground();
    BallPhysics* ball = Ball();
    // Rolling along the first-base line, then turning foul is not modelled: a straight roll just
    // inside the line stays fair at first-base distance.
    ASSERT_TRUE(Launch(ball, 25.0f, 0.0f, 44.0f, {0, 0.025f, 0}));
    EXPECT_FALSE(ball->IsBounce(ball->GetZPosTime(27.22f)));
    EXPECT_FALSE(Zelt::BallUtility::CheckFoulBall(ball, -1));
    ASSERT_TRUE(Launch(ball, 25.0f, 0.0f, 46.0f, {0, 0.025f, 0}));
    EXPECT_TRUE(Zelt::BallUtility::CheckFoulBall(ball, -1));
}

TEST_F(BallPath, TheSliceBendsTheFirstFlightAwayFromTheCentreLine) {
    Ground();
    BallPhysics* ball = Ball();
    ASSERT_TRUE(Launch(ball, 40.0f, 25.0f, 20.0f));
    const float straight = BallPhysicsUtil::XZNormalAngle({}, ball->GetImpactPosition(0));
    ball->Initialize();
    ball->SetStartPos({0, 1, 0});
    ball->SetMass(BallPhysicsUtil::cfBallMass);
    ball->SetLHDegree(25.0f);
    ball->SetLRDegree(20.0f);
    ball->SetRotation(BallPhysicsUtil::Yaw(20.0f));
    ball->SetSlice(true, 10.0f, 0.5f);
    ASSERT_TRUE(ball->AddForce(GameForce(40.0f), false, false));
    const BallBounceItem* s = ball->GetBallBounceItem(0);
    EXPECT_GT(BallPhysicsUtil::XZNormalAngle({}, s->GetImpactPos()), straight + 1.0f);
    // Before the slice point it flies straight.
    const Vector3 early = s->CalcPosition(s->GetImpactTime() * 0.4f);
    EXPECT_NEAR(BallPhysicsUtil::XZNormalAngle({0, 0, 0}, early), 20.0f, 1e-3f);
}

// The turn of a heading is the turn about up, to the bit, whatever the angle.
TEST(BallYaw, IsTheTurnAboutUpToTheBit) {
    for (float degrees :
         {0.0f, -0.0f, 1e-30f, 20.0f, -20.0f, 90.0f, 179.9f, 180.0f, -180.0f, 360.0f, 1e6f, INFINITY, NAN}) {
        const engine::Quaternion a = BallPhysicsUtil::Yaw(degrees);
        const engine::Quaternion b = engine::Quaternion::AngleAxis(degrees, Vector3::up());
        for (auto part :
             {&engine::Quaternion::x, &engine::Quaternion::y, &engine::Quaternion::z, &engine::Quaternion::w})
            EXPECT_EQ(std::bit_cast<uint32_t>(a.*part), std::bit_cast<uint32_t>(b.*part)) << degrees;
    }
}

// Weighing skips a fielder on the latest time of a roll: no distance may give a later one, the
// distances at and just past the stop included, nor a roll that speeds up or starts backwards.
TEST(BallRollLatestTime, NoDistanceGivesALaterTime) {
    struct Case {
        float velocity, acceleration, start;
    };
    for (const Case c : {Case{12.0f, -3.5f, 1.25f}, Case{0.3f, -7.0f, 4.0f}, Case{33.3f, -0.4f, 0.0f},
                         Case{0.0f, -2.0f, 2.0f}, Case{-1.5f, -2.0f, 0.5f}, Case{1e-4f, -9.8f, 7.1f}}) {
        BallRollItem roll;
        roll.m_fVelocity = c.velocity;
        roll.m_fAcceleration = c.acceleration;
        roll.m_fStartTime = c.start;
        const float latest = roll.LatestZPosTime();
        ASSERT_TRUE(std::isfinite(latest)) << c.velocity;
        const float stop = c.velocity * c.velocity / (-2.0f * c.acceleration);
        std::vector<float> distances = {0.0f, stop, std::nextafter(stop, 0.0f), std::nextafter(stop, 1e9f)};
        for (int i = 1; i < 4000; ++i) distances.push_back(stop * i / 3999.0f);
        for (float z = std::max(stop, 1e-30f); z > 1e-30f && distances.size() < 4100; z *= 0.5f)
            distances.push_back(stop - z);
        for (float z : distances) {
            const float t = roll.CalcZPosTime(z);
            if (std::isnan(t)) continue;
            EXPECT_LE(t, latest) << c.velocity << " " << c.acceleration << " " << z;
        }
    }
    BallRollItem speeding;
    speeding.m_fVelocity = 2.0f;
    speeding.m_fAcceleration = 1.0f;
    EXPECT_EQ(speeding.LatestZPosTime(), INFINITY);
    speeding.m_fAcceleration = 0.0f;
    EXPECT_EQ(speeding.LatestZPosTime(), INFINITY);
}

TEST_F(BallPath, HeightQueriesOfAFlight) {
    Ground();
    BallPhysics* ball = Ball();
    ASSERT_TRUE(Launch(ball, 30.0f, 45.0f));
    const BallBounceItem* s = ball->GetBallBounceItem(0);
    float t1, t2;
    ASSERT_TRUE(s->GetYPosTime(1.0f, 2.0f, t1, t2));
    EXPECT_NEAR(s->CalcPosition(t1).y, 2.0f, 1e-3f);
    EXPECT_NEAR(s->CalcPosition(t2).y, 2.0f, 1e-3f);
    float s1, s2;
    ASSERT_TRUE(s->GetYPosTime(2.0f, s1, s2));
    EXPECT_NEAR(s1, t1, 0.05f);
    EXPECT_NEAR(s2, t2, 0.05f);
    ASSERT_TRUE(s->GetYPosTime(1.0f, 500.0f, t1, t2));
    EXPECT_FLOAT_EQ(t1, s->GetEndTime());
    float a1, b1, a2, b2;
    ASSERT_TRUE(s->GetCatchableRange(2.0f, a1, b1, a2, b2));
    EXPECT_EQ(a1, 0.0f);
    EXPECT_NEAR(b1, t1 == s->GetEndTime() ? b1 : b1, 1e-6f);
    EXPECT_FLOAT_EQ(b2, s->GetImpactTime());
    float ty;
    EXPECT_NEAR(ball->GetYPos(0, 0.02f, ty).y, 0.02f, 1e-3f);
    // Past the apex the height stays at or above the contact's, even past the contact time.
    EXPECT_GE(s->CalcPosition(s->GetImpactTime() + 1.0f).y, s->GetImpactPos().y);
}

}  // namespace

namespace {

// Bounces that gain speed (constants no table now accepts, set here directly) never reach an end:
// each segment's distance table stays bounded and the launch comes back.
TEST_F(BallPath, BouncesThatGainSpeedStillEndWithBoundedTables) {
    Ground();
    BallPhysics* ball = Ball();
    BallPhysicsConstantsTBL::Inst().AddData(static_cast<int>(BallPhysicsConstantsType::BallBounce_Min_Power),
                                            10.0f);
    BallPhysicsConstantsTBL::Inst().AddData(static_cast<int>(BallPhysicsConstantsType::BallBounce_Max_Power),
                                            1e20f);
    Launch(ball, 40.0f, 30.0f);
    for (int i = 0; const BallBounceItem* s = ball->GetBallBounceItem(i); ++i)
        EXPECT_LE(s->ZPosList().size(), 512u) << i;
}

struct TableCase {
    float speed, elevation, heading;
    bool throwBall;
};

// A segment's distance table, whenever it is first asked for, is its flight sampled every tenth of
// a second up to its ground contact, a wall met earlier notwithstanding; heading straight, the
// flight is nowhere before its end as far out as at it.
TEST_F(BallPath, EveryDistanceTableIsItsFlightSampledUpToTheGroundContact) {
    Ground();
    WallAt(50.0f, 4.0f);
    BallPhysics* ball = Ball();
    for (const TableCase& c :
         {TableCase{40, 30, 0, false}, TableCase{45, 25, 20, false}, TableCase{25, -5, -30, false},
          TableCase{30, 60, 10, false}, TableCase{20, 15, 5, false}, TableCase{30, 5, 15, true},
          TableCase{35, 0, -40, true}}) {
        ASSERT_TRUE(Launch(ball, c.speed, c.elevation, c.heading, {0, 1, 0}, c.throwBall));
        for (int i = 0; i < BallPhysics::kFlightCount; ++i) {
            const BallBounceItem& S = *ball->GetBallBounceItem(i);
            if (!S.IsUsed) continue;
            const Vector3 from = S.GetStartPos();
            auto distance = [&](float time) {
                const Vector3 p = S.CalcPosition(time);
                return Vector3::Distance({from.x, 0, from.z}, {p.x, 0, p.z});
            };
            const std::vector<float>& times = S.ZPosTimeList();
            const std::vector<float>& distances = S.ZPosList();
            ASSERT_EQ(times.size(), distances.size()) << c.speed << " " << i;
            ASSERT_GE(times.size(), 2u);
            const size_t last = times.size() - 1;
            EXPECT_EQ(times[last], S.m_fGroundImpactTime);
            EXPECT_EQ(distances[last], distance(S.m_fGroundImpactTime));
            const engine::Quaternion q = S.GetRotate();
            for (size_t k = 0; k < last; ++k) {
                EXPECT_EQ(times[k], static_cast<float>(k) * 0.1f);
                EXPECT_EQ(std::bit_cast<uint32_t>(distances[k]), std::bit_cast<uint32_t>(distance(times[k])));
                if (k > 0 && q.x == 0.0f && q.z == 0.0f) {
                    EXPECT_LT(distances[k], distances[last]);
                }
            }
        }
    }
}

// The distance search walks the whole table, entry by entry, and each tenth of the step in which
// an entry first passes the distance asked for.
float WalkedZPosTime(const BallBounceItem& S, float d) {
    const Vector3 from = S.GetStartPos();
    auto distance = [&](Vector3 p) { return Vector3::Distance({from.x, 0, from.z}, {p.x, 0, p.z}); };
    if (d > distance(S.GetImpactPos())) return S.GetImpactTime();
    const std::vector<float>& times = S.ZPosTimeList();
    for (size_t k = 1; k < times.size(); ++k) {
        if (!(d < distance(S.CalcPosition(times[k])))) continue;
        for (int step = 1; step <= 10; ++step) {
            const float t = times[k - 1] + (times[k] - times[k - 1]) * static_cast<float>(step) / 10.0f;
            if (distance(S.CalcPosition(t)) > d) return t;
        }
    }
    return S.GetImpactTime();
}

struct SearchCase {
    const char* name;
    float speed, elevation, heading;
    bool throwBall, slice, tilted;
};

class BallDistanceSearch : public BallWorld, public ::testing::WithParamInterface<SearchCase> {};

// However its table was filled before, a segment answers a distance as the walk does, at every
// table distance, a hair either side of it, and between them; asked from the far end first.
TEST_P(BallDistanceSearch, AnswersAsTheWalkOverTheWholeTable) {
    const SearchCase& c = GetParam();
    Ground();
    BallPhysics* ball = Ball();
    ball->Initialize();
    ball->SetStartPos({1.5f, 1.0f, -0.5f});
    ball->SetMass(BallPhysicsUtil::cfBallMass);
    ball->SetLHDegree(c.elevation);
    ball->SetLRDegree(c.heading);
    ball->SetRotation(c.tilted ? engine::Quaternion::LookRotation({0.3f, 0.2f, 1.0f})
                               : BallPhysicsUtil::Yaw(c.heading));
    if (c.slice) ball->SetSlice(true, 25.0f, 0.3f);
    ASSERT_TRUE(c.throwBall
                    ? ball->AddForce(c.speed * BallPhysicsUtil::cfBallMass, true, true)
                    : ball->AddForce(BallPhysicsUtil::RevertForce(c.speed * BallPhysicsUtil::cfBallMass),
                                     false, false));
    for (int i = 0; i < BallPhysics::kFlightCount; ++i) {
        const BallBounceItem& S = *ball->GetBallBounceItem(i);
        if (!S.IsUsed) continue;
        const Vector3 from = S.GetStartPos();
        std::vector<float> asked;
        for (float t : S.ZPosTimeList()) {
            const Vector3 p = S.CalcPosition(t);
            const float d = Vector3::Distance({from.x, 0, from.z}, {p.x, 0, p.z});
            asked.insert(asked.end(), {d, std::nextafter(d, 0.0f), std::nextafter(d, INFINITY), d - 0.05f});
        }
        for (float d = 0.0f; d < asked[asked.size() - 4] + 1.0f; d += 0.7f) asked.push_back(d);
        std::sort(asked.begin(), asked.end(), std::greater<>());
        for (float d : asked)
            EXPECT_EQ(std::bit_cast<uint32_t>(S.GetZPosTime(d)),
                      std::bit_cast<uint32_t>(WalkedZPosTime(S, d)))
                << "segment " << i << " distance " << d;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BallDistanceSearch,
                         ::testing::Values(SearchCase{"Drive", 40.0f, 25.0f, 0.0f, false, false, false},
                                           SearchCase{"PulledDrive", 45.0f, 20.0f, -35.0f, false, false,
                                                      false},
                                           SearchCase{"SlicedFly", 38.0f, 40.0f, 20.0f, false, true, false},
                                           SearchCase{"Grounder", 30.0f, -8.0f, 10.0f, false, false, false},
                                           SearchCase{"Throw", 30.0f, 5.0f, 15.0f, true, false, false},
                                           SearchCase{"TiltedThrow", 30.0f, 10.0f, 0.0f, true, false, true}),
                         [](const ::testing::TestParamInfo<SearchCase>& info) { return info.param.name; });

enum class Change { Nothing, Heading, WallJoins, WallMoves, WallLeaves, WallLayer, Constant };

class BallRelaunch : public BallWorld, public ::testing::WithParamInterface<Change> {
  protected:
    // Changes the world, or the launch, between the two launches; the heading of the second.
    float Apply(engine::GameObject* wall) {
        switch (GetParam()) {
            case Change::Nothing:
                break;
            case Change::Heading:
                return 5.0f;
            case Change::WallJoins:
                WallAt(34.0f, 30.0f);
                break;
            case Change::WallMoves:
                wall->transform()->SetPosition({0, 15.0f, 50.25f});
                engine::Physics::SyncTransforms();
                break;
            case Change::WallLeaves:
                engine::GameObject::DestroyImmediate(wall);
                break;
            case Change::WallLayer:
                wall->SetLayer(0);
                break;
            case Change::Constant:
                SetConstants({.maxPower = 0.6f});
                break;
        }
        return 0.0f;
    }
    static void ExpectSamePath(const BallPhysics& a, const BallPhysics& b) {
        EXPECT_EQ(a.GetLiveTime(), b.GetLiveTime());
        EXPECT_EQ(a.GetFenceImpactTime(), b.GetFenceImpactTime());
        if (b.GetFenceImpactTime() >= 0.0f) {
            EXPECT_EQ(a.GetFenceImpactForce(), b.GetFenceImpactForce());
        }
        for (int i = 0; i < BallPhysics::kFlightCount; ++i) {
            const BallBounceItem &x = *a.GetBallBounceItem(i), &y = *b.GetBallBounceItem(i);
            EXPECT_EQ(x.IsUsed, y.IsUsed) << i;
            if (!x.IsUsed || !y.IsUsed) continue;
            EXPECT_EQ(x.GetImpactTime(), y.GetImpactTime()) << i;
            EXPECT_EQ(x.GetImpactPos(), y.GetImpactPos()) << i;
            EXPECT_EQ(x.GetFenceCollision(), y.GetFenceCollision()) << i;
        }
        for (int i = 0; i < BallPhysics::kRollCount; ++i) {
            const BallRollItem &x = *a.GetBallRollItem(i), &y = *b.GetBallRollItem(i);
            EXPECT_EQ(x.GetUseItem(), y.GetUseItem()) << i;
            EXPECT_EQ(x.GetImpactTime(), y.GetImpactTime()) << i;
            EXPECT_EQ(x.GetImpactPos(), y.GetImpactPos()) << i;
        }
        for (float t = 0.0f; t < b.GetLiveTime() + 1.0f; t += 0.25f)
            EXPECT_EQ(a.GetPosition(t), b.GetPosition(t)) << t;
    }
};

TEST_P(BallRelaunch, TakesTheSamePathUnlessWhatItIsMadeOfChanged) {
    Ground();
    engine::GameObject* wall = WallAt(70.0f, 30.0f);
    BallPhysics* relaunched = Ball();
    ASSERT_TRUE(Launch(relaunched, 40.0f, 12.0f));
    ASSERT_GE(relaunched->GetFenceImpactTime(), 0.0f) << "the first path meets the wall";
    const float heading = Apply(wall);
    ASSERT_TRUE(Launch(relaunched, 40.0f, 12.0f, heading));
    BallPhysics* once = Ball();
    ASSERT_TRUE(Launch(once, 40.0f, 12.0f, heading));
    ExpectSamePath(*relaunched, *once);
}

TEST_P(BallRelaunch, TakesAnEarlierPathAfterAnotherUnlessWhatItIsMadeOfChanged) {
    Ground();
    engine::GameObject* wall = WallAt(70.0f, 30.0f);
    BallPhysics* relaunched = Ball();
    ASSERT_TRUE(Launch(relaunched, 40.0f, 12.0f));
    ASSERT_GE(relaunched->GetFenceImpactTime(), 0.0f) << "the first path meets the wall";
    ASSERT_TRUE(Launch(relaunched, 30.0f, 35.0f, -10.0f));
    ASSERT_TRUE(Launch(relaunched, 25.0f, 0.0f, 30.0f, {0, 0.025f, 0}));
    const float heading = Apply(wall);
    ASSERT_TRUE(Launch(relaunched, 40.0f, 12.0f, heading));
    BallPhysics* once = Ball();
    ASSERT_TRUE(Launch(once, 40.0f, 12.0f, heading));
    ExpectSamePath(*relaunched, *once);
}

INSTANTIATE_TEST_SUITE_P(Changes, BallRelaunch,
                         ::testing::Values(Change::Nothing, Change::Heading, Change::WallJoins,
                                           Change::WallMoves, Change::WallLeaves, Change::WallLayer,
                                           Change::Constant));

// The collision masks follow the layer names: a name moved to another layer, or names read again.
TEST_F(BallPath, ACollisionMaskFollowsTheLayerNames) {
    using U = BallPhysicsUtil;
    EXPECT_EQ(U::MakeLayer(GameObjectLayer::VisCollision), 1 << 13);
    EXPECT_EQ(U::MakeLayer(GameObjectLayer::Floor, GameObjectLayer::VisCollision), (1 << 10) | (1 << 13));
    engine::LayerMask::SetLayerName(13, "");
    engine::LayerMask::SetLayerName(20, "VisCollision");
    EXPECT_EQ(U::MakeLayer(GameObjectLayer::VisCollision), 1 << 20);
    engine::Resources::AddText(engine::LayerMask::kAssetName, "10 Floor\n21 VisCollision\n");
    engine::LayerMask::Reload();
    EXPECT_EQ(U::MakeLayer(GameObjectLayer::VisCollision), 1 << 21);
    EXPECT_EQ(U::MakeLayer(GameObjectLayer::InvCollision), 0);
}

// Every field of a segment, bit for bit.
std::vector<uint32_t> Bits(const BallBounceItem& S) {
    std::vector<uint32_t> bits;
    auto f = [&](float v) { bits.push_back(std::bit_cast<uint32_t>(v)); };
    auto v = [&](Vector3 p) { f(p.x), f(p.y), f(p.z); };
    for (bool b : {S.NEW_BOUND, S.NEW_AIR_RESIST, S.IsUsed, S.AfterFence, S.GetFenceCollision(),
                   S.IsOverFence(), S.IsOutFence(), S.GetUsedItem()})
        bits.push_back(b);
    for (float x : {S.m_fForce, S.m_fVelocity, S.GetLRDegree(), S.GetLHDegree(), S.m_fMass, S.GetImpactTime(),
                    S.GetImpactLRDegree(), S.GetImpactLHDegree(), S.GetMaxTime(), S.m_fGroundImpactTime,
                    S.GetStartTime(), S.GetEndTime(), S.m_HomeRunTime, S.m_fGravity, S.m_fSliceBaseAngle,
                    S.m_fSliceAngle, S.SliceStartPoint, S.AirResistDecreaseThrowBall,
                    S.AirResistDecreasePer10ThousandSec})
        f(x);
    for (Vector3 p : {S.GetStartPos(), S.GetImpactPos(), S.GetImpactInVector(), S.GetImpactOutVector(),
                      S.GetRealPickImpactPos(), S.GetHomeRunPos()})
        v(p);
    f(S.GetRotate().x), f(S.GetRotate().y), f(S.GetRotate().z), f(S.GetRotate().w);
    bits.push_back(static_cast<uint32_t>(S.m_BoundIdx));
    bits.push_back(static_cast<uint32_t>(S.GetImapctMeshAttribute()));
    bits.push_back(static_cast<uint32_t>(S.GetTargetID()));
    bits.push_back(S.m_bSlice);
    for (float x : S.ZPosList()) f(x);
    for (float x : S.ZPosTimeList()) f(x);
    return bits;
}

std::vector<uint32_t> Bits(const BallRollItem& W) {
    std::vector<uint32_t> bits;
    auto f = [&](float v) { bits.push_back(std::bit_cast<uint32_t>(v)); };
    for (float x :
         {W.m_fMass,         W.m_fForce,       W.m_fVelocity,    W.m_fAcceleration, W.m_fImpactLRDegree,
          W.m_fImpactTime,   W.m_fImpactForce, W.m_fStartTime,   W.m_fEndTime,      W.m_fLRDegree,
          W.m_v3StartPos.x,  W.m_v3StartPos.y, W.m_v3StartPos.z, W.m_v3ImpactPos.x, W.m_v3ImpactPos.y,
          W.m_v3ImpactPos.z, W.m_Rotate.x,     W.m_Rotate.y,     W.m_Rotate.z,      W.m_Rotate.w})
        f(x);
    for (bool b : {W.m_bCollision, W.m_bUse, W.AfterFence}) bits.push_back(b);
    bits.push_back(static_cast<uint32_t>(W.m_MAttribute));
    return bits;
}

int UsedFlights(const BallPhysics& ball) {
    int n = 0;
    for (int i = 0; i < BallPhysics::kFlightCount; ++i) n += ball.GetBallBounceItem(i)->IsUsed ? 1 : 0;
    return n;
}

// The throw's own slowing, and none: the first flight then keeps the batted ball's drag.
class BallRelaunchAfterOthers : public BallWorld, public ::testing::WithParamInterface<float> {};

// A path taken again leaves every segment as computing it would have: those it reaches as it
// made them (but a throw's drag it never sets), the others as the launches between left them.
TEST_P(BallRelaunchAfterOthers, LeavesEverySegmentAsAComputedLaunch) {
    SetConstants({.throwDecrease = GetParam()});
    Ground();
    WallAt(70.0f, 30.0f);
    auto throwBall = [](BallPhysics* ball) { return Launch(ball, 8.0f, 0.0f, 0.0f, {0, 1.5f, 0}, true); };
    auto batted = [](BallPhysics* ball) { return Launch(ball, 45.0f, 20.0f, 5.0f); };
    BallPhysics* kept = Ball();
    ASSERT_TRUE(throwBall(kept));
    const int thrown = UsedFlights(*kept);
    ASSERT_TRUE(batted(kept));
    ASSERT_GT(UsedFlights(*kept), thrown + 1) << "the batted ball reaches segments the throw does not";
    ASSERT_TRUE(throwBall(kept));
    BallPhysics* computed = Ball();
    ASSERT_TRUE(batted(computed));
    ASSERT_TRUE(throwBall(computed));
    for (int i = 0; i < BallPhysics::kFlightCount; ++i)
        EXPECT_EQ(Bits(*kept->GetBallBounceItem(i)), Bits(*computed->GetBallBounceItem(i))) << "flight " << i;
    for (int i = 0; i < BallPhysics::kRollCount; ++i)
        EXPECT_EQ(Bits(*kept->GetBallRollItem(i)), Bits(*computed->GetBallRollItem(i))) << "roll " << i;
    EXPECT_EQ(kept->GetLiveTime(), computed->GetLiveTime());
}

INSTANTIATE_TEST_SUITE_P(ThrowSlowing, BallRelaunchAfterOthers, ::testing::Values(6.0f, 0.0f));

// Clearing the path undoes the last launch however it ended (made, taken again, or failed after it
// had begun writing the first flight), and clearing it again changes nothing.
TEST_F(BallPath, ClearingUndoesAnyLaunchAndAgainChangesNothing) {
    Ground();
    enum class Last { Made, Taken, Failed };
    for (Last last : {Last::Made, Last::Taken, Last::Failed}) {
        BallPhysics* ball = Ball();
        const int n = static_cast<int>(last);
        if (last == Last::Failed) {
            ball->Initialize();
            ball->SetStartPos({0, 0.01f, 0});
            ball->SetMass(BallPhysicsUtil::cfBallMass);
            ball->SetLHDegree(10.0f);
            engine::LogCapture quiet;
            ASSERT_FALSE(ball->AddForce(0.0f, true, false));
        } else {
            ASSERT_TRUE(Launch(ball, 35.0f, 20.0f));
            if (last == Last::Taken) {
                ASSERT_TRUE(Launch(ball, 35.0f, 20.0f));
            }
            ASSERT_TRUE(ball->GetBallRollItem(0)->GetUseItem()) << n;
        }
        ASSERT_TRUE(ball->GetBallBounceItem(0)->IsUsed) << n;
        ball->Initialize();
        std::vector<std::vector<uint32_t>> cleared;
        for (int i = 0; i < BallPhysics::kFlightCount; ++i) {
            const BallBounceItem& S = *ball->GetBallBounceItem(i);
            EXPECT_FALSE(S.IsUsed) << n << " flight " << i;
            EXPECT_EQ(S.GetStartPos(), Vector3{}) << n << " flight " << i;
            EXPECT_EQ(S.GetEndTime(), 0.0f) << n << " flight " << i;
            cleared.push_back(Bits(S));
        }
        for (int i = 0; i < BallPhysics::kRollCount; ++i) {
            EXPECT_FALSE(ball->GetBallRollItem(i)->GetUseItem()) << n << " roll " << i;
            cleared.push_back(Bits(*ball->GetBallRollItem(i)));
        }
        EXPECT_EQ(ball->GetPosition(0.5f), Vector3{}) << n;
        EXPECT_FALSE(ball->CheckFenseImpact()) << n;
        ball->Initialize();
        std::vector<std::vector<uint32_t>> again;
        for (int i = 0; i < BallPhysics::kFlightCount; ++i)
            again.push_back(Bits(*ball->GetBallBounceItem(i)));
        for (int i = 0; i < BallPhysics::kRollCount; ++i) again.push_back(Bits(*ball->GetBallRollItem(i)));
        EXPECT_EQ(again, cleared) << n;
    }
}

// Launches before a clearing: long and short paths, made whole or in part, taken again, or one
// launched over another without a clearing between.
struct LaunchesBefore {
    const char* name;
    std::function<void(BallPhysics*)> launch;
};

void PrintTo(const LaunchesBefore& c, std::ostream* os) { *os << c.name; }

void Batted(BallPhysics* ball) { ASSERT_TRUE(testsupport::LaunchBall(ball, 45.0f, 20.0f, 5.0f)); }
void BattedWhole(BallPhysics* ball) {
    Batted(ball);
    ball->GetLiveTime();
}
void Thrown(BallPhysics* ball) {
    ASSERT_TRUE(testsupport::LaunchBall(ball, 8.0f, 0.0f, 0.0f, {0, 1.5f, 0}, true));
}

class BallClearing : public BallPath, public ::testing::WithParamInterface<LaunchesBefore> {};

TEST_P(BallClearing, LeavesEverySegmentAsClearingItLeaves) {
    Ground();
    WallAt(70.0f, 30.0f);
    BallPhysics* ball = Ball();
    GetParam().launch(ball);
    ball->Initialize();
    for (int i = 0; i < BallPhysics::kFlightCount; ++i) {
        BallBounceItem cleared = *ball->GetBallBounceItem(i);
        cleared.Initialize();
        EXPECT_EQ(Bits(*ball->GetBallBounceItem(i)), Bits(cleared)) << "flight " << i;
    }
    for (int i = 0; i < BallPhysics::kRollCount; ++i) {
        BallRollItem cleared = *ball->GetBallRollItem(i);
        cleared.Initialize();
        EXPECT_EQ(Bits(*ball->GetBallRollItem(i)), Bits(cleared)) << "roll " << i;
    }
    EXPECT_EQ(ball->GetPosition(0.5f), Vector3{});
    EXPECT_FALSE(ball->IsBounce(0.5f));
    EXPECT_FALSE(ball->IsRoll(0.5f));
}

INSTANTIATE_TEST_SUITE_P(
    Launches, BallClearing,
    ::testing::Values(LaunchesBefore{"BattedPartMade", Batted}, LaunchesBefore{"BattedWhole", BattedWhole},
                      LaunchesBefore{"ThrowAfterLongPath",
                                     [](BallPhysics* b) {
                                         BattedWhole(b);
                                         Thrown(b);
                                     }},
                      LaunchesBefore{"LongPathTakenAgainAfterThrow",
                                     [](BallPhysics* b) {
                                         BattedWhole(b);
                                         Thrown(b);
                                         const int thrown = UsedFlights(*b);
                                         Batted(b);
                                         ASSERT_GT(UsedFlights(*b), thrown + 1);
                                     }},
                      LaunchesBefore{"ThrowOverLongPath",
                                     [](BallPhysics* b) {
                                         BattedWhole(b);
                                         b->SetStartPos({0, 1.5f, 0});
                                         b->SetLHDegree(0.0f);
                                         ASSERT_TRUE(
                                             b->AddForce(8.0f * BallPhysicsUtil::cfBallMass, true, true));
                                     }}),
    [](const ::testing::TestParamInfo<LaunchesBefore>& info) { return std::string(info.param.name); });

// A flight far from every collider it could stop at is not searched for contacts at all; one
// that comes near any meets it. Each case launches over an open field (no floor
// collider), then again with a wall or a board put just inside, or just outside, the first
// flight's reach: at its landing point, or over its apex.
struct ReachCase {
    const char* name;
    float speed, elevation, heading;
    bool throwBall;
    enum { Landing, Apex } where;
    float offset;  // metres past the reach (negative: inside it)
    bool meets;
};

class BallReach : public BallWorld, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(BallReach, AFlightMeetsWhatItComesNearAndNothingElse) {
    const ReachCase& c = GetParam();
    auto launch = [&](BallPhysics* ball) {
        return Launch(ball, c.speed, c.elevation, c.heading, {0, 1.0f, 0}, c.throwBall);
    };
    BallPhysics* clear = Ball();
    ASSERT_TRUE(launch(clear));
    const BallBounceItem& first = *clear->GetBallBounceItem(0);
    ASSERT_TRUE(first.IsUsed);
    ASSERT_FALSE(first.GetFenceCollision());
    Vector3 top{0, -INFINITY, 0};
    for (float t = 0.0f; t <= first.GetImpactTime(); t += 0.001f) {
        const Vector3 p = first.CalcPosition(t);
        if (p.y > top.y) top = p;
    }
    engine::GameObject* obstacle = Surface("Obstacle", 13, MeshAttribute::FS_Fence);
    if (c.where == ReachCase::Landing) {
        // A wall across the flight's line, facing the ball, its near face offset past the landing.
        const Vector3 land = first.GetImpactPos();
        const float along = std::hypot(land.x, land.z) + c.offset;
        const Vector3 dir = Vector3{land.x, 0, land.z}.normalized();
        obstacle->transform()->SetPosition(dir * (along + 0.25f) + Vector3{0, 1.0f, 0});
        obstacle->transform()->SetRotation(engine::Quaternion::LookRotation(dir));
        obstacle->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 2.0f, 0.5f});
    } else {
        // A board over the apex, its underside offset above the top of the flight.
        obstacle->transform()->SetPosition({top.x, top.y + c.offset + 0.05f, top.z});
        obstacle->AddComponent<engine::BoxCollider>()->SetSize({20, 0.1f, 20});
    }
    engine::Physics::SyncTransforms();
    BallPhysics* ball = Ball();
    ASSERT_TRUE(launch(ball));
    const BallBounceItem& met = *ball->GetBallBounceItem(0);
    EXPECT_EQ(met.GetFenceCollision(), c.meets);
    if (!c.meets) {
        EXPECT_EQ(met.GetImpactTime(), first.GetImpactTime());
        EXPECT_EQ(met.GetImpactPos(), first.GetImpactPos());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BallReach,
    ::testing::Values(
        ReachCase{"DriveShortOfAWall", 40.0f, 20.0f, 0.0f, false, ReachCase::Landing, 0.3f, false},
        ReachCase{"DriveIntoAWall", 40.0f, 20.0f, 0.0f, false, ReachCase::Landing, -0.3f, true},
        ReachCase{"PulledDriveIntoAWall", 40.0f, 20.0f, 30.0f, false, ReachCase::Landing, -0.3f, true},
        ReachCase{"FlyUnderABoard", 30.0f, 60.0f, 0.0f, false, ReachCase::Apex, 0.2f, false},
        ReachCase{"FlyIntoABoard", 30.0f, 60.0f, 0.0f, false, ReachCase::Apex, -0.2f, true},
        ReachCase{"OverTheTopIntoAWall", 30.0f, 120.0f, 0.0f, false, ReachCase::Landing, -0.3f, true},
        ReachCase{"ThrowShortOfAWall", 30.0f, 5.0f, -20.0f, true, ReachCase::Landing, 0.3f, false},
        ReachCase{"ThrowIntoAWall", 30.0f, 5.0f, -20.0f, true, ReachCase::Landing, -0.3f, true},
        ReachCase{"ThrowUnderABoard", 25.0f, 40.0f, 10.0f, true, ReachCase::Apex, 0.2f, false},
        ReachCase{"ThrowIntoABoard", 25.0f, 40.0f, 10.0f, true, ReachCase::Apex, -0.2f, true},
        ReachCase{"ThrowOverTheTopIntoAWall", 25.0f, 120.0f, 0.0f, true, ReachCase::Landing, -0.3f, true}),
    [](const ::testing::TestParamInfo<ReachCase>& info) { return info.param.name; });

// A path made part way at its launch answers every query as the path made whole at its launch
// does, whatever is asked first: the flights it has not made yet, its rolls, its end, a follow to
// the end, or a relaunch that takes it again before it is made whole. So for a foul, for a throw,
// and for a fair ball whose marks wait on its later flights.
struct OwedPath {
    const char* name;
    enum World { Open, FoulStands, WallBehind, LowFence } world;
    bool (*launch)(BallPhysics* ball);
    bool foul;
    int overFence, outFence;  // the flight marked, -1 for none
};

using Answers = std::vector<uint32_t>;

void Add(Answers& a, float v) { a.push_back(std::bit_cast<uint32_t>(v)); }
void Add(Answers& a, Vector3 p) { Add(a, p.x), Add(a, p.y), Add(a, p.z); }
void Add(Answers& a, const Answers& more) { a.insert(a.end(), more.begin(), more.end()); }

struct FirstAsked {
    const char* name;
    Answers (*ask)(BallPhysics& ball, const OwedPath& path);
};

// Launched again over its own path, not cleared: made whole at once.
bool Relaunch(BallPhysics& ball) {
    const bool thrown = ball.GetBallBounceItem(0)->AirResistDecreaseThrowBall > 0.0f;
    return thrown ? ball.AddForce(ball.m_fForce, true, true)
                  : ball.AddForce(ball.GetOrigForce(), false, false);
}

class BallOwed : public BallPath, public ::testing::WithParamInterface<std::tuple<OwedPath, FirstAsked>> {
  protected:
    void SetUp() override {
        BallPath::SetUp();
        Ground();
        switch (path().world) {
            case OwedPath::Open:
                break;
            // Stands in foul ground: the bounce after the first landing meets them, over a checker
            // its foul leaves unmarked.
            case OwedPath::FoulStands:
                WallAt(34.0f, 30.0f);
                CheckerAt(32.5f, 0.0f);
                break;
            // Far out: what lies on this side of it is off the floor as the outfield sees it.
            case OwedPath::WallBehind:
                WallAt(50.0f, 5.0f);
                break;
            case OwedPath::LowFence:
                WallAt(72.0f, 0.3f);
                CheckerAt(72.0f, 0.3f);
                break;
        }
    }
    const OwedPath& path() const { return std::get<0>(GetParam()); }
    // A ball whose reports are heard with the path time each comes at.
    BallPhysics* Heard() {
        BallPhysics* ball = Ball();
        ball->SetReportFunction([this, ball](ObjectReportType type) {
            heard.push_back(static_cast<uint32_t>(type));
            heard.push_back(std::bit_cast<uint32_t>(ball->GetActionTime()));
        });
        return ball;
    }
    BallPhysics* Whole() {
        BallPhysics* whole = Heard();
        EXPECT_TRUE(path().launch(whole));
        EXPECT_TRUE(Relaunch(*whole));
        return whole;
    }
    Answers heard;
};

TEST_P(BallOwed, AnswersAsThePathMadeWhole) {
    BallPhysics* whole = Whole();
    ASSERT_EQ(Zelt::BallUtility::CheckFoulBall(whole, -1), path().foul);
    ASSERT_GE(UsedFlights(*whole), 3);
    int index = -1;
    EXPECT_EQ(whole->IsOverFence(index), path().overFence >= 0);
    EXPECT_EQ(index, path().overFence);
    EXPECT_EQ(whole->IsOutSideFenceAfterFair(index), path().outFence >= 0);
    EXPECT_EQ(index, path().outFence);
    heard.clear();
    const FirstAsked& first = std::get<1>(GetParam());
    const Answers expected = first.ask(*Whole(), path());
    const Answers expectedReports = std::exchange(heard, {});

    BallPhysics* ball = Heard();
    ASSERT_TRUE(path().launch(ball));
    heard.clear();
    EXPECT_EQ(first.ask(*ball, path()), expected);
    EXPECT_EQ(heard, expectedReports);
    Answers followed = std::exchange(heard, {});
    // What the first flight answers first, then what takes the rest.
    for (float t : {0.0f, 0.3f, 1.0f}) EXPECT_EQ(ball->GetPosition(t), whole->GetPosition(t)) << t;
    EXPECT_EQ(Bits(*ball->GetBallBounceItem(0)), Bits(*whole->GetBallBounceItem(0)));
    EXPECT_TRUE(ball->LastsUntil(0.5f));
    // The second flight as it stands when made, before anything asks of the later ones.
    EXPECT_EQ(Bits(*ball->GetBallBounceItem(1)), Bits(*whole->GetBallBounceItem(1)));
    int wholeIndex = -1;
    EXPECT_EQ(ball->IsOverFence(index), whole->IsOverFence(wholeIndex));
    EXPECT_EQ(index, wholeIndex);
    EXPECT_EQ(ball->IsOutSideFenceAfterFair(index), whole->IsOutSideFenceAfterFair(wholeIndex));
    EXPECT_EQ(index, wholeIndex);
    EXPECT_EQ(ball->GetOverFenseTime(), whole->GetOverFenseTime());
    for (float t : {2.5f, 4.0f, 8.0f, 30.0f, -1.0f})
        EXPECT_EQ(ball->GetPosition(t), whole->GetPosition(t)) << t;
    for (float z : {5.0f, 27.0f, 60.0f, 90.0f, 500.0f})
        EXPECT_EQ(ball->GetZPosTime(z), whole->GetZPosTime(z)) << z;
    EXPECT_EQ(ball->GetLiveTime(), whole->GetLiveTime());
    EXPECT_EQ(ball->GetFenceImpactTime(), whole->GetFenceImpactTime());
    EXPECT_EQ(ball->GetFenceImpactForce(), whole->GetFenceImpactForce());
    for (int i = 0; i < BallPhysics::kFlightCount; ++i)
        EXPECT_EQ(Bits(*ball->GetBallBounceItem(i)), Bits(*whole->GetBallBounceItem(i))) << "flight " << i;
    for (int i = 0; i < BallPhysics::kRollCount; ++i)
        EXPECT_EQ(Bits(*ball->GetBallRollItem(i)), Bits(*whole->GetBallRollItem(i))) << "roll " << i;
    Follow(ball, 0.02f);
    followed.insert(followed.end(), heard.begin(), heard.end());
    heard.clear();
    Follow(whole, 0.02f);
    EXPECT_EQ(followed, heard);
    EXPECT_EQ(ball->GetPosition(), whole->GetPosition());
}

const OwedPath kOwedPaths[] = {
    {"AFoul", OwedPath::FoulStands,
     [](BallPhysics* b) { return testsupport::LaunchBall(b, 30.0f, 30.0f, 60.0f); }, true, -1, -1},
    {"AThrow", OwedPath::Open,
     [](BallPhysics* b) {
         return testsupport::LaunchBall(b, 30.0f, 5.0f, 0.0f, {0, 1, 0}, true);
     },
     false, -1, -1},
    // From short toward first base: its landings are looked at for the out-of-the-fence mark.
    {"AWideThrow", OwedPath::Open,
     [](BallPhysics* b) {
         return testsupport::LaunchBall(b, 20.0f, 5.0f, 100.0f, {-10, 1, 30}, true);
     },
     false, -1, -1},
    // Bouncing on into foul ground, off the floor.
    {"AWideThrowOutOfTheFence", OwedPath::WallBehind,
     [](BallPhysics* b) {
         return testsupport::LaunchBall(b, 30.0f, 5.0f, 120.0f, {-20, 1, 40}, true);
     },
     false, -1, 1},
    // Its first bounce hops a low fence through the checker on it.
    {"AFairBounceOverTheFence", OwedPath::LowFence,
     [](BallPhysics* b) { return testsupport::LaunchBall(b, 35.0f, 20.0f); }, false, 1, -1},
};

Answers NothingMore(BallPhysics&, const OwedPath&) { return {}; }
Answers ItsEnd(BallPhysics& b, const OwedPath&) {
    Answers a;
    Add(a, b.GetLiveTime());
    return a;
}
Answers ALatePosition(BallPhysics& b, const OwedPath&) {
    Answers a;
    Add(a, b.GetPosition(3.0f));
    return a;
}
Answers AFarDistance(BallPhysics& b, const OwedPath&) {
    Answers a;
    Add(a, b.GetZPosTime(80.0f));
    return a;
}
Answers LaterFlights(BallPhysics& b, const OwedPath&) {
    Answers a = Bits(*b.GetBallBounceItem(2));
    Add(a, Bits(*b.GetBallBounceItem(BallPhysics::kFlightCount - 1)));
    return a;
}
Answers ARoll(BallPhysics& b, const OwedPath&) { return Bits(*b.GetBallRollItem(0)); }
Answers TheFenceContact(BallPhysics& b, const OwedPath&) {
    Answers a;
    Add(a, b.GetFenceImpactPos());
    return a;
}
Answers TheFenceMarks(BallPhysics& b, const OwedPath&) {
    int over = -1, out = -1;
    Answers a{b.IsOverFence(over), b.IsOutSideFenceAfterFair(out)};
    a.push_back(static_cast<uint32_t>(over)), a.push_back(static_cast<uint32_t>(out));
    return a;
}
Answers AFollowToItsEnd(BallPhysics& b, const OwedPath&) {
    Answers a;
    for (int i = 0; i < 10000 && b.IsActive(); ++i) {
        b.UpdatePosition(0.02f);
        Add(a, b.GetPosition());
    }
    return a;
}
// The follow goes on through a later flight made before it gets there.
Answers AFollowAfterALatePosition(BallPhysics& b, const OwedPath& path) {
    Answers a = ALatePosition(b, path);
    Add(a, AFollowToItsEnd(b, path));
    return a;
}
// As the ball's manager asks each frame.
Answers AFollowAskingIfItLasts(BallPhysics& b, const OwedPath&) {
    Answers a;
    for (int i = 0; i < 10000 && b.IsActive(); ++i) {
        b.UpdatePosition(0.02f);
        a.push_back(b.LastsUntil(b.GetActionTime()));
        a.push_back(b.LastsUntil(b.GetActionTime() + 0.005f));
    }
    return a;
}
// Stopped in a later flight, which the follow made as it got there: the rest is made when asked.
Answers AFollowPartWay(BallPhysics& b, const OwedPath&) {
    Answers a;
    for (int i = 0; i < 75 && b.IsActive(); ++i) b.UpdatePosition(0.02f);
    a.push_back(b.IsActive());
    Add(a, b.GetPosition());
    return a;
}
Answers ARelaunchTakingIt(BallPhysics& b, const OwedPath& path) {
    Answers a{path.launch(&b)};
    Add(a, b.GetPosition(0.5f));
    return a;
}
Answers ARelaunchAfterItWasMadeWhole(BallPhysics& b, const OwedPath& path) {
    Answers a;
    Add(a, b.GetLiveTime());
    a.push_back(path.launch(&b));
    return a;
}
Answers ALaunchOverIt(BallPhysics& b, const OwedPath&) { return {Relaunch(b)}; }

INSTANTIATE_TEST_SUITE_P(
    Paths, BallOwed,
    ::testing::Combine(
        ::testing::ValuesIn(kOwedPaths),
        ::testing::Values(FirstAsked{"NothingMore", NothingMore}, FirstAsked{"ItsEnd", ItsEnd},
                          FirstAsked{"ALatePosition", ALatePosition},
                          FirstAsked{"AFarDistance", AFarDistance}, FirstAsked{"LaterFlights", LaterFlights},
                          FirstAsked{"ARoll", ARoll}, FirstAsked{"TheFenceContact", TheFenceContact},
                          FirstAsked{"TheFenceMarks", TheFenceMarks},
                          FirstAsked{"AFollowToItsEnd", AFollowToItsEnd},
                          FirstAsked{"AFollowPartWay", AFollowPartWay},
                          FirstAsked{"AFollowAfterALatePosition", AFollowAfterALatePosition},
                          FirstAsked{"AFollowAskingIfItLasts", AFollowAskingIfItLasts},
                          FirstAsked{"ARelaunchTakingIt", ARelaunchTakingIt},
                          FirstAsked{"ARelaunchAfterItWasMadeWhole", ARelaunchAfterItWasMadeWhole},
                          FirstAsked{"ALaunchOverIt", ALaunchOverIt})),
    [](const ::testing::TestParamInfo<std::tuple<OwedPath, FirstAsked>>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
