/*
 * Checks the direction, distance and run-type rules of DPlayerFunc, then the height its mound
 * check gives for a point. The side classifiers run from tables: a row places a target at a signed
 * angle from +z and lists the answer wanted from the functions under test for one throwing hand.
 * The mound tests put a real box collider on a layer named as floor and change the collider, its
 * layer or the layer names between queries. Passing the same MoundCast to repeated queries shows
 * whether an answer kept from an earlier cast is dropped once it is out of date.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "match/fielding/fielders/DPlayerFunc.h"
#include "tests/support/World.h"

using namespace Zelt::Mechanism;
using D = DEFENSE_DIRECTION;
using engine::Vector3;

namespace {

const Vector3 kForward{0, 0, 1};

// The ground direction at signed angle a from +z (positive toward -x, as the ground angle counts).
Vector3 AtAngle(float a) {
    // Angle 90 gives (-1, 0, 0) and angle -90 gives (1, 0, 0). The vector has unit length and no
    // height, so only its bearing can affect a classifier.
    float r = a * engine::Mathf::Deg2Rad;
    return {-std::sin(r), 0, std::cos(r)};
}

// One target angle with the answers of five classifiers that cut the circle at different places.
// At 30 degrees, right-handed, wideSide and tag already say ForeHand while the other three still
// say Front.
struct FourWayCase {
    float angle;
    bool leftHand;
    D wideSide;
    D narrowSide;
    D forward;
    // Result of the overload that takes a position, a facing and a target. Its sides are swapped
    // against the other columns: at 60 degrees, right-handed, it wants BackHand where the rest
    // want ForeHand.
    D fromTo;
    // No row wants Back here: at 151 degrees the other columns say Back and this one still says
    // ForeHand.
    D tag;
};

class FourWayTest : public ::testing::TestWithParam<FourWayCase> {};

TEST_P(FourWayTest, ClassifiesTheSideOfTheTarget) {
    const FourWayCase& c = GetParam();
    Vector3 target = AtAngle(c.angle);
    // Filled by the classifier with the signed angle in degrees. It is compared right after the
    // first call, before the later calls are handed the same variable.
    float a = 0;
    EXPECT_EQ(DPlayerFunc::CalcDirection_WideSide(kForward, c.leftHand, target, a), c.wideSide);
    EXPECT_NEAR(a, c.angle, 1e-3f);
    EXPECT_EQ(DPlayerFunc::CalcDirection_Narrow_Side(kForward, c.leftHand, target, a), c.narrowSide);
    EXPECT_EQ(DPlayerFunc::CalcDirection(kForward, c.leftHand, target, a), c.forward);
    EXPECT_EQ(DPlayerFunc::CalcDirection(Vector3(0, 0, 0), kForward, c.leftHand, target), c.fromTo);
    EXPECT_EQ(DPlayerFunc::CalcDirection_Tag(kForward, c.leftHand, target, a), c.tag);
}

// Switching the hand mirrors the sides: 60 degrees is ForeHand for a right-hander and BackHand for
// a left-hander. The rows at 151 and -151 sit just inside the Back sector.
INSTANTIATE_TEST_SUITE_P(
    Table, FourWayTest,
    ::testing::Values(FourWayCase{0, false, D::Front, D::Front, D::Front, D::Front, D::Front},
                      FourWayCase{30, false, D::ForeHand, D::Front, D::Front, D::Front, D::ForeHand},
                      FourWayCase{-30, false, D::BackHand, D::Front, D::Front, D::Front, D::BackHand},
                      FourWayCase{60, false, D::ForeHand, D::ForeHand, D::ForeHand, D::BackHand, D::ForeHand},
                      FourWayCase{60, true, D::BackHand, D::BackHand, D::BackHand, D::ForeHand, D::BackHand},
                      FourWayCase{-100, false, D::BackHand, D::BackHand, D::BackHand, D::ForeHand,
                                  D::BackHand},
                      FourWayCase{151, false, D::Back, D::Back, D::Back, D::Back, D::ForeHand},
                      FourWayCase{-151, true, D::Back, D::Back, D::Back, D::Back, D::ForeHand},
                      FourWayCase{10, true, D::Front, D::Front, D::Front, D::Front, D::Front}));

struct EightWayCase {
    float angle;
    bool leftHand;
    D forward;
    // As in the four-way table, the position overload swaps the sides, diagonals included: 40
    // degrees gives Front_ForeHand in one column and Front_BackHand in the other.
    D fromTo;
};

class EightWayTest : public ::testing::TestWithParam<EightWayCase> {};

TEST_P(EightWayTest, ClassifiesTheDetailSideOfTheTarget) {
    const EightWayCase& c = GetParam();
    float a = 0;
    EXPECT_EQ(DPlayerFunc::CalcDirection2(kForward, c.leftHand, AtAngle(c.angle), a), c.forward);
    EXPECT_EQ(DPlayerFunc::CalcDirection2(Vector3(0, 0, 0), kForward, c.leftHand, AtAngle(c.angle)),
              c.fromTo);
}

INSTANTIATE_TEST_SUITE_P(Table, EightWayTest,
                         ::testing::Values(EightWayCase{0, false, D::Front, D::Front},
                                           EightWayCase{40, false, D::Front_ForeHand, D::Front_BackHand},
                                           EightWayCase{90, false, D::ForeHand, D::BackHand},
                                           EightWayCase{130, false, D::Back_ForeHand, D::Back_BackHand},
                                           EightWayCase{-40, false, D::Front_BackHand, D::Front_ForeHand},
                                           EightWayCase{-90, true, D::ForeHand, D::BackHand},
                                           EightWayCase{-130, true, D::Back_ForeHand, D::Back_BackHand},
                                           EightWayCase{170, false, D::Back, D::Back}));

// The front sector is lopsided. For a right-hander -40 is still Front and -50 is BackHand, while
// on the glove side 35 is already ForeHand; for a left-hander the long part lies at positive
// angles.
TEST(DPlayerFuncTest, WideForeHandFrontReachesFurtherAcrossTheBody) {
    EXPECT_EQ(DPlayerFunc::CalcDirection_WideForeHand(kForward, false, AtAngle(-40)), D::Front);
    EXPECT_EQ(DPlayerFunc::CalcDirection_WideForeHand(kForward, false, AtAngle(35)), D::ForeHand);
    EXPECT_EQ(DPlayerFunc::CalcDirection_WideForeHand(kForward, true, AtAngle(40)), D::Front);
    EXPECT_EQ(DPlayerFunc::CalcDirection_WideForeHand(kForward, false, AtAngle(-50)), D::BackHand);
    EXPECT_EQ(DPlayerFunc::CalcDirection_WideForeHand(kForward, false, AtAngle(160)), D::Back);
}

TEST(DPlayerFuncTest, DistanceIgnoresHeight) {
    // The points lie 3 m and 4 m apart on the ground, giving 5. Counting the 7 m of height as well
    // would give about 8.6.
    EXPECT_FLOAT_EQ(DPlayerFunc::Distance({0, 5, 0}, {3, -2, 4}), 5.0f);
}

TEST(DPlayerFuncTest, RotateTargetByRunType) {
    Vector3 start{0, 0, 10}, target{0, 0, 20};
    // A zero vector is the answer for run types 31 and 204, and type 33 gives the target itself,
    // so a caller has to tell zero from a real point.
    EXPECT_EQ(DPlayerFunc::GetRotateTarget_ByRunType(31, start, target, false), Vector3(0, 0, 0));
    EXPECT_EQ(DPlayerFunc::GetRotateTarget_ByRunType(204, start, target, true), Vector3(0, 0, 0));
    EXPECT_EQ(DPlayerFunc::GetRotateTarget_ByRunType(33, start, target, false), target);
    // start - target = (0, 0, -10) turned +90 degrees: (10, 0, 0).
    Vector3 side = DPlayerFunc::GetRotateTarget_ByRunType(131, start, target, false);
    // The turned offset (10, 0, 0) is added to the start (0, 0, 10), which gives (10, 0, 10).
    EXPECT_NEAR(side.x, 10.0f, 1e-4f);
    EXPECT_NEAR(side.z, 10.0f, 1e-4f);
    // The last argument flips the sideways offset, so the x of run type 131 goes from 10 to -10.
    // Run type 202 gives -10 without the flip.
    Vector3 mirrored = DPlayerFunc::GetRotateTarget_ByRunType(131, start, target, true);
    EXPECT_NEAR(mirrored.x, -10.0f, 1e-4f);
    Vector3 other = DPlayerFunc::GetRotateTarget_ByRunType(202, start, target, false);
    EXPECT_NEAR(other.x, -10.0f, 1e-4f);
}

TEST(DPlayerFuncTest, HeadLookStartsLaterForRunsThatStartFacingAway) {
    for (int runType : {31, 32, 131, 132, 133, 134})
        EXPECT_FLOAT_EQ(DPlayerFunc::GetHeadLookStartTimeByRunType(runType, 1), 2.2f);
    for (int runType : {30, 33, 130, 201, 204})
        EXPECT_FLOAT_EQ(DPlayerFunc::GetHeadLookStartTimeByRunType(runType, 1), 1.0f);
}

}  // namespace

namespace {

// Holds a box whose top is at 0.125 + 0.25 / 2 = 0.25 m and which covers x from -3 to 3 and z from
// 15.8 to 21.8. The tests pick points inside and outside that square.
class MoundCheckPositionTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::LayerMask::SetLayerName(9, "Floor_Mound");
        mound = engine::GameObject::Create("mound");
        mound->SetLayer(9);
        box = mound->AddComponent<engine::BoxCollider>();
        box->SetCenter({0, 0.125f, 18.8f});
        box->SetSize({6, 0.25f, 6});
        engine::Physics::SyncTransforms();
    }
    void TearDown() override {
        // The text goes first because Reload reads it: reloading before the removal would bring
        // back the names a test had added and leave them for the next one.
        engine::Resources::RemoveText(engine::LayerMask::kAssetName);
        engine::LayerMask::Reload();
        WorldTest::TearDown();
    }
    // A mound of 0.25 m on the floor layer, 18.8 m out.
    engine::GameObject* mound = nullptr;
    engine::BoxCollider* box = nullptr;
};

TEST_F(MoundCheckPositionTest, StandsOnTheMoundSurfaceAndKeepsTheHeightOverEmptySpace) {
    Vector3 on = DPlayerFunc::GetMoundCheckPosition({0.5f, 3, 18.8f}, 0.1f);
    // The surface at 0.25 plus the modifier 0.1 gives 0.35; the 3 m of the input point is dropped.
    // Over empty space the point's own height is the base instead, 2 + 0.1 = 2.1.
    EXPECT_NEAR(on.y, 0.35f, 1e-4f);
    EXPECT_FLOAT_EQ(on.x, 0.5f);
    Vector3 off = DPlayerFunc::GetMoundCheckPosition({30, 2, 30}, 0.1f);
    EXPECT_FLOAT_EQ(off.y, 2.1f);
}

// A fielder keeps its latest cast; each change below must reach the next answer.
TEST_F(MoundCheckPositionTest, KeptCastIsTakenAgainWhenWhatItMeetsChanges) {
    DPlayerFunc::MoundCast kept;
    // Captured by reference so that all calls share one kept cast. The modifier is 0, so the
    // result is the bare surface height, or the input height of 3 when nothing is met.
    auto height = [&kept](Vector3 p) { return DPlayerFunc::GetMoundCheckPosition(p, 0, kept).y; };
    const Vector3 onMound{0.5f, 3, 18.8f};
    EXPECT_NEAR(height(onMound), 0.25f, 1e-4f);
    // The same point with nothing changed, so the kept cast may answer and must give the same
    // height.
    EXPECT_NEAR(height(onMound), 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(height({10, 3, 18.8f}), 3.0f);  // another point
    EXPECT_NEAR(height(onMound), 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(height({0.5f, 3, 30}), 3.0f);
    EXPECT_NEAR(height(onMound), 0.25f, 1e-4f);
    mound->transform()->SetPosition({0, 0.5f, 0});  // a collider moved
    engine::Physics::SyncTransforms();
    EXPECT_NEAR(height(onMound), 0.75f, 1e-4f);
    box->SetSize({6, 1, 6});  // a shape changed
    // The box centre is now at 0.125 + 0.5 = 0.625 and its half height is 0.5, so the top is at
    // 1.125. No SyncTransforms follows the resize, unlike the move above.
    EXPECT_NEAR(height(onMound), 1.125f, 1e-4f);
    mound->SetLayer(0);  // left the floor layers
    EXPECT_FLOAT_EQ(height(onMound), 3.0f);
    mound->SetLayer(9);
    EXPECT_NEAR(height(onMound), 1.125f, 1e-4f);
    engine::LayerMask::SetLayerName(9, "Seats");  // the names changed
    EXPECT_FLOAT_EQ(height(onMound), 3.0f);
    engine::LayerMask::SetLayerName(9, "Floor_Mound");
    engine::GameObject* step = engine::GameObject::Create("step");  // a collider joined
    step->SetLayer(9);
    auto* higher = step->AddComponent<engine::BoxCollider>();
    higher->SetCenter({0, 2, 18.8f});
    higher->SetSize({2, 0.5f, 2});
    // The step's top is 2 + 0.25 = 2.25, above the mound's 1.125, so the higher surface has to win
    // although the mound is still under the point.
    EXPECT_NEAR(height(onMound), 2.25f, 1e-4f);
    step->SetActive(false);  // and left
    EXPECT_NEAR(height(onMound), 1.125f, 1e-4f);
}

// Earlier points are answered again from what was cast there, as long as the colliders, layers and
// mask stay the same: each change must reach every point seen before, not only the latest.
TEST_F(MoundCheckPositionTest, EarlierPointsAreCastAgainWhenWhatTheyMeetChanges) {
    DPlayerFunc::MoundCast kept;
    auto height = [&kept](Vector3 p) { return DPlayerFunc::GetMoundCheckPosition(p, 0, kept).y; };
    const Vector3 left{-0.5f, 3, 18.8f}, right{0.5f, 3, 18.8f}, off{30, 3, 30};
    struct Change {
        const char* name;
        std::function<void()> apply;
        float onMound;
    };
    // The rows build on each other and their order matters: the 1.125 of ShapeChanged includes the
    // 0.5 m lift of ColliderMoved, and LayerBack returns to that height.
    for (const Change& c :
         {Change{"Nothing", [] {}, 0.25f},
          Change{"ColliderMoved",
                 [this] {
                     mound->transform()->SetPosition({0, 0.5f, 0});
                     engine::Physics::SyncTransforms();
                 },
                 0.75f},
          Change{"ShapeChanged",
                 [this] {
                     box->SetSize({6, 1, 6});
                 },
                 1.125f},
          Change{"LayerLeft", [this] { mound->SetLayer(0); }, 3.0f},
          Change{"LayerBack", [this] { mound->SetLayer(9); }, 1.125f},
          Change{"NamesChanged", [] { engine::LayerMask::SetLayerName(9, "Seats"); }, 3.0f}}) {
        c.apply();
        // left and right come round twice with a point off the mound between them, so answers are
        // wanted for points that are not the latest one cast.
        for (Vector3 p : {left, off, right, left, right}) {
            if (p.z == off.z)
                EXPECT_FLOAT_EQ(height(p), 3.0f) << c.name;
            else
                EXPECT_NEAR(height(p), c.onMound, 1e-4f) << c.name;
        }
    }
}

// The floor mask is kept between steps: renaming or reloading the layers must reach the next cast.
TEST_F(MoundCheckPositionTest, FollowsTheLayerNamesWhenTheyChange) {
    // Uses the overload without a kept cast, so a stale height here could come only from the floor
    // mask.
    auto heightOnMound = [] { return DPlayerFunc::GetMoundCheckPosition({0.5f, 3, 18.8f}, 0).y; };
    EXPECT_NEAR(heightOnMound(), 0.25f, 1e-4f);
    engine::LayerMask::SetLayerName(9, "Seats");
    EXPECT_FLOAT_EQ(heightOnMound(), 3.0f);
    // Both "Floor" and "Floor_Mound" count as floor names, while "Seats" does not.
    engine::LayerMask::SetLayerName(9, "Floor");
    EXPECT_NEAR(heightOnMound(), 0.25f, 1e-4f);
    // A line of the asset is a layer number and a name. The new text takes effect through Reload,
    // so both calls are made before the height is asked again.
    engine::Resources::AddText(engine::LayerMask::kAssetName, "9 Seats\n");
    engine::LayerMask::Reload();
    EXPECT_FLOAT_EQ(heightOnMound(), 3.0f);
    engine::Resources::AddText(engine::LayerMask::kAssetName, "9 Floor_Mound\n");
    engine::LayerMask::Reload();
    EXPECT_NEAR(heightOnMound(), 0.25f, 1e-4f);
}

}  // namespace
