#include <cmath>

#include "app/TableRegister.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Resources.h"
#include "foundation/AssetLoader.h"
#include "match/ball/BallDataTBL.h"
#include "match/ball/BallUtility.h"
#include "match/ball/SliceBattedBallTBL.h"
#include "match/ball/StadiumCollision.h"
#include "match/sim/core/Utility.h"
#include "tables/AIPlayTBL.h"
#include "tables/AddDefenderTBL.h"
#include "tables/DefaultDefenderTBL.h"
#include "tables/TableManager.h"
#include "tests/support/BallWorld.h"

namespace {

// The shipped tables, layer names and stadium, as the match reads them.
class ShippedContent : public BallWorld {
  protected:
    void SetUp() override {
        BallWorld::SetUp();
        engine::Resources::RemoveText(engine::LayerMask::kAssetName);
        engine::LayerMask::Reload();
        AssetLoader::UnLoadResc();
        ASSERT_TRUE(BallPhysicsConstantsTBL::Inst().Initialize());
        ASSERT_TRUE(AIDefenseConstTBL::Inst().Initialize());
    }
    void TearDown() override {
        TableManager::Inst().Destroy();
        BallWorld::TearDown();
    }
};

float Horizontal(engine::Vector3 p) { return std::hypot(p.x, p.z); }

TEST_F(ShippedContent, EveryBallTableLoadsFromTheMatchGroup) {
    engine::LogCapture log;
    TableRegister::OnMatchTBLs();
    TableManager::Inst().Initialize();
    for (const char* name :
         {"BallDataTBL(84)", "DefaultDefenderTBL(28)", "AddDefenderTBL(46)", "AIPlayTBL(17)",
          "AIDefenseConstTBL(128)", "SliceBattedBallTBL(28)", "BallPhysicsConstants (7)"})
        EXPECT_TRUE(log.Contains(std::string("[TBL] Table initialize success! : ") + name)) << name;
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[TBL]"));
}

TEST_F(ShippedContent, LayerNamesAreTheGameLayers) {
    EXPECT_EQ(BallPhysicsUtil::MakeLayer(GameObjectLayer::VisCollision), 8192);
    EXPECT_EQ(BallPhysicsUtil::MakeLayer(GameObjectLayer::Floor, GameObjectLayer::Floor_Mound),
              (1 << 10) | (1 << 16));
    EXPECT_EQ(BallPhysicsUtil::MakeLayer(GameObjectLayer::InvCollision), 1 << 12);
}

// First-landing carries of batted balls hit to centre field at sea level, 21 °C, no wind, from
// Nathan's trajectory model (a drag-and-lift fit to tracking data). The closed-form path has no
// lift, so its one drag constant is fitted to the fly balls that decide home runs; the low line
// drive, which lift carries farther, and the pop-up, which drag shortens more, are held to the
// closeness the model allows.
TEST_F(ShippedContent, BattedBallsCarryLikeRealOnes) {
    Ground();
    BallPhysics* ball = Ball();
    struct Case {
        float speed, elevation, carry, tolerance;
    };
    const Case cases[] = {{44.7f, 28, 122, 0.05f}, {42.5f, 25, 113, 0.07f}, {40.2f, 30, 107, 0.05f},
                          {46.9f, 30, 128, 0.06f}, {42.5f, 15, 88, 0.12f},  {35.8f, 50, 71, 0.21f}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Launch(ball, c.speed, c.elevation));
        EXPECT_NEAR(Horizontal(ball->GetImpactPosition(0)), c.carry, c.carry * c.tolerance)
            << c.speed << " m/s at " << c.elevation;
    }
}

TEST_F(ShippedContent, GroundBallsReachTheOutfieldGrassInTime) {
    Ground();
    BallPhysics* ball = Ball();
    struct Case {
        float speed, elevation;
    };
    for (Case c : {Case{40, -5}, Case{35, -10}, Case{40, 8}, Case{45, 12}, Case{33, 3}}) {
        ASSERT_TRUE(Launch(ball, c.speed, c.elevation));
        const float t = ball->GetZPosTime(45.0f);
        EXPECT_GE(t, 1.1f) << c.speed << " m/s at " << c.elevation;
        EXPECT_LE(t, 2.0f) << c.speed << " m/s at " << c.elevation;
    }
}

TEST_F(ShippedContent, TheRegulationParkPlaysItsFenceAndLines) {
    ASSERT_NE(StadiumCollision::Load(), nullptr);
    BallPhysics* ball = Ball();
    int index = -1;
    // A long fly to centre clears the 122 m fence.
    ASSERT_TRUE(Launch(ball, 46.9f, 30));
    EXPECT_TRUE(ball->IsOverFence(index));
    EXPECT_FALSE(Zelt::BallUtility::CheckFoulBall(ball, -1));
    // A shorter one meets the fence and comes back onto the field.
    ASSERT_TRUE(Launch(ball, 42.5f, 25));
    EXPECT_FALSE(ball->IsOverFence(index));
    engine::Vector3 wall;
    ASSERT_TRUE(ball->IsCollision(wall, index));
    EXPECT_NEAR(Horizontal(wall), 122.0f, 1.0f);
    EXPECT_LT(Horizontal(ball->GetPosition(ball->GetLiveTime())), 122.0f);
    // Down the right-field line but outside it: foul, and never over the fence.
    ASSERT_TRUE(Launch(ball, 46.9f, 30, 50.0f));
    EXPECT_TRUE(Zelt::BallUtility::CheckFoulBall(ball, -1));
    EXPECT_FALSE(ball->IsOverFence(index));
    // A grounder to the left side stays on the field.
    ASSERT_TRUE(Launch(ball, 38, -6, -20.0f));
    EXPECT_TRUE(Zelt::Mechanism::Utility::IsFloor(ball->GetPosition(ball->GetLiveTime())));
}

}  // namespace
