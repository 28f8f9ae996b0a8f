#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "engine/GameObject.h"
#include "engine/Projector.h"
#include "engine/Resources.h"
#include "engine/TrailRenderer.h"
#include "engine/Transform.h"
#include "engine/templates/ComponentTypes.h"
#include "engine/templates/Template.h"
#include "foundation/AssetLoader.h"
#include "foundation/EnumNames.h"
#include "match/ball/BallDataTBL.h"
#include "match/ball/BallManager.h"
#include "match/ball/BallRotation.h"
#include "match/characters/MatchUtility.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/PlayerDefinePitchTBL.h"
#include "tables/TableAdapter.h"
#include "tests/support/World.h"

namespace {

using engine::Vector3;

constexpr float kMph = 1.609344f;  // km/h per mph

// The shipped pitch definitions and paths, thrown through the ball manager from a release point
// of each arm motion to the middle of the zone.
class PitchContent : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        AssetLoader::UnLoadResc();
        ASSERT_TRUE(DefaultCommonTBL::Inst().Initialize());
        ASSERT_TRUE(PlayerDefinePitchTBL::Inst().Initialize());
        ASSERT_TRUE(BallDataTBL::Inst().Initialize());
        // The stadium scene's loader registers the path component before it places the ball.
        engine::ComponentTypes::Register<BallPhysics>("BallPhysics");
        ASSERT_NE(engine::Template::Instantiate("Match/BaseBall"), nullptr);
        mgr.Initialize();
        distance = DefaultCommonTBL::GetData(DefaultCommonData::Pitching_Distance);
    }
    void TearDown() override {
        for (ITable* table : std::initializer_list<ITable*>{&AsITable(DefaultCommonTBL::Inst()),
                                                            &AsITable(PlayerDefinePitchTBL::Inst()),
                                                            &AsITable(BallDataTBL::Inst())})
            table->Destroy();
        AssetLoader::UnLoadResc();
        WorldTest::TearDown();
    }

    Vector3 Hand(const PlayerDefinePitch& pitch) const {
        Vector3 release = pitch.motionType() == MotionType::Over   ? Vector3{-0.45f, 1.85f, distance}
                          : pitch.motionType() == MotionType::Side ? Vector3{-0.9f, 1.35f, distance}
                                                                   : Vector3{-0.7f, 0.65f, distance};
        if (pitch.handType() == HandType::Left) release.x = -release.x;
        return release;
    }
    // Seconds from release until the ball crosses the plate plane, stepping the pitch finely.
    float PlateTime(const BallData& data, float ratio, float kmh) {
        const PlayerDefinePitch& pitch = *PlayerDefinePitchTBL::GetData(data.TID);
        mgr.BuildSplinePoint(data, ratio, Hand(pitch), MatchUtility::strikeZoneCenter());
        // The match's reach time: distance x 3.6 / (speed / throwSpeedRatio).
        const float reach = distance * 3.6f / (kmh / data.throwSpeedRatio);
        float before = mgr.GetBallPos().z, time = 0.05f;
        for (; time < reach; time += 0.0005f) {
            mgr.UpdateBallLocation(time, reach);
            float z = mgr.GetBallPos().z;
            if (z <= 0) return time - 0.0005f * z / (z - before);
            before = z;
        }
        return time;
    }
    // The break at the plate of constant acceleration, from the ball's distance to the straight line
    // from hand to target halfway to the plate: that distance is a quarter of the break, opposite.
    Vector3 Break(const BallData& data) {
        const PlayerDefinePitch& pitch = *PlayerDefinePitchTBL::GetData(data.TID);
        const Vector3 hand = Hand(pitch), target = MatchUtility::strikeZoneCenter();
        mgr.BuildSplinePoint(data, 1.0f, hand, target);
        Vector3 p = mgr.splineBall().FindPosition(0.5f * mgr.zeroRatio());
        Vector3 chord = Vector3::Lerp(hand, target, (hand.z - p.z) / (hand.z - target.z));
        return (p - chord) * -4.0f;
    }

    BallManager mgr;
    float distance = 0;
};

TEST_F(PitchContent, TheShippedBallCarriesEveryPartTheManagerUses) {
    ASSERT_NE(mgr.ballObject(), nullptr);
    EXPECT_NE(mgr.ballPhysics(), nullptr);
    ASSERT_NE(mgr.ballTrail()->GetComponent<engine::TrailRenderer>(), nullptr);
    EXPECT_FLOAT_EQ(mgr.ballTrail()->GetComponent<engine::TrailRenderer>()->time, 0.25f);
    EXPECT_NE(mgr.ballShadow()->GetComponent<engine::Projector>(), nullptr);
    ASSERT_NE(mgr.ballIndicator()->GetComponent<engine::Projector>(), nullptr);
    EXPECT_FLOAT_EQ(mgr.ballIndicator()->GetComponent<engine::Projector>()->orthographicSize, 0.5f);
    BallManager::BallRotation* spin = mgr.ballRotation();
    ASSERT_NE(spin->transAxis_Y(), nullptr);
    EXPECT_TRUE(spin->transAxis_Y()->IsChildOf(spin->transAxis_Z()));
    ASSERT_TRUE(spin->ballAnimation);
    EXPECT_FALSE(spin->ballAnimation->isPlaying());
    mgr.BuildSplinePoint(*BallDataTBL::TryGetData(1107), 1.0f, {-0.45f, 1.85f, distance}, {0, 0.8f, 0});
    EXPECT_TRUE(mgr.ballObject()->activeInHierarchy());
    EXPECT_TRUE(spin->isPlaying());
}

TEST_F(PitchContent, EveryPitchTheShippedPitchersThrowHasADefinitionAndAPath) {
    std::istringstream rows(engine::Resources::LoadText("TBL/KQ/PlayerPitchInfo").value_or(""));
    std::set<int> thrown;
    for (std::string line; std::getline(rows, line) && !line.empty();) {
        std::istringstream cells(line);
        std::string cell;
        for (int col = 0; col <= 3; ++col) std::getline(cells, cell, ',');
        thrown.insert(std::stoi(cell));
    }
    ASSERT_GE(thrown.size(), 8u);
    for (int tid : thrown) {
        EXPECT_NE(PlayerDefinePitchTBL::GetData(tid), nullptr) << tid;
        EXPECT_NE(BallDataTBL::TryGetData(tid), nullptr) << tid;
    }
    for (const auto& [tid, pitch] : PlayerDefinePitchTBL::Inst().dicData)
        EXPECT_NE(BallDataTBL::TryGetData(tid), nullptr) << tid;
    std::set<KindType> kinds;
    for (const auto& [tid, pitch] : PlayerDefinePitchTBL::Inst().dicData) kinds.insert(pitch.kindType());
    for (KindType kind : {KindType::_4FB, KindType::_2FB, KindType::_CUT, KindType::_SLD, KindType::_CRV,
                          KindType::_CHG, KindType::_SPL, KindType::_SNK})
        EXPECT_TRUE(kinds.contains(kind)) << EnumToString(kind);
}

// Release to plate of major-league pitches tracked from a 60 ft 6 in rubber: about 0.40 s at
// 100 mph and 0.46 s at 85 mph.
TEST_F(PitchContent, PitchesReachThePlateInRealTimes) {
    for (const BallData& data : BallDataTBL::Inst().ballList) {
        for (float ratio : {0.0f, 1.0f}) {
            for (auto [mph, seconds] : {std::pair{100.0f, 0.40f}, {85.0f, 0.46f}}) {
                const float kmh = mph * kMph;
                float t = PlateTime(data, ratio, kmh);
                EXPECT_NEAR(t, seconds, seconds * 0.03f) << data.dataName << " at " << mph << " mph";
                // The batting gauge times the pitch by the path's own plate fraction.
                const float reach = distance * 3.6f / (kmh / data.throwSpeedRatio);
                EXPECT_NEAR(t, mgr.zeroRatio() * reach, 0.004f) << data.dataName;
                EXPECT_NEAR(mgr.GetBallPos().y, MatchUtility::strikeZoneCenter().y, 0.02f) << data.dataName;
                EXPECT_NEAR(mgr.GetBallPos().x, 0.0f, 0.02f) << data.dataName;
            }
        }
    }
}

// Horizontal breaks of tracked pitches of right-handers, inches toward the arm side, at the most
// movement a pitcher of the kind shows; the vertical breaks order as they do, curve lowest.
TEST_F(PitchContent, BreaksLookLikeRealOnes) {
    struct Case {
        int tid;
        float armSideMin, armSideMax;
    };
    const Case cases[] = {{1101, 6, 14},   {1102, 12, 22}, {1103, 12, 22},  {1104, -8, 0},
                          {1105, -14, -4}, {1106, 12, 20}, {1107, -14, -6}, {1112, 8, 14}};
    const float inch = 0.0254f;
    for (const Case& c : cases) {
        const Vector3 right = Break(*BallDataTBL::TryGetData(c.tid));
        const float armSide = -right.x / inch;  // a right-hander's arm side is the field's -x
        EXPECT_GE(armSide, c.armSideMin) << c.tid;
        EXPECT_LE(armSide, c.armSideMax) << c.tid;
        const Vector3 left = Break(*BallDataTBL::TryGetData(c.tid + 1000));
        EXPECT_NEAR(left.x, -right.x, 0.01f) << c.tid;
    }
    const float four = Break(*BallDataTBL::TryGetData(1101)).y;
    const float change = Break(*BallDataTBL::TryGetData(1106)).y;
    const float curve = Break(*BallDataTBL::TryGetData(1107)).y;
    EXPECT_GT(four, change + 0.1f);
    EXPECT_GT(change, curve + 0.3f);
}

}  // namespace
