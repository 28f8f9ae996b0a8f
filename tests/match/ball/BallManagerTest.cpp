#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Projector.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/TrailRenderer.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "foundation/AssetLoader.h"
#include "match/ball/BallDataTBL.h"
#include "match/ball/BallManager.h"
#include "match/ball/BallRotation.h"
#include "match/characters/MatchUtility.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/PlayerDefinePitchTBL.h"
#include "tests/support/BallWorld.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using R = ObjectReportType;

constexpr float kDistance = 17.0f;

GameObject* Node(const char* name, GameObject* parent) {
    return GameObject::Create(name, parent ? parent->transform() : nullptr);
}

// The match ball as the stadium scene carries it, under a holder object of the scene.
GameObject* MakeBall(GameObject* parent) {
    GameObject* ball = Node("BaseBall", parent);
    ball->AddComponent<BallPhysics>();
    Node("Eff_Trail_1", ball)->AddComponent<engine::TrailRenderer>();
    Node("SHProjector", ball)->AddComponent<engine::Projector>();
    Node("BallPos", ball)->AddComponent<engine::Projector>();
    GameObject* tilt = Node("Ball_Axis_Z", ball);
    tilt->transform()->SetLocalEulerAngles({0, 0, 45});
    GameObject* spin = Node("Ball_Axis_Y", tilt);
    Node("BallModel", spin)->AddComponent<engine::Animation>()->Play("Idle");
    return ball;
}

// A pitch path that ends on the plate, `length` along the aim line: from the hand's aiming height
// straight to the target, breaking to one side on the way (SPMax) or not at all (SPMin).
BallData PlateData(int tid, float length = kDistance) {
    BallData data;
    data.TID = tid;
    data.dataName = "Plate";
    data.count = 7;
    for (int i = 0; i < data.count; ++i) {
        float u = i / 6.0f;
        data.SPMin.push_back({0, 0.8f, length * u});
        data.SPMax.push_back({0.3f * u * (1 - u), 0.8f + 0.2f * u * (1 - u), length * u});
    }
    data.inTime = data.outTime = 1.0f;
    data.throwSpeedRatio = 1.0f;
    return data;
}

class BallManagerTest : public BallWorld {
  protected:
    void SetUp() override {
        BallWorld::SetUp();
        std::string common;
        for (int i = 0; i < 23; ++i) {
            float value = i == 2 ? kDistance : i == 4 ? 0.6f : i == 5 ? 0.45f : 0.0f;
            common += std::to_string(value) + "\n";
        }
        engine::Resources::AddText("TBL/Machanism/DefaultCommon", common);
        engine::Resources::AddText("TBL/KQ/PlayerDefinePitch",
                                   "1105,slider,1,2,2,1,1,5,1,1,2,3,0,0,0,0,0.8,90,Ball_SLD,120,1.5\n");
        AssetLoader::UnLoadResc();
        ASSERT_TRUE(DefaultCommonTBL::Inst().Initialize());
        ASSERT_TRUE(PlayerDefinePitchTBL::Inst().Initialize());
        holder = GameObject::Create("BallHolder");
        holder->transform()->SetPosition({5, 0, 5});
        ball = MakeBall(holder);
        mgr.Initialize();
        mgr.SetReportCallBack([this](R type) { reports.push_back(type); });
    }
    void TearDown() override {
        DefaultCommonTBL::Inst().Destroy();
        PlayerDefinePitchTBL::Inst().Destroy();
        AssetLoader::UnLoadResc();
        BallWorld::TearDown();
    }
    bool Reported(R type) const { return std::find(reports.begin(), reports.end(), type) != reports.end(); }
    GameObject* Part(const char* name) const { return ball->transform()->Find(name)->gameObject(); }
    float Scale() const { return ball->transform()->localScale().x; }
    // Steps the path as the match does, one physics step of 0.02 s and one frame per step.
    void Follow(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) {
            mgr.FixedUpdate(0.02f);
            mgr.Update();
        }
    }

    BallManager mgr;
    GameObject* holder = nullptr;
    GameObject* ball = nullptr;
};

void ExpectNear(Vector3 a, Vector3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(BallManagerTest, InitializeFindsTheBallAndItsPartsAndHidesIt) {
    EXPECT_EQ(mgr.ballObject(), ball);
    EXPECT_EQ(mgr.ballShadow(), Part("SHProjector"));
    EXPECT_EQ(mgr.ballIndicator(), Part("BallPos"));
    EXPECT_EQ(mgr.ballTrail(), Part("Eff_Trail_1"));
    EXPECT_EQ(mgr.ballPhysics(), ball->GetComponent<BallPhysics>());
    EXPECT_EQ(mgr.ballType(), BallType::None);
    EXPECT_FALSE(ball->activeSelf());
    EXPECT_FLOAT_EQ(mgr.throwDistance(), kDistance);
    EXPECT_EQ(mgr.DestroyTime, 0.0f);
    // The spin nodes are straightened and the model's animation stopped.
    EXPECT_EQ(mgr.ballRotation()->transAxis_Z()->localRotation(), engine::Quaternion::identity());
    EXPECT_FALSE(mgr.ballRotation()->ballAnimation->isPlaying());
}

TEST_F(BallManagerTest, WithoutABallEveryOperationDoesNothing) {
    GameObject::DestroyImmediate(holder);
    BallManager empty;
    engine::LogCapture log;
    empty.Initialize();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no \"BaseBall\""));
    BallData data = PlateData(1105);
    empty.BuildSplinePoint(data, 1, {0, 1.8f, kDistance}, {0, 0.75f, 0});
    empty.UpdateBallLocation(0.2f, 0.4f);
    empty.MakeThrowBall({0, 1, 0}, {0, 0, 1}, 10, 30, true);
    empty.CatchTheBall(nullptr, nullptr);
    empty.Update();
    empty.FixedUpdate(0.02f);
    empty.Reset();
    EXPECT_EQ(empty.ballObject(), nullptr);
    EXPECT_EQ(empty.GetBallPos(), Vector3::zero());
}

TEST_F(BallManagerTest, EachKindOfMotionShowsItsParts) {
    struct Case {
        BallType type;
        bool trail, shadow, indicator, spin;
        float scale;
    };
    const Case cases[] = {
        {BallType::PitchBall, false, true, false, true, 1.2f},
        {BallType::ThrowBall, true, true, false, true, 1.3f},
        {BallType::HitBall, true, true, true, true, 1.3f},
        {BallType::CatchBall, false, false, false, false, 1.0f},
        {BallType::DirectionThrowBall, false, true, false, true, 1.0f},
    };
    for (const Case& c : cases) {
        for (int twice = 0; twice < 2; ++twice) mgr.SetBallType(c.type);
        EXPECT_EQ(mgr.ballType(), c.type);
        EXPECT_TRUE(ball->activeSelf()) << static_cast<int>(c.type);
        EXPECT_EQ(Part("Eff_Trail_1")->activeSelf(), c.trail) << static_cast<int>(c.type);
        EXPECT_EQ(Part("SHProjector")->activeSelf(), c.shadow) << static_cast<int>(c.type);
        EXPECT_EQ(Part("BallPos")->activeSelf(), c.indicator) << static_cast<int>(c.type);
        EXPECT_EQ(mgr.ballRotation()->isPlay, c.spin) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(Scale(), c.scale) << static_cast<int>(c.type);
    }
    // None hides the ball and leaves the shadow's own flag and the spin as they were.
    mgr.SetBallType(BallType::HitBall);
    mgr.SetBallType(BallType::None);
    EXPECT_FALSE(ball->activeSelf());
    EXPECT_TRUE(Part("SHProjector")->activeSelf());
    EXPECT_FALSE(Part("Eff_Trail_1")->activeSelf());
    EXPECT_FALSE(Part("BallPos")->activeSelf());
    EXPECT_TRUE(mgr.ballRotation()->isPlay);
    EXPECT_FALSE(mgr.ballRotation()->isPlaying());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(BallManagerTest, ParentingGoesToTheHolderOriginOrBackUnderTheStartParent) {
    GameObject* hand = GameObject::Create("Hand");
    hand->transform()->SetPosition({1, 2, 3});
    mgr.CatchTheBall(hand, hand->transform());
    EXPECT_EQ(mgr.ballType(), BallType::CatchBall);
    EXPECT_EQ(ball->transform()->parent(), hand->transform());
    ExpectNear(mgr.GetBallPos(), {1, 2, 3}, 1e-6f);
    EXPECT_EQ(mgr.catchPlayerTransfrom(), hand->transform());
    EXPECT_FALSE(mgr.ballPhysics()->IsActive());
    // With no holder the ball returns under its start parent, keeping where it is.
    mgr.SetParent(nullptr);
    EXPECT_EQ(ball->transform()->parent(), holder->transform());
    ExpectNear(mgr.GetBallPos(), {1, 2, 3}, 1e-5f);
    // A change of kind without a parent puts it at the start parent's origin.
    mgr.SetBallType(BallType::PitchBall);
    EXPECT_EQ(mgr.catchPlayerTransfrom(), nullptr);
    ExpectNear(mgr.GetBallPos(), {5, 0, 5}, 1e-5f);
    // Back from a turned, scaled hand: bit for bit where keeping the world pose puts it, and
    // already home, left where it is.
    GameObject* arm = GameObject::Create("Arm");
    arm->transform()->SetPosition({-2, 1, 7});
    arm->transform()->SetLocalRotation(engine::Quaternion::Euler(10, 35, -20));
    arm->transform()->SetLocalScale({1.5f, 0.5f, 2});
    hand->transform()->SetParent(arm->transform(), false);
    hand->transform()->SetLocalPosition({0.3f, -0.7f, 0.11f});
    GameObject* kept = GameObject::Create("Kept");
    kept->transform()->SetParent(hand->transform(), false);
    kept->transform()->SetParent(holder->transform(), true);
    mgr.CatchTheBall(hand, nullptr);
    mgr.SetParent(nullptr);
    EXPECT_EQ(ball->transform()->localPosition(), kept->transform()->localPosition());
    ball->transform()->SetLocalPosition({0.1f, 0.2f, 0.3f});
    mgr.SetParent(nullptr);
    EXPECT_EQ(ball->transform()->localPosition(), (Vector3{0.1f, 0.2f, 0.3f}));
}

// The aim turns the path's 0.8 m lift with it, which moves the whole path a few centimetres along
// the aim line: the ball leaves within that of the hand and meets the target on the plate plane.
void ExpectOnAim(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.z, expected.z, 0.05f);
}

TEST_F(BallManagerTest, APitchLeavesTheHandAndReachesItsTargetAtItsReachTime) {
    const Vector3 hand{-0.5f, 1.8f, kDistance}, target{0.2f, 0.6f, 0};
    const BallData data = PlateData(1105, Vector3::Distance(hand, target));
    const float reach = 0.42f;
    for (float ratio : {0.0f, 0.5f, 1.0f}) {
        mgr.SetBallType(BallType::PitchBall);
        Spline* path = mgr.BuildSplinePoint(data, ratio, hand, target);
        ASSERT_EQ(path, &mgr.splineBall());
        ExpectOnAim(path->FindPosition(0.0f), hand);
        ExpectNear(mgr.GetBallPos(), path->FindPosition(0.05f), 1e-6f);
        EXPECT_EQ(mgr.splineZeroPos(), (engine::Vector2{0.2f, 0.6f}));
        EXPECT_FLOAT_EQ(mgr.zeroRatio(), 1.0f);
        // The play module's steps, its timer forced to at least 0.05 s.
        for (float t = 0.05f; t < reach - 0.01f; t += 1.0f / 60) {
            mgr.UpdateBallLocation(t, reach);
            EXPECT_GT(mgr.GetBallPos().z, 0.0f);
        }
        mgr.UpdateBallLocation(reach, reach);
        EXPECT_FLOAT_EQ(mgr.pitchRatio(), 1.0f);
        EXPECT_FLOAT_EQ(mgr.pitchTiming(), reach);
        ExpectOnAim(mgr.GetBallPos(), target);
        // The pitch is over: later steps change nothing.
        Vector3 end = mgr.GetBallPos();
        mgr.UpdateBallLocation(reach + 0.1f, reach);
        EXPECT_FLOAT_EQ(mgr.pitchRatio(), 1.0f);
        EXPECT_EQ(mgr.GetBallPos(), end);
    }
}

TEST_F(BallManagerTest, MovementBendsThePathBetweenHandAndPlate) {
    const BallData data = PlateData(1105);
    const Vector3 hand{0, 1.8f, kDistance}, target{0, 0.8f, 0};
    mgr.BuildSplinePoint(data, 0.0f, hand, target);
    Vector3 straight = mgr.splineBall().FindPosition(0.5f);
    mgr.BuildSplinePoint(data, 1.0f, hand, target);
    Vector3 bent = mgr.splineBall().FindPosition(0.5f);
    // The path frame looks from the mound toward home: its +x is the field's -x.
    EXPECT_NEAR(bent.x - straight.x, -0.3f * 0.25f, 0.005f);
    EXPECT_NEAR(bent.y - straight.y, 0.2f * 0.25f, 0.005f);
}

TEST_F(BallManagerTest, APitchIsFollowedOnlyWhileItIsAPitch) {
    const BallData data = PlateData(1105);
    mgr.BuildSplinePoint(data, 1.0f, {0, 1.8f, kDistance}, {0, 0.8f, 0});
    mgr.SetBallType(BallType::HitBall);
    Vector3 before = mgr.GetBallPos();
    mgr.UpdateBallLocation(0.2f, 0.4f);
    EXPECT_EQ(mgr.GetBallPos(), before);
    EXPECT_EQ(mgr.pitchRatio(), 0.0f);
    // A reach time of 0 ends the pitch at once instead of dividing by it.
    mgr.BuildSplinePoint(data, 1.0f, {0, 1.8f, kDistance}, {0, 0.8f, 0});
    mgr.UpdateBallLocation(0.0f, 0.0f);
    EXPECT_EQ(mgr.pitchRatio(), 1.0f);
    EXPECT_TRUE(mgr.GetBallPos().isFinite());
}

TEST_F(BallManagerTest, TheSampleOnlyPreparesSpinAndTargetAndTheToolMarksThePath) {
    const BallData data = PlateData(1105);
    mgr.BuildSplinePoint_Sample(data, 1.0f, {0, 1.8f, kDistance}, {0.1f, 0.7f, 0});
    EXPECT_EQ(mgr.ballType(), BallType::None);
    EXPECT_FALSE(mgr.splineBall().bInitialize);
    EXPECT_EQ(mgr.splineZeroPos(), (engine::Vector2{0.1f, 0.7f}));
    EXPECT_FLOAT_EQ(mgr.ballRotation()->rotateRate(), 1.5f);
    mgr.BuildSplinePoint_Tool(data, 1.0f, {0, 1.8f, kDistance}, {0.1f, 0.7f, 0}, true);
    EXPECT_TRUE(mgr.splineBall().isTool);
    EXPECT_EQ(mgr.ballType(), BallType::PitchBall);
}

TEST_F(BallManagerTest, TheThrowDistanceScalesThePathsDistance) {
    mgr.SetThrowDistance(9.15f);
    EXPECT_FLOAT_EQ(mgr.throwDistance(), 9.15f);
    EXPECT_FLOAT_EQ(mgr.splineBall().m_fThrowRatio, 0.5f);
}

TEST_F(BallManagerTest, TheSpinTiltsByPitchAndTurnsEveryFrameWhileShown) {
    engine::Screen::SetFramesDrawn(true);
    BallManager::BallRotation* spin = mgr.ballRotation();
    mgr.BuildSplinePoint(PlateData(1105), 1.0f, {0, 1.8f, kDistance}, {0, 0.8f, 0});
    EXPECT_NEAR(spin->transAxis_Z()->localEulerAngles().z, 30.0f, 1e-3f);  // 120 - 90
    mgr.Update();
    mgr.Update();
    // -60 x 1.5 degrees a frame about the node's own y.
    float turned = spin->transAxis_Y()->localEulerAngles().y;
    EXPECT_NEAR(turned, 360.0f - 180.0f, 1e-2f);
    mgr.SetBallType(BallType::None);
    mgr.Update();
    EXPECT_NEAR(spin->transAxis_Y()->localEulerAngles().y, turned, 1e-4f);
    // A path with no pitch row keeps the previous spin.
    mgr.BuildSplinePoint(PlateData(9999), 1.0f, {0, 1.8f, kDistance}, {0, 0.8f, 0});
    EXPECT_FLOAT_EQ(spin->rotateRate(), 1.5f);
}

TEST_F(BallManagerTest, AHitBallGetsItsWholePathAndReportsAsItFlies) {
    Ground();
    GameObject* hand = GameObject::Create("Hand");
    mgr.CatchTheBall(hand, nullptr);
    const Vector3 contact{0.1f, 0.9f, 0.4f};
    mgr.MakeHitBall(contact, 28, 10, GameForce(44.7f), false, 0, 0);
    // The probe leaves the kind alone and gives the point 0.1 s after contact.
    EXPECT_EQ(mgr.ballType(), BallType::CatchBall);
    EXPECT_TRUE(mgr.ballPhysics()->IsActive());
    EXPECT_EQ(mgr.hitBallPos(), mgr.ballPhysics()->GetPosition(0.1f));
    EXPECT_GT(mgr.hitBallPos().z, contact.z + 3.0f);
    EXPECT_FLOAT_EQ(mgr.ballPhysics()->GetMass(), 0.145f);
    mgr.ResetPhysics();
    // Played: the ball leaves the hit position on the same path.
    mgr.OnHit(contact);
    EXPECT_EQ(mgr.ballType(), BallType::HitBall);
    ExpectNear(mgr.GetBallPos(), contact, 1e-5f);
    mgr.MakeHitBall(contact, 28, 10, GameForce(44.7f), false, 0, 0);
    EXPECT_EQ(mgr.ballTrail()->GetComponent<engine::TrailRenderer>()->positionCount(), 0);
    Follow(1.0f);
    ExpectNear(mgr.GetBallPos(), mgr.ballPhysics()->GetPosition(mgr.ballPhysics()->GetActionTime()), 1e-4f);
    EXPECT_TRUE(mgr.ballIndicator()->activeSelf());
    Follow(mgr.ballPhysics()->GetLiveTime());
    EXPECT_TRUE(Reported(R::BallImpact));
    EXPECT_EQ(reports.back(), R::BallEnd);
    // The landing indicator went out when the ball came down.
    EXPECT_FALSE(mgr.ballIndicator()->activeSelf());
}

// The match's ball is a root: headless, its steps owe it its place, which reaching it through the
// manager settles, and a move the manager makes after such steps stands.
TEST_F(BallManagerTest, HeadlessARootBallIsPlacedWhenReached) {
    Ground();
    ball->transform()->SetParent(nullptr);
    ball->SetActive(true);
    mgr.Initialize();
    ASSERT_NE(mgr.ballPhysics(), nullptr);
    const Vector3 contact{0.1f, 0.9f, 0.4f};
    mgr.MakeHitBall(contact, 28, 10, GameForce(44.7f), false, 0, 0);
    mgr.OnHit(contact);
    Follow(0.5f);
    const BallPhysics* physics = mgr.ballPhysics();
    EXPECT_EQ(ball->transform()->position(), contact);
    EXPECT_EQ(mgr.GetBallPos(), physics->GetPosition(physics->GetActionTime()));
    // Once frames are drawn the next frame shows it where the steps left it.
    mgr.FixedUpdate(0.02f);
    engine::Screen::SetFramesDrawn(true);
    mgr.Update();
    EXPECT_EQ(ball->transform()->position(), physics->GetPosition(physics->GetActionTime()));
    engine::Screen::SetFramesDrawn(false);
    Follow(0.2f);
    GameObject* hand = GameObject::Create("Hand");
    hand->transform()->SetPosition({1, 2, 3});
    mgr.CatchTheBall(hand, nullptr);
    ExpectNear(mgr.GetBallPos(), {1, 2, 3}, 1e-6f);
    // A report that puts the ball away inside a step, after a step whose place was read.
    mgr.SetReportCallBack([this](R type) {
        if (type == R::BallImpact) mgr.Reset();
    });
    mgr.MakeHitBall(contact, 28, 10, GameForce(44.7f), false, 0, 0);
    mgr.OnHit(contact);
    while (mgr.ballPhysics()->IsActive()) {
        mgr.FixedUpdate(0.02f);
        mgr.GetBallPos();
    }
    EXPECT_EQ(mgr.ballType(), BallType::None);
    EXPECT_EQ(mgr.GetBallPos(), Vector3::zero());
}

TEST_F(BallManagerTest, TheLandingIndicatorGrowsWithHeight) {
    engine::Screen::SetFramesDrawn(true);
    mgr.MakeHitBall({0, 1, 0}, 45, 0, GameForce(40), false, 0, 0);
    mgr.SetBallType(BallType::HitBall);
    auto* projector = mgr.ballIndicator()->GetComponent<engine::Projector>();
    for (auto [height, size] : {std::pair{0.0f, 0.5f}, {25.0f, 4.25f}, {50.0f, 8.0f}, {80.0f, 8.0f}}) {
        ball->transform()->SetPosition({3, height, 40});
        mgr.Update();
        EXPECT_FLOAT_EQ(projector->orthographicSize, size) << height;
        ExpectNear(mgr.ballIndicator()->transform()->position(), {3, 5, 40}, 1e-5f);
    }
}

TEST_F(BallManagerTest, WhereNoFrameIsDrawnNeitherTheIndicatorNorTheSpinMoves) {
    BallManager::BallRotation* spin = mgr.ballRotation();
    mgr.BuildSplinePoint(PlateData(1105), 1.0f, {0, 1.8f, kDistance}, {0, 0.8f, 0});
    const engine::Quaternion still = spin->transAxis_Y()->localRotation();
    mgr.Update();
    EXPECT_EQ(spin->transAxis_Y()->localRotation(), still);
    mgr.MakeHitBall({0, 1, 0}, 45, 0, GameForce(40), false, 0, 0);
    mgr.SetBallType(BallType::HitBall);
    auto* projector = mgr.ballIndicator()->GetComponent<engine::Projector>();
    const float size = projector->orthographicSize;
    const Vector3 at = mgr.ballIndicator()->transform()->localPosition();
    ball->transform()->SetPosition({3, 25, 40});
    mgr.Update();
    EXPECT_EQ(projector->orthographicSize, size);
    EXPECT_EQ(mgr.ballIndicator()->transform()->localPosition(), at);
    // Drawing again places it at once.
    engine::Screen::SetFramesDrawn(true);
    mgr.Update();
    ExpectNear(mgr.ballIndicator()->transform()->position(), {3, 5, 40}, 1e-5f);
}

TEST_F(BallManagerTest, AThrowFliesToItsTargetAndIsRemovedOnlyWhenTimed) {
    Ground();
    const Vector3 from{20, 1.8f, 20};
    mgr.MakeThrowBall(from, Vector3{-1, 0, -1}.normalized(), 5, 30 * 0.145f, true);
    EXPECT_EQ(mgr.ballType(), BallType::ThrowBall);
    EXPECT_EQ(mgr.DestroyTime, -1.0f);
    EXPECT_TRUE(mgr.ballPhysics()->NEW_AIR_RESIST);
    ExpectNear(mgr.GetBallPos(), from, 1e-5f);
    Follow(0.5f);
    Vector3 p = mgr.GetBallPos();
    EXPECT_LT(p.x, from.x - 5);
    EXPECT_NEAR(p.x, p.z, 1e-3f);
    Follow(mgr.ballPhysics()->GetLiveTime());
    EXPECT_EQ(mgr.ballType(), BallType::ThrowBall);  // -1: never removed by the frame step
    EXPECT_TRUE(Reported(R::BallImpact));
    EXPECT_EQ(reports.back(), R::BallEnd);

    mgr.MakeThrowBall(from, Vector3{-1, 0, -1}.normalized(), 5, 30 * 0.145f, false);
    mgr.SetDestroyTime(0.3f);
    Follow(0.2f);
    EXPECT_EQ(mgr.ballType(), BallType::ThrowBall);
    Follow(0.2f);
    EXPECT_EQ(mgr.ballType(), BallType::None);
    EXPECT_FALSE(ball->activeSelf());
}

TEST_F(BallManagerTest, TheCatchersReturnIsADirectedThrowWithoutAirResistance) {
    Ground();
    mgr.MakeDirectionalThrowBall({0, 1.2f, -0.8f}, {0, 0, 1}, 8, 20 * 0.145f);
    EXPECT_EQ(mgr.ballType(), BallType::DirectionThrowBall);
    EXPECT_FALSE(mgr.ballPhysics()->NEW_AIR_RESIST);
    EXPECT_TRUE(mgr.ballPhysics()->IsActive());
    Follow(0.4f);
    EXPECT_GT(mgr.GetBallPos().z, 5.0f);
    EXPECT_NEAR(mgr.GetBallPos().x, 0.0f, 1e-4f);
}

TEST_F(BallManagerTest, TheImpactFreezeCreepsOutAlongTheLaunchLine) {
    Ground();
    mgr.MakeHitBall({0, 0.9f, 0.4f}, -20, 0, GameForce(40), false, 0, 0);
    mgr.OnHit({0, 0.9f, 0.4f});
    const Vector3 c = MatchUtility::strikeZoneCenter();
    EXPECT_EQ(c, (Vector3{0, 0.75f, 0}));
    mgr.HitBallDirectionMove(0);
    Vector3 h = mgr.hitBallPos();
    ExpectNear(mgr.GetBallPos(), {h.x, std::fabs(h.y), h.z}, 1e-5f);
    mgr.HitBallDirectionMove(1);
    Vector3 v = c + (h - c) * 2.0f;
    ExpectNear(mgr.GetBallPos(), {v.x, std::fabs(v.y), v.z}, 1e-5f);
}

TEST_F(BallManagerTest, StepsAtRestRunTheBallsClockAndALaunchIsFollowedFromItsFirstStep) {
    Ground();
    float expected = 0;
    auto steps = [&](int n, float step) {
        for (int i = 0; i < n; ++i) {
            mgr.FixedUpdate(step);
            expected += step;
        }
    };
    // Bit for bit the sum of the steps, also across a change of step length.
    steps(7, 0.02f);
    EXPECT_EQ(mgr.ballPhysics()->GetCurAliveTime(), expected);
    steps(1, 0.01f);
    steps(3, 0.02f);
    EXPECT_EQ(mgr.ballPhysics()->GetCurAliveTime(), expected);
    // Handed to the ball unread, then steps of another length.
    steps(2, 0.02f);
    mgr.ballPhysics();
    steps(3, 0.01f);
    mgr.ballPhysics();
    steps(2, 0.01f);
    EXPECT_EQ(mgr.ballPhysics()->GetCurAliveTime(), expected);
    // Undrawn frames of a resting ball leave its steps counted where they are.
    for (BallType type : {BallType::None, BallType::CatchBall, BallType::PitchBall}) {
        mgr.SetBallType(type);
        expected = mgr.ballPhysics()->GetCurAliveTime();
        steps(2, 0.02f);
        mgr.Update();
        steps(1, 0.01f);
        mgr.Update();
        EXPECT_EQ(mgr.ballPhysics()->GetCurAliveTime(), expected) << static_cast<int>(type);
    }
    mgr.ballPhysics()->CountRestingSteps(2, 0.03f);
    mgr.ballPhysics()->CountRestingSteps(1, 0.02f);
    expected += 0.03f, expected += 0.03f, expected += 0.02f;
    EXPECT_EQ(mgr.ballPhysics()->GetCurAliveTime(), expected);
    mgr.MakeThrowBall({20, 1.8f, 20}, {0, 0, -1}, 5, 4, true);
    expected = 0;
    steps(1, 0.02f);
    EXPECT_FLOAT_EQ(mgr.ballPhysics()->GetActionTime(), 0.02f);
    EXPECT_NE(mgr.GetBallPos(), (Vector3{20, 1.8f, 20}));
    // Stopped in flight: the next steps rest again.
    mgr.ResetPhysics();
    expected = 0;
    steps(5, 0.02f);
    EXPECT_FALSE(mgr.ballPhysics()->IsActive());
    EXPECT_EQ(mgr.ballPhysics()->GetActionTime(), 0.0f);
    EXPECT_EQ(mgr.ballPhysics()->GetCurAliveTime(), expected);
}

// A caught ball's steps, the first of which still finds it launched, only keep its time: taken at
// once they leave it resting on the same clock. A flying ball placed by its steps (under its
// holder) takes none at once; a headless root ball takes those before its first report.
TEST_F(BallManagerTest, QuietStepsAreTakenAtOnceOnlyWhereTheyOnlyKeepTime) {
    Ground();
    mgr.MakeThrowBall({20, 1.8f, 20}, {0, 0, -1}, 5, 4, true);
    Follow(0.1f);
    EXPECT_EQ(mgr.QuietSteps(5, 0.02f), 0) << "placed by every step";
    GameObject* hand = GameObject::Create("Hand");
    mgr.CatchTheBall(hand, nullptr);
    ASSERT_FALSE(mgr.Rests(0.02f));
    ASSERT_EQ(mgr.QuietSteps(6, 0.02f), 6);
    mgr.TakeQuietSteps(6, 0.02f);
    EXPECT_TRUE(mgr.Rests(0.02f));
    float expected = 0;
    for (int i = 0; i < 6; ++i) expected += 0.02f;
    EXPECT_EQ(mgr.ballPhysics()->GetCurAliveTime(), expected);
    // A root ball in flight, headless.
    ball->transform()->SetParent(nullptr);
    mgr.Initialize();
    reports.clear();
    mgr.SetReportCallBack([this](R type) { reports.push_back(type); });
    mgr.MakeHitBall({0.1f, 0.9f, 0.4f}, 28, 10, GameForce(44.7f), false, 0, 0);
    mgr.OnHit({0.1f, 0.9f, 0.4f});
    const int quiet = mgr.QuietSteps(1000, 0.02f);
    ASSERT_GT(quiet, 10);
    mgr.TakeQuietSteps(quiet, 0.02f);
    EXPECT_TRUE(reports.empty());
    const BallPhysics* physics = mgr.ballPhysics();
    EXPECT_EQ(mgr.GetBallPos(), physics->GetPosition(physics->GetActionTime())) << "its place settled";
    mgr.FixedUpdate(0.02f);
    EXPECT_EQ(reports.size(), 1u) << "the next step reports";
}

TEST_F(BallManagerTest, ResetHidesTheBallAtTheOriginWithNoPath) {
    mgr.MakeThrowBall({20, 1.8f, 20}, {0, 0, -1}, 5, 4, true);
    mgr.Reset();
    EXPECT_EQ(mgr.ballType(), BallType::None);
    EXPECT_FALSE(ball->activeSelf());
    ExpectNear(mgr.GetBallPos(), Vector3::zero(), 1e-6f);
    EXPECT_FALSE(mgr.ballPhysics()->IsActive());
    // The report function survives the reset.
    EXPECT_TRUE(static_cast<bool>(mgr.ballPhysics()->m_ReportCallback));
}

}  // namespace
