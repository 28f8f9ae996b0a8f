/*
 * Checks the field geometry, role tests, walk-off and turn-end rules, and the floor and fence
 * queries of the simulation. The first group calls the static functions of Utility with plain
 * values or with state set on INFO_CONTAINER and, for the scores, on the match. Two further
 * fixtures cast against collision geometry: one has a single wall whose results can be worked out
 * by hand, the other loads the stadium's own collision. Home plate is the origin, +z runs out over
 * the mound to second base and +x is the first base side.
 */
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "foundation/EnumNames.h"
#include "match/ball/StadiumCollision.h"
#include "match/flow/DataManager.h"
#include "match/flow/Instance.h"
#include "match/flow/RescLoader.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/core/CalculateUtility.h"
#include "match/sim/core/Utility.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/GameInfo.h"
#include "match/situation/InfoContainer.h"
#include "match/situation/InningType.h"
#include "tables/AIDefenseConstTBL.h"
#include "tables/DefenseFormationTBL.h"
#include "tables/PlayerTypes.h"
#include "tables/TableRow.h"
#include "tests/support/SimFixture.h"

using namespace Zelt::Mechanism;
using P = E_PLAYER_POSITION;
using V = engine::Vector3;

namespace {

void ExpectNear(V a, V b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

using Geometry = SimTest;

TEST_F(Geometry, FixedPointsOfTheField) {
    ExpectNear(Utility::GetBasePos(MBaseType::BaseH), {});
    // Relay is no real base, so its position falls back to the origin.
    ExpectNear(Utility::GetBasePos(MBaseType::Relay), {});
    ExpectNear(Utility::GetBasePos(MBaseType::Base3), {-19.1f, 0, 19.4f});
    ExpectNear(Utility::GetBaseRunPos(MBaseType::Base1), {19.58f, 0, 19.36f});
    ExpectNear(Utility::GetBaseNearPos(MBaseType::BaseH), {0, 0, 1.5f});
    // None is treated as home and gets the point 1.5 in front of the plate, while Relay and a
    // value outside the enum get the origin.
    ExpectNear(Utility::GetBaseNearPos(MBaseType::None), {0, 0, 1.5f});
    ExpectNear(Utility::GetBaseNearPos(MBaseType::Relay), {});
    ExpectNear(Utility::GetBaseNearPos(static_cast<MBaseType>(-1)), {});
    ExpectNear(Utility::GetBaseClearPos(MBaseType::Base2), {0, 0, 36});
    ExpectNear(Utility::MoundPos(), {0, 0, 18.8f});
    Instance::INFO_CONTAINER()->SetHomeDugOut1B(true);
    // With the home dugout on the first base side, the home team is at x = 22 and the visitors are
    // mirrored to -22.
    ExpectNear(Utility::GetDugOutPos(true), {22, 0.3f, -3});
    ExpectNear(Utility::GetDugOutPos(false), {-22, 0.3f, -3});
}

TEST_F(Geometry, DefaultPositionsByRole) {
    ExpectNear(Utility::GetDefaultPosition(P::ePP_JUDGE_2B, true), {6, 0, 42});
    ExpectNear(Utility::GetDefaultPosition(P::ePP_JUDGE_2B, false), {6, 0, 42});
    // The second argument moves the batter to the other side of the plate; the umpire above
    // ignores it.
    ExpectNear(Utility::GetDefaultPosition(P::ePP_BATTER, true), {0.75f, 0, 0});
    ExpectNear(Utility::GetDefaultPosition(P::ePP_BATTER, false), {-0.75f, 0, 0});
    ExpectNear(Utility::GetDefaultPosition(P::ePP_RUNNER_2B, false), {0, 0, 38.5f});
    ExpectNear(Utility::GetDefaultPosition(P::ePP_COACH_3B, false), {-20, 0, 15});
    ExpectNear(Utility::GetDefaultPosition(P::ePP_RUNNER_TOTAL, false), {});
    // No formation row for the stadium: the fielders have no spot of their own.
    ExpectNear(Utility::GetDefaultPosition(P::ePP_SS, false), {});

    // The constant is stored as a float and selects the row with groupTID 1, so 1.9 is cut down to
    // 1; rounding would give 2.
    AIDefenseConstTBL::Inst().AddData(static_cast<int>(AIDefenseConstantsType::Default_Formation_ID), 1.9f);
    FormationData row;
    row.stadiumTID = 7;
    row.groupTID = 1;
    // The array is indexed by role value minus one: the pitcher is entry 0 and the shortstop, role
    // 6, is entry 5.
    row.position[0] = {0.5f, 0.0f, 18.2f};
    row.position[5] = {-12.0f, 0.0f, 38.5f};
    TableRow unused("DefenseFormation", 1, {});
    // The row is moved into the table, so it must not be read after this call.
    DefenseFormationTBL::Inst().AddData(unused, std::move(row));
    Instance::INFO_CONTAINER()->SetStadiumTID(7);
    // The pitcher stands 0.23 higher than his row says; the shortstop's height is taken unchanged.
    ExpectNear(Utility::GetDefaultPosition(P::ePP_P, false), {0.5f, 0.23f, 18.2f});
    ExpectNear(Utility::GetDefaultPosition(P::ePP_SS, false), {-12, 0, 38.5f});
    DefenseFormationTBL::Inst().Destroy();
}

// The catcher counts as an infielder. The batter belongs to none of these groups, not even to the
// runners.
TEST_F(Geometry, RoleTests) {
    struct Case {
        P role;
        bool in, out, def, runner, judge, coach;
    };
    const Case cases[] = {
        {P::ePP_NONE, false, false, false, false, false, false},
        {P::ePP_C, true, false, true, false, false, false},
        {P::ePP_SS, true, false, true, false, false, false},
        {P::ePP_LF, false, true, true, false, false, false},
        {P::ePP_BATTER, false, false, false, false, false, false},
        {P::ePP_RUNNER_3B, false, false, false, true, false, false},
        {P::ePP_JUDGE_3B, false, false, false, false, true, false},
        {P::ePP_COACH_1B, false, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utility::IsInFielder(c.role), c.in) << EnumToString(c.role);
        EXPECT_EQ(Utility::IsOutFielder(c.role), c.out) << EnumToString(c.role);
        EXPECT_EQ(Utility::IsDefenser(c.role), c.def) << EnumToString(c.role);
        EXPECT_EQ(Utility::IsRunner(c.role), c.runner) << EnumToString(c.role);
        EXPECT_EQ(Utility::IsJudge(c.role), c.judge) << EnumToString(c.role);
        EXPECT_EQ(Utility::IsCoach(c.role), c.coach) << EnumToString(c.role);
    }
}

TEST_F(Geometry, TheRunnerOnFirstIsResetOnHisBaseFacingHome) {
    engine::GameObject* go = engine::GameObject::Create("Runner");
    Actor* runner = Instance::CreateActor(false, 2, go, P::ePP_RUNNER_1B, false, PlayerPitcherHand::R_Over,
                                          nullptr, 0, 0, 0);
    Utility::ResetPosition(runner);
    // The height is 0.0001, not 0, the same small lift a new actor gets.
    ExpectNear(go->transform()->position(), {19.1f, 0.0001f, 19.4f});
    const V facing = go->transform()->forward();
    // Home is the origin, so the direction is the base position negated: (-19.1, 0, -19.4) has
    // length 27.22 and gives about (-0.70, 0, -0.71).
    ExpectNear(facing, (V{-19.1f, 0, -19.4f}).normalized(), 1e-3f);
}

// Ratio takes the two ends and then the value: 3 between 2 and 4 gives (3 - 2) / (4 - 2) = 0.5,
// and 5 would give 1.5 but is held at 1. With equal ends there is no width to divide by, so the
// result steps from 0 to 1 at that value.
TEST_F(Geometry, RatioAndRoll) {
    EXPECT_EQ(Utility::Ratio(2, 4, 5), 1.0f);
    EXPECT_EQ(Utility::Ratio(2, 4, 1), 0.0f);
    EXPECT_EQ(Utility::Ratio(2, 4, 3), 0.5f);
    EXPECT_EQ(Utility::Ratio(3, 3, 3), 1.0f);
    EXPECT_EQ(Utility::Ratio(3, 3, 2.9f), 0.0f);
    // The roll is random, so the two certain cases are repeated to catch an off-by-one at either
    // end of the range.
    for (int i = 0; i < 50; ++i) {
        EXPECT_FALSE(Utility::CheckRandomPer100(0));
        EXPECT_TRUE(Utility::CheckRandomPer100(100));
    }
    EXPECT_EQ(Utility::CalcDistance_ReachTime({}, {0, 0, 10}, 4), 2.5f);
    // At speed 0 the largest float stands for never arriving, even when the distance is 0 and a
    // division would give NaN.
    EXPECT_EQ(Utility::CalcDistance_ReachTime({}, {}, 0), std::numeric_limits<float>::max());
}

TEST_F(Geometry, LineCrossPoint) {
    // The first argument is the point, the other two the line, and the height of the point is
    // dropped.
    ExpectNear(Utility::GetLineCrossPoint({0, 5, 10}, {-5, 0, 0}, {5, 0, 0}), {0, 0, 0});
    // The foot of the perpendicular on the diagonal: (2 * 10 + 0 * 10) / 200 = 0.1 of the way to
    // (10, 10), which is (1, 1).
    ExpectNear(Utility::GetLineCrossPoint({2, 0, 0}, {0, 0, 0}, {10, 0, 10}), {1, 0, 1});
    // A line along z, and a line that is a single point, measure across to x = start.x.
    ExpectNear(Utility::GetLineCrossPoint({4, 0, 7}, {1, 0, 0}, {1, 0, 30}), {1, 0, 7});
    ExpectNear(Utility::GetLineCrossPoint({4, 0, 7}, {1, 0, 2}, {1, 0, 2}), {1, 0, 7});
}

TEST_F(Geometry, WalkOff) {
    auto data = std::make_shared<DataManager>(GameMode::Editor, GameSubMode::None);
    data->Initialize();
    ASSERT_TRUE(Match::Instance::Initialize(data, nullptr, true));
    Match::Instance::gameInfo()->AddScore(3, InningType::Top);
    Match::Instance::gameInfo()->AddScore(2, InningType::Bottom);
    // Fetched after Initialize because the match builds its own simulation. The reference ends
    // with Match::Instance::Destroy, so the second half asks for the container again.
    InfoContainer& info = *Instance::INFO_CONTAINER();
    info.SetInning(12);
    info.SetInningType(static_cast<int>(InningType::Top));
    // The top of an inning cannot end in a walk-off, however late it is.
    EXPECT_FALSE(Utility::IsWorkOff(false));
    info.SetInning(9);
    info.SetInningType(static_cast<int>(InningType::Bottom));
    EXPECT_FALSE(Utility::IsWorkOff(false));
    Match::Instance::gameInfo()->AddScore(2, InningType::Bottom);
    // Home now leads 4 to 3 in the bottom of the ninth. In the eighth the same lead is not enough.
    EXPECT_TRUE(Utility::IsWorkOff(false));
    info.SetInning(8);
    EXPECT_FALSE(Utility::IsWorkOff(true));
    Match::Instance::Destroy();

    // Away 3, home 2, and two runners scored in this play. Each match builds a fresh simulation.
    ASSERT_TRUE(Match::Instance::Initialize(data, nullptr, true));
    Match::Instance::gameInfo()->AddScore(3, InningType::Top);
    Match::Instance::gameInfo()->AddScore(2, InningType::Bottom);
    Instance::INFO_CONTAINER()->SetInning(9);
    Instance::INFO_CONTAINER()->SetInningType(static_cast<int>(InningType::Bottom));
    // The two need different ids, or the second call would return the first runner in a new role.
    for (auto [role, id] : {std::pair{P::ePP_RUNNER_2B, 20}, std::pair{P::ePP_RUNNER_3B, 21}}) {
        Actor* runner = Instance::CreateActor(true, id, nullptr, role, false, PlayerPitcherHand::R_Over,
                                              nullptr, 0, 0, 0);
        Instance::SetupAI(runner);
        runner->aiRunner->isScore = true;
    }
    // With false only the recorded score counts, 2 against 3. With true the two runners who scored
    // in this play are added, and 4 beats 3.
    EXPECT_FALSE(Utility::IsWorkOff(false));
    EXPECT_TRUE(Utility::IsWorkOff(true));
    Match::Instance::Destroy();
    // Outside a match both scores read 0.
    EXPECT_FALSE(Utility::IsWorkOff(false));
}

// Three outs end the turn, and so does a home run with one out. For the ground ball no runner was
// created, so there is nobody to wait for.
TEST_F(Geometry, TurnEnd) {
    InfoContainer& info = *Instance::INFO_CONTAINER();
    info.SetOutCount(3);
    EXPECT_TRUE(Utility::IsEnableTurnEnd());
    info.SetOutCount(1);
    info.SetHitResult(HitResult::Homerun);
    EXPECT_TRUE(Utility::IsEnableTurnEnd());
    info.SetHitResult(HitResult::GroundBall);
    EXPECT_TRUE(Utility::IsEnableTurnEnd());
    // Without a simulation the turn counts as ended, and the expected time is the largest float.
    Instance::Destroy();
    EXPECT_TRUE(Utility::IsEnableTurnEnd());
    EXPECT_EQ(Utility::GetDefenseExpectTimeFromNow(1, false), std::numeric_limits<float>::max());
}

TEST_F(Geometry, CamerasWithoutABallTargetTheOrigin) {
    // Starting values other than zero show that the call really writes both outputs.
    V pos{1, 2, 3};
    float time = 5;
    Utility::CalcHitBallCam(pos, time);
    ExpectNear(pos, {});
    EXPECT_EQ(time, 0.0f);
    Utility::CalcWildPitchCam(pos, time);
    ExpectNear(Utility::GetPosForCam(), {});
}

// A 200 m wide wall across +z at 100 m, the only thing on VisCollision.
class OneWall : public SimTest {
  protected:
    void SetUp() override {
        // The layer names are in place before the base set-up runs, and the number 13 has to match
        // the layer given to the wall below.
        engine::Resources::AddText(engine::LayerMask::kAssetName, "0 Default\n10 Floor\n13 VisCollision\n");
        SimTest::SetUp();
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        wall->SetLayer(13);
        wall->transform()->SetPosition({0, 5, 100.25f});
        // Centred at 100.25 and 0.5 thick, the wall has its near face at z = 100 and its far face
        // at 100.5.
        wall->AddComponent<engine::BoxCollider>()->SetSize({200, 10, 0.5f});
    }
};

TEST_F(OneWall, FloorStopsAtTheWall) {
    V hit;
    EXPECT_TRUE(Utility::IsFloor({0, 3, 30}, hit));
    // When nothing is in the way the hit point is set to the origin, so it means something only
    // after a false result.
    ExpectNear(hit, {});
    EXPECT_FALSE(Utility::IsFloor({10, 0, 110}, hit));
    EXPECT_NEAR(hit.z, 100.0f, 1e-3f);
    EXPECT_EQ(hit.y, 0.0f);
    // Seen from behind the wall, a point further out is open ground.
    EXPECT_TRUE(Utility::IsFloor({0, 0.2f, 110}, {0, 0, 115}, hit));
    // True means the move ends too close to the wall: 99.8 is still 0.2 short of the face and
    // already counts.
    EXPECT_TRUE(Utility::Move_PlayerPos_Check_Outside({0, 0, 99}, {0, 0, 99.8f}));
    EXPECT_FALSE(Utility::Move_PlayerPos_Check_Outside({0, 0, 40}, {0, 0, 41}));
}

TEST_F(OneWall, FenceDistance) {
    V pos;
    // The distance runs from the given point, so 100 - 10 = 90, and the impact point is put on the
    // ground.
    EXPECT_NEAR(CalculateUtility::GetFenceImpactDistance({0, 1, 10}, 0, pos), 90.0f, 1e-3f);
    ExpectNear(pos, {0, 0, 100}, 1e-3f);
    // A positive angle heads toward first base.
    EXPECT_NEAR(CalculateUtility::GetFenceImpactDistance({0, 1, 0}, 30, pos), 100.0f / std::cos(0.5235988f),
                1e-2f);
    EXPECT_GT(pos.x, 0.0f);
    // Facing away from the wall nothing is hit: the distance is -1 and the point is reset.
    EXPECT_EQ(CalculateUtility::GetFenceImpactDistance({0, 1, 0}, 180, pos), -1.0f);
    ExpectNear(pos, {});
}

class ShippedStadium : public SimTest {};

TEST_F(ShippedStadium, FloorAndFenceOfTheRegulationPark) {
    ASSERT_NE(StadiumCollision::Load(), nullptr);
    EXPECT_TRUE(Utility::IsFloor({0, 0, 100}));
    EXPECT_TRUE(Utility::IsFloor(Utility::GetBasePos(MBaseType::Base3)));
    // The fence in dead center is about 122 away, so 140 lies beyond it and 100 in front.
    EXPECT_FALSE(Utility::IsFloor({0, 0, 140}));
    V pos;
    EXPECT_NEAR(CalculateUtility::GetFenceImpactDistance({0, 1, 0}, 0, pos), 122.0f, 1.0f);
    // A miss returns -1, which is also below 90, so this fails for a hole in the fence as well as
    // for a fence that is too near.
    EXPECT_FALSE(CalculateUtility::GetFenceImpactDistance({0, 1, 0}, 45, pos) < 90.0f);
}

}  // namespace
