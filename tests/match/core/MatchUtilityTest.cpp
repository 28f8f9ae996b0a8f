/*
 * Checks the geometry, strike, emotion and screen helpers that the match code calls as static
 * functions. Many of them read shared state, so fixtures prepare it: StrikeZoneTest supplies a
 * small table of common constants, ShippedParkTest loads the collision of the real park, and
 * ScreenTest builds on the first with a resolution and a camera. Their TearDowns undo this,
 * because that state outlives a single test. Helpers that depend on their arguments alone are
 * tested without a fixture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BuildPaths.h"
#include "MatchFixture.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/physics/LayerMask.h"
#include "foundation/AssetLoader.h"
#include "foundation/EnumNames.h"
#include "match/ball/Attribute.h"
#include "match/ball/BallDataTBL.h"
#include "match/ball/BallManager.h"
#include "match/ball/BallPhysicsUtil.h"
#include "match/ball/StadiumCollision.h"
#include "match/characters/MatchUtility.h"
#include "match/flow/GameUtil.h"
#include "match/presentation/GameCamera.h"
#include "match/situation/GameInfo.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/PlayerTypes.h"

namespace {

using engine::Vector3;

// The strike zone 0.5 m wide and 0.6 m high from 0.45 m up, in a running match.
class StrikeZoneTest : public MatchFixture {
  protected:
    // Row order gives the values their meaning: index 2 is the pitching distance of 18.44 m, 3 the
    // zone's width, 4 its height and 5 its lower edge. The loop adds 17 zero rows to these six,
    // making the 23 rows the table needs to load. The text must be registered before Initialize
    // reads it.
    void SetUp() override {
        MatchFixture::SetUp();
        std::string rows = "100\n10\n18.44\n0.5\n0.6\n0.45\n";
        for (int i = 6; i < 23; ++i) rows += "0\n";
        engine::Resources::AddText("TBL/Machanism/DefaultCommon", rows);
        AssetLoader::UnLoadResc();
        ASSERT_TRUE(DefaultCommonTBL::Inst().Initialize());
    }
    // Takes things down in the reverse order of SetUp. The table is a singleton, so without
    // Destroy these made-up rows would still be there for the next test in the process.
    void TearDown() override {
        DefaultCommonTBL::Inst().Destroy();
        AssetLoader::UnLoadResc();
        MatchFixture::TearDown();
    }
};

TEST_F(StrikeZoneTest, TheZoneComesFromTheCommonConstants) {
    const engine::Rect zone = MatchUtility::strikeZoneSize();
    EXPECT_FLOAT_EQ(zone.xMin(), -0.25f);
    EXPECT_FLOAT_EQ(zone.xMax(), 0.25f);
    EXPECT_FLOAT_EQ(zone.yMin(), 0.45f);
    EXPECT_FLOAT_EQ(zone.yMax(), 1.05f);
    EXPECT_EQ(MatchUtility::strikeZoneCenter(), Vector3(0, 0.75f, 0));
}

// The edges belong to the zone: both corner points are strikes, while one centimetre further out
// is a ball. Depth plays no part, as the point at z = 3 shows.
TEST_F(StrikeZoneTest, BallsInAndOutOfTheZone) {
    Start();
    const struct {
        Vector3 pos;
        bool strike;
    } cases[] = {
        {{0.0f, 0.75f, 0.0f}, true},   {{-0.25f, 0.45f, 0.0f}, true},  {{0.25f, 1.05f, 0.0f}, true},
        {{0.26f, 0.75f, 0.0f}, false}, {{-0.26f, 0.75f, 0.0f}, false}, {{0.0f, 0.44f, 0.0f}, false},
        {{0.0f, 1.06f, 0.0f}, false},  {{0.2f, 0.5f, 3.0f}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(GameUtil::IsStrike(c.pos), c.strike) << c.pos.x << ", " << c.pos.y;
}

// The point is the exact middle of the zone, so the false can only come from the slot's isStrike,
// which goes before the position.
TEST_F(StrikeZoneTest, AChosenProposalDecidesTheStrikeWhateverThePoint) {
    GameManager& gm = Start();
    Match::CatcherLeadSlotData slot;
    slot.isStrike = false;
    gm.gameInfo->SetPitchingData(Match::PitchingPredictionData(slot));
    EXPECT_FALSE(GameUtil::IsStrike({0.0f, 0.75f, 0.0f}));
}

// The first argument picks the hand asked about: true for throwing, false for batting. The two BH
// rows answer false for batting whichever arm throws.
TEST(HandTest, SwitchHittersBatRightAndLeftThrowersAreTheLT) {
    using H = PlayerHand;
    const struct {
        H hand;
        bool leftThrow;
        bool leftBat;
    } cases[] = {
        {H::RTRH, false, false}, {H::RTLH, false, true},  {H::LTRH, true, false},
        {H::LTLH, true, true},   {H::RTBH, false, false}, {H::LTBH, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchUtility::IsLeftHand(true, c.hand), c.leftThrow) << EnumToString(c.hand);
        EXPECT_EQ(MatchUtility::IsLeftHand(false, c.hand), c.leftBat) << EnumToString(c.hand);
    }
    EXPECT_TRUE(MatchUtility::IsLeftPitch(PlayerPitcherHand::L_Side));
    EXPECT_FALSE(MatchUtility::IsLeftPitch(PlayerPitcherHand::R_Under));
}

TEST(FieldGeometryTest, BasesAnglesAndMidPoints) {
    EXPECT_EQ(MatchUtility::GetBasePos(BaseType::Base_1), Vector3(19.1f, 0, 19.4f));
    EXPECT_EQ(MatchUtility::GetBasePos(BaseType::Base_2), Vector3(0, 0, 38.5f));
    EXPECT_EQ(MatchUtility::GetBasePos(BaseType::Base_3), Vector3(-19.1f, 0, 19.4f));
    EXPECT_EQ(MatchUtility::GetBasePos(BaseType::Base_H), Vector3());
    // Angles are in degrees on the ground plane, 0 along +z and growing towards +x.
    EXPECT_NEAR(MatchUtility::GetBaseAngle({}, {0, 0, 10}), 0.0f, 1e-4f);
    EXPECT_NEAR(MatchUtility::GetBaseAngle({}, {10, 0, 0}), 90.0f, 1e-4f);
    // Despite the 10 m between the points, the result is not halfway at x = 5. It lies 4 m from
    // the first point, at 90 degrees to the line towards the second, here straight along +z.
    const Vector3 mid = MatchUtility::GetBaseMidPosition({}, {10, 5, 0}, 90.0f, 4.0f);
    EXPECT_NEAR(mid.x, 0.0f, 1e-4f);
    EXPECT_NEAR(mid.z, 4.0f, 1e-4f);
    // Goes 2.5 m from the first point towards the second on the ground; the heights 3 and 9 are
    // dropped and the result has y = 0.
    const Vector3 moved = MatchUtility::SetVectorDist({0, 3, 0}, {0, 9, 10}, 2.5f);
    EXPECT_EQ(moved, Vector3(0, 0, 2.5f));
}

TEST(EmotionTest, TheInningEndEmotionFollowsTheScoreAndTheHalfsRuns) {
    using T = INNING_END_EMOTION_TYPE;
    // home, away, runs of the half, home side, inning
    EXPECT_EQ(MatchUtility::GetInningEndEmotionType(3, 1, 2, true, 9), T::ON_FINAL_WIN_LOSE_POINT);
    EXPECT_EQ(MatchUtility::GetInningEndEmotionType(3, 1, 0, true, 9), T::ON_FINAL_WIN_LOSE_POINT_ZERO);
    // The score is level after a half with one run, so before that run one side was ahead; that
    // makes it a lead change.
    EXPECT_EQ(MatchUtility::GetInningEndEmotionType(2, 2, 1, true, 5),
              T::ON_WIN_LOSE_POINT_SMALL_LEAD_CHANGE);
    EXPECT_EQ(MatchUtility::GetInningEndEmotionType(1, 5, 2, true, 5), T::ON_LOSE_LOSE_POINT);
    EXPECT_EQ(MatchUtility::GetInningEndEmotionType(1, 2, 0, true, 5), T::ON_LOSE_SMALL_LEAD_LOSE_POINT_ZERO);
    EXPECT_EQ(MatchUtility::GetInningEndEmotionType(1, 6, 0, true, 5), T::ON_LOSE_BIG_LEAD_LOSE_POINT_ZERO);
    EXPECT_EQ(MatchUtility::GetInningEndEmotionType(6, 1, 0, true, 3), T::ON_WIN_LOSE_POINT_ZERO);
    EXPECT_EQ(MatchUtility::GetInningEndEmotionType(6, 1, 3, true, 3), T::ON_WIN_LOSE_POINT_BIG);
    EXPECT_EQ(MatchUtility::GetInningEndEmotionType(6, 1, 1, true, 3), T::ON_WIN_LOSE_POINT_SMALL_BIG_LEAD);
    // Seen from the away side, 1 to 3 is a lead of two, which counts as small, where the five of 6
    // to 1 above counts as big.
    EXPECT_EQ(MatchUtility::GetInningEndEmotionType(1, 3, 1, false, 3),
              T::ON_WIN_LOSE_POINT_SMALL_SMALL_LEAD);
    // Both start at -1, a value no expected result has, so a call that left them unwritten would
    // fail. The emotion is the same in the two calls; the score alone moves the answer from 3 and
    // 1 to 0 and 0.
    int type = -1, detail = -1;
    MatchUtility::GetPSOMotionType(T::ON_LOSE_LOSE_POINT, 1, 5, true, type, detail);
    EXPECT_EQ(type, 3);
    EXPECT_EQ(detail, 1);
    MatchUtility::GetPSOMotionType(T::ON_LOSE_LOSE_POINT, 5, 1, true, type, detail);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(detail, 0);
}

// The speed a panel shows is the one the pitch was thrown at: the pitching distance (18.44 m
// here) over the time to the plate, by the path-speed ratio (1 without a ball row).
TEST_F(StrikeZoneTest, APitchSpeedComesBackFromItsTimeToThePlate) {
    // Metres per second times 3.6 is km/h, so a time of 18.44 * 3.6 / 150 = 0.4426 s must give 150
    // back. The panel shows whole numbers, hence 121 for 121.4. A time of zero or less answers 0
    // instead of being divided by.
    Start();
    EXPECT_EQ(GameUtil::CalcPitchSpeedForUI(18.44f * 3.6f / 150.0f), 150);
    EXPECT_EQ(GameUtil::CalcPitchSpeedForUI(18.44f * 3.6f / 121.4f), 121);
    EXPECT_EQ(GameUtil::CalcPitchSpeedForUI(0.0f), 0);
    EXPECT_EQ(GameUtil::CalcPitchSpeedForUI(-1.0f), 0);
}

// The ball picker's marker follows the pitch: from start as the ball leaves the hand to end as it
// reaches the plate, and only from the path's middle on when not showing all of it.
TEST_F(StrikeZoneTest, TheBallPickerFollowsThePitchAlongItsPath) {
    // Starts away from zero to show that a refused call clears the output instead of leaving the
    // old position in it.
    Vector3 at{1, 1, 1};
    EXPECT_FALSE(GameUtil::GetBallPickingPosition({}, {100, 0, 0}, true, at)) << "no match";
    EXPECT_EQ(at, Vector3{});
    EXPECT_FLOAT_EQ(GameUtil::CalcBatterTimingSize(), 0.0f);
    engine::GameObject::Create("BaseBall");
    GameManager& gm = Start();
    BallData data;
    data.count = 7;
    for (int i = 0; i < data.count; ++i) data.SPMin.push_back({0, 0.8f, 18.44f * i / 6.0f});
    // With the lower and upper path the same, there is no spread between them, and the ball's
    // place depends on time alone.
    data.SPMax = data.SPMin;
    data.inTime = data.outTime = data.throwSpeedRatio = 1.0f;
    BallManager& balls = *gm.ballMgr;
    balls.SetBallType(BallType::PitchBall);
    balls.BuildSplinePoint(data, 0.0f, {0, 0.75f, 18.44f}, {0, 0.75f, 0});
    const float reach = 0.4f;
    balls.UpdateBallLocation(0.1f, reach);  // a quarter of the way
    ASSERT_TRUE(GameUtil::GetBallPickingPosition({}, {100, 0, 0}, true, at));
    EXPECT_NEAR(at.x, 25.0f, 2.0f);
    EXPECT_FALSE(GameUtil::GetBallPickingPosition({}, {100, 0, 0}, false, at)) << "not yet half way";
    EXPECT_EQ(at, Vector3{});
    // The time is counted from the throw, not from the last call, so the ball is now at 0.3 / 0.4
    // = 0.75 of its path. With the first half hidden, the marker stretches over the rest: (0.75 -
    // 0.5) / 0.5 = 0.5, which is x = 50 of 100.
    balls.UpdateBallLocation(0.3f, reach);
    ASSERT_TRUE(GameUtil::GetBallPickingPosition({}, {100, 0, 0}, false, at));
    EXPECT_NEAR(at.x, 50.0f, 4.0f);
    balls.UpdateBallLocation(reach, reach);
    ASSERT_TRUE(GameUtil::GetBallPickingPosition({}, {100, 0, 0}, true, at));
    EXPECT_NEAR(at.x, 100.0f, 1.0f);
    // Puts the ball half a metre behind the plate by hand, since z falls from the mound towards
    // the plate at 0.
    balls.ballObject()->transform()->SetPosition({0, 0.75f, -0.5f});
    EXPECT_FALSE(GameUtil::GetBallPickingPosition({}, {100, 0, 0}, true, at)) << "past the plate";
    // Without camera motion between the two projections the meter has no least size.
    EXPECT_FLOAT_EQ(GameUtil::GetPitchingMeterMinSize(), 0.0f);
    EXPECT_FLOAT_EQ(GameUtil::CalcBatterTimingSize(), 0.0f);
}

// 15 lies halfway from 10 to 20, and 30 gives 2, cut to 1 unless the last argument is true. For
// the empty range 10 to 10 the unclamped call answers 0, while the clamped one answers 1 for a
// value above it.
TEST(RatioTest, RatiosClampUnlessToldAndAnEmptyRangeIsZero) {
    EXPECT_FLOAT_EQ(MatchUtility::Ratio(10, 20, 15), 0.5f);
    EXPECT_FLOAT_EQ(MatchUtility::Ratio(10, 20, 30), 1.0f);
    EXPECT_FLOAT_EQ(MatchUtility::Ratio(10, 20, 30, true), 2.0f);
    EXPECT_FLOAT_EQ(MatchUtility::Ratio(10, 10, 30), 1.0f);
    EXPECT_FLOAT_EQ(MatchUtility::Ratio(10, 10, 30, true), 0.0f);
    EXPECT_FALSE(MatchUtility::CheckRandomPer100(0.0f));
    EXPECT_TRUE(MatchUtility::CheckRandomPer100(100.0f));
    // The result is the number of miles in 150 km: 150 * 0.621 = 93.2, given as a whole 93.
    EXPECT_EQ(GameUtil::ConvertMileToKM(150.0f), 93);
}

// The park the game ships with.
class ShippedParkTest : public testsupport::WorldTest {
  protected:
    // The old content root is saved before it is replaced, and the layers and the stadium are
    // loaded after the switch so that they come from the shipped content. If the last assertion
    // fails, gtest skips the test body but still runs TearDown, which puts the root back.
    void SetUp() override {
        WorldTest::SetUp();
        saved_ = engine::Resources::contentRoot();
        engine::Resources::SetContentRoot(BASEBALL_CONTENT_DIR);
        AssetLoader::UnLoadResc();
        engine::LayerMask::Reload();
        ASSERT_NE(StadiumCollision::Load(), nullptr);
    }
    // The world is torn down while the shipped content is still in place. The layers are reloaded
    // last, once the saved root is back, or later tests would keep the shipped ones.
    void TearDown() override {
        WorldTest::TearDown();
        AssetLoader::UnLoadResc();
        engine::Resources::SetContentRoot(saved_);
        engine::LayerMask::Reload();
    }
    std::filesystem::path saved_;
};

// In centre field the fence stands about 122 m from the plate. A point at 130 is therefore
// refused, with the wall reported at 122 on the ground, and a point at 100 has 22 m left to it.
TEST_F(ShippedParkTest, TheFieldIsOpenUpToTheFenceAndTheStandsAreOutside) {
    EXPECT_TRUE(MatchUtility::IsFloor_NotCheckFromSky({20, 0, 60}));
    Vector3 wall;
    EXPECT_FALSE(MatchUtility::IsFloor_NotCheckFromSky({0, 0, 130}, wall));
    EXPECT_NEAR(wall.z, 122.0f, 0.5f);
    EXPECT_EQ(wall.y, 0.0f);
    EXPECT_FALSE(MatchUtility::BallOutSide({0, 0, 60}));
    EXPECT_TRUE(MatchUtility::BallOutSide({2, 15, 140}));
    EXPECT_NEAR(MatchUtility::DistanceFromFenseToPosition({0, 0, 100}), 22.0f, 0.5f);
}

TEST_F(ShippedParkTest, RayAndSphereMeetTheFenceWithItsAttribute) {
    const int mask = BallPhysicsUtil::MakeLayer(GameObjectLayer::VisCollision);
    Vector3 point, normal;
    engine::GameObject* object = nullptr;
    Attribute* attribute = nullptr;
    ASSERT_TRUE(MatchUtility::IsBallCollideToObject(mask, {0, 1, 100}, {0, 1, 130}, point, object, attribute,
                                                    normal, false));
    EXPECT_NEAR(point.z, 122.0f, 0.1f);
    ASSERT_NE(attribute, nullptr);
    EXPECT_EQ(attribute->m_MeshAttrib, MeshAttribute::FS_Fence);
    // The normal points back towards the plate, against the flight of the ball.
    EXPECT_LT(normal.z, 0.0f);
    Vector3 sphere;
    ASSERT_TRUE(MatchUtility::IsBallCollideToObject_Sphere(mask, {0, 1, 100}, {0, 1, 130}, sphere, object,
                                                           attribute, normal));
    EXPECT_NEAR(sphere.z, 122.0f, 0.1f);
    // This segment ends at 110, short of the fence. object and point still hold the earlier hits,
    // so the checks below show that a miss clears them.
    EXPECT_FALSE(MatchUtility::IsBallCollideToObject(mask, {0, 1, 100}, {0, 1, 110}, point, object, attribute,
                                                     normal, true));
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(point, Vector3());
}

class ScreenTest : public StrikeZoneTest {
  protected:
    // The resolution is static, so it is reset here before the match and the table go.
    void TearDown() override {
        engine::Screen::Reset();
        StrikeZoneTest::TearDown();
    }
    // The match camera 10 m behind the plate, level, looking at the pitcher.
    engine::Camera* MatchCamera(GameManager& gm) {
        engine::GameObject* rig = engine::GameObject::Create("MatchCamera");
        rig->transform()->SetPosition({0, 0.75f, -10});
        engine::Camera* camera = rig->AddComponent<engine::Camera>();
        gm.gameCamera->camera = camera;
        return camera;
    }
};

// 720 by 1280 is the reference, with a scale of 1. Max and min are the larger and smaller of width
// / 720 and height / 1280: 1080 by 1280 gives 1.5 and 1. The world scale is one over the minimum,
// so 1440 by 2560 gives 0.5.
TEST_F(ScreenTest, TheScaleAgainstTheReferenceScreen) {
    const struct {
        int w, h;
        float max, min, toWorld;
    } cases[] = {
        {720, 1280, 1, 1, 1}, {1440, 2560, 2, 2, 0.5f}, {1080, 1280, 1.5f, 1, 1}, {720, 1920, 1.5f, 1, 1}};
    for (const auto& c : cases) {
        engine::Screen::SetResolution(c.w, c.h);
        EXPECT_FLOAT_EQ(GameUtil::resolutionMax(), c.max) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(GameUtil::resolutionMin(), c.min) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(GameUtil::resolutionToWorld(), c.toWorld) << c.w << "x" << c.h;
    }
}

TEST_F(ScreenTest, FieldPointsGoToTheScreenAndBackThroughTheMatchCamera) {
    engine::Screen::SetResolution(720, 1280);
    GameManager& gm = Start();
    // The match runs but its camera is not set yet; the helpers then answer a zero point and an
    // empty rectangle.
    EXPECT_EQ(GameUtil::GameWorldToScreen({0, 0.75f, 0}), Vector3());
    EXPECT_EQ(GameUtil::GetStrikeZoneSize(), engine::Rect());
    MatchCamera(gm);
    const Vector3 centre = GameUtil::GameWorldToScreen({0, 0.75f, 0});
    EXPECT_NEAR(centre.x, 360.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 640.0f, 1e-3f);
    // The z of a screen point is its distance in front of the camera, here the 10 m to the plate.
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    // A pixel alone is a ray; the point returned is where that ray meets the plate's plane, z = 0,
    // whatever z is passed in. Projecting it again must lead back to the same pixel.
    const Vector3 back = GameUtil::ScreenToGameWorld({500.0f, 900.0f, 0.0f});
    EXPECT_NEAR(back.z, 0.0f, 1e-4f);
    const Vector3 again = GameUtil::GameWorldToScreen(back);
    EXPECT_NEAR(again.x, 500.0f, 1e-2f);
    EXPECT_NEAR(again.y, 900.0f, 1e-2f);
    // At 10 m a vertical field of view of 60 degrees spans 2 * 10 * tan(30) metres over 1280 pixels.
    const float metresPerPixel = 2.0f * 10.0f * std::tan(3.1415927f / 6.0f) / 1280.0f;
    const engine::Rect zone = GameUtil::GetStrikeZoneSize();
    // x is the middle of the zone, not its left edge: the zone is about 55 pixels wide, so an edge
    // would lie near 332.
    EXPECT_NEAR(zone.x, 360.0f, 1e-2f);
    EXPECT_NEAR(zone.width, 0.5f / metresPerPixel, 0.05f);
    EXPECT_NEAR(zone.height, 0.6f / metresPerPixel, 0.05f);
}

}  // namespace
