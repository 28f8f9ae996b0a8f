/*
 * Loads the motion tables from the shipped assets once for the whole suite, then checks them from
 * three sides. Row counts are compared with the table files read directly, motion ids named by the
 * rules are looked up in the info tables, and the selection functions are run on real data. Tests
 * read the tables through static accessors and share the one load, so a test that changed or
 * unloaded a table would affect those that run after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppTables.h"
#include "engine/LogCapture.h"
#include "engine/Random.h"
#include "foundation/AssetLoader.h"
#include "match/fielding/DTagFunc.h"
#include "match/fielding/DThrowCatchFunc.h"
#include "match/fielding/DThrowFunc.h"
#include "match/fielding/fielders/DHitCatchFunc.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/sim/actors/Actor.h"
#include "tables/DHitCatchMotionInfoTBL.h"
#include "tables/DHitCatchMotionTBLs.h"
#include "tables/DTagCastMotionConditionTBL.h"
#include "tables/DTagCastMotionInfoTBL.h"
#include "tables/DThrowCatchMotionConditionTBL.h"
#include "tables/DThrowCatchMotionInfoTBL.h"
#include "tables/DThrowMotionConditionTBL.h"
#include "tables/DThrowMotionInfoTBL.h"
#include "tables/TableReader.h"
#include "tests/support/World.h"

namespace Zelt::Mechanism {
namespace {

// The motion tables as the game ships them.
class ShippedMotionContent : public ::testing::Test {
  protected:
    // Runs once before the first test, because the tests only read what is loaded here. The world
    // is reset and the loader's resources are unloaded first, so that Initialize does not build on
    // what an earlier suite left behind.
    static void SetUpTestSuite() {
        testsupport::FreshWorld();
        AssetLoader::UnLoadResc();
        // The capture has to exist before Initialize, because load failures are read back from the
        // log lines.
        engine::LogCapture log;
        AppTables::Initialize();
        // Only lines about the D tables are kept, so a message about another table does not fail
        // this suite. The match is on literal text, including the spelling of the folder, and has
        // to follow the wording of the log.
        for (const engine::LogLine& line : log.lines())
            if (line.text.find("TBL/Machanism/D") != std::string::npos ||
                line.text.find("failed! : D") != std::string::npos)
                loadErrors.push_back(line.text);
    }
    // Undoes the setup so that later suites do not run with these tables loaded.
    static void TearDownTestSuite() {
        AppTables::Destroy();
        AssetLoader::UnLoadResc();
        testsupport::FreshWorld();
    }
    // Counts what the reader yields, without going through the table classes, so the result can be
    // held against their own counts. A failed open is recorded as a test failure but does not stop
    // the function.
    static int FileRows(const char* file) {
        TableReader reader;
        EXPECT_TRUE(reader.Open("TBL", file));
        std::vector<std::string_view> cells;
        int rows = 0;
        while (reader.ReadLine(cells)) ++rows;
        return rows;
    }
    // Static because SetUpTestSuite fills it before a fixture object exists.
    static inline std::vector<std::string> loadErrors;
};

TEST_F(ShippedMotionContent, EveryRowLoads) {
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(loadErrors.empty()) << loadErrors.front();
    // A row that the table did not keep shows up as a count below that of its file.
    EXPECT_EQ(DHitCatchMotionInfoTBL::Inst().count(), FileRows("DHitCatchMotionInfo"));
    EXPECT_EQ(DThrowMotionInfoTBL::Inst().count(), FileRows("DThrowMotionInfo"));
    EXPECT_EQ(DThrowCatchMotionInfoTBL::Inst().count(), FileRows("DThrowCatchMotionInfo"));
    EXPECT_EQ(DTagCastMotionInfoTBL::Inst().count(), FileRows("DTagCastMotionInfo"));
    EXPECT_EQ(DThrowMotionConditionTBL::Inst().count(), FileRows("DThrowMotionCondition"));
    EXPECT_EQ(DThrowCatchMotionConditionTBL::Inst().count(), FileRows("DThrowCatchMotionCondition"));
    EXPECT_EQ(DTagCastMotionConditionTBL::Inst().count(), FileRows("DTagCastMotionCondition"));
    EXPECT_EQ(DHitCatchMotion_Line_DriveTBL::Inst().count(), FileRows("DHitCatchMotion_Line_Drive"));
    EXPECT_EQ(DHitCatchMotion_Easy_High_FlyTBL::Inst().count(), FileRows("DHitCatchMotion_Easy_High_Fly"));
}

TEST_F(ShippedMotionContent, EveryRuleNamesAShippedMotion) {
    const std::vector<const std::vector<DHitCatchCondition>*> hitTables = {
        &DHitCatchMotion_Easy_High_FlyTBL::GetData(),   &DHitCatchMotion_Easy_GroundTBL::GetData(),
        &DHitCatchMotion_Easy_WaistTBL::GetData(),      &DHitCatchMotion_Easy_HeightTBL::GetData(),
        &DHitCatchMotion_SafeFast_GroundTBL::GetData(), &DHitCatchMotion_SafeFast_WaistTBL::GetData(),
        &DHitCatchMotion_SafeFast_HeightTBL::GetData(), &DHitCatchMotion_Tough_GroundTBL::GetData(),
        &DHitCatchMotion_Tough_WaistTBL::GetData(),     &DHitCatchMotion_Tough_HeightTBL::GetData(),
        &DHitCatchMotion_Dynamic_GroundTBL::GetData(),  &DHitCatchMotion_Line_DriveTBL::GetData(),
        &DHitCatchMotion_Fence_PlayTBL::GetData()};
    // The check for an empty table is needed because the inner loop would pass without testing
    // anything.
    for (const auto* rules : hitTables) {
        EXPECT_FALSE(rules->empty());
        for (const DHitCatchCondition& rule : *rules)
            EXPECT_NE(DHitCatchMotionInfoTBL::GetData(rule.Result), nullptr);
    }
    // A throw rule names two motions, and both are looked up: a rule whose Result exists still
    // fails if its DoubleStepID has no row.
    for (const DThrowCondition& rule : DThrowMotionConditionTBL::GetData()) {
        EXPECT_NE(DThrowMotionInfoTBL::GetData(rule.Result), nullptr);
        EXPECT_NE(DThrowMotionInfoTBL::GetData(rule.DoubleStepID), nullptr);
    }
    for (const auto& rule : DThrowCatchMotionConditionTBL::GetData())
        EXPECT_NE(DThrowCatchMotionInfoTBL::GetData(rule.Result), nullptr);
    for (const auto& rule : DTagCastMotionConditionTBL::GetData())
        EXPECT_NE(DTagCastMotionInfoTBL::GetData(rule.Result), nullptr);
}

TEST_F(ShippedMotionContent, TheFixedMotionsExist) {
    // These ids are checked directly, whether or not a rule names them. The streamed id tells
    // which one is missing.
    for (int id : {1, 101, 4001, 10101, 10105}) EXPECT_NE(DHitCatchMotionInfoTBL::GetData(id), nullptr) << id;
    EXPECT_EQ(DHitCatchMotionInfoTBL::GetData(10101)->MoveType,
              static_cast<int>(HIT_CATCH_MOVE_TYPE::GROUND_ARRIVE_AND_WAIT));
    EXPECT_NE(DThrowMotionInfoTBL::GetData(1), nullptr);
    EXPECT_NE(DThrowCatchMotionInfoTBL::GetData(1001), nullptr);
    EXPECT_NE(DThrowCatchMotionInfoTBL::GetData(2), nullptr);
    EXPECT_NE(DTagCastMotionInfoTBL::GetData(4), nullptr);
}

// Follows one play through the tables: the shortstop fields a grounder, throws to first, and the
// first baseman takes the ball. Two tags then use the same shortstop.
TEST_F(ShippedMotionContent, FieldersTakeBallsAndThrowLikePlayers) {
    // A fixed seed keeps any random draw during selection the same from run to run.
    engine::Random::InitState(7);
    Actor actor;
    actor.playerRole = E_PLAYER_POSITION::ePP_SS;
    DPlayer shortstop;
    shortstop.SetPlayer(&actor);
    shortstop.SetPosition_Force({-8, 0, 30});
    shortstop.State = DEFENSE_STATE_TYPE::HitCatch;
    shortstop.fullStep.IsHitCatchState = true;
    DHitCatchInfo grounder;
    grounder.Player = &shortstop;
    grounder.MotionType = HitCatchMotionType::SAFE_BUT_FAST_GROUND_HIGH;
    grounder.Dir = DEFENSE_DIRECTION::Front;
    // The ball is one metre from the shortstop, at z 29 against his 30 with the same x, which
    // agrees with Front.
    grounder.Position = {-8, 0.2f, 29};
    grounder.BallSpeed = 110;
    HIT_CATCH_MOVE_TYPE move;
    const DHitCatchMotionInfo* fielded = DHitCatchFunc::SelectMotion(grounder, move);
    // An assertion that stops the test, since the pointer is dereferenced right after it.
    ASSERT_NE(fielded, nullptr);
    EXPECT_EQ(fielded->MotionName, "Ground_Front");
    // A routine grounder leaves the fielder ready to throw about half a second after the catch.
    EXPECT_GE(fielded->DelayTime, 0.3f);
    EXPECT_LE(fielded->DelayTime, 0.7f);

    // The throw is chosen for a fielder who has just made this catch, so the parameter of the
    // catch motion is carried into his state by hand. In play CatchAct does this.
    shortstop.StateParameter = fielded->ParameterValue;
    DThrowInfo toFirst;
    toFirst.Player = &shortstop;
    // The same point at which the first baseman is placed further down.
    toFirst.TargetPos = {19.1f, 0, 19.4f};
    toFirst.TargetBase = MBaseType::Base1;
    const DThrowMotionInfo* thrown = DThrowFunc::SelectMotion(toFirst, false);
    ASSERT_NE(thrown, nullptr);
    // The ball leaves the hand well within a second of the throw's start.
    EXPECT_LE(thrown->MotionTime, 0.8f);

    // The first baseman on the bag facing home plate.
    Actor firstActor;
    firstActor.playerRole = E_PLAYER_POSITION::ePP_1B;
    DPlayer firstBaseman;
    firstBaseman.SetPlayer(&firstActor);
    firstBaseman.SetPosition_Force({19.1f, 0, 19.4f});
    DThrowCatchInfo atFirst;
    atFirst.Player = &firstBaseman;
    atFirst.TargetBase = MBaseType::Base1;
    atFirst.OnBaseCatch = true;
    atFirst.Height = 110;
    EXPECT_EQ(DThrowCatchFunc::SelectMotion(atFirst)->MotionName, "Catch_Base1_Stretch_Back");
    DTagInfo lowTag;
    lowTag.Player = &shortstop;
    lowTag.Dir = TAG_TYPE::BackHandTag;
    lowTag.Height = 20;
    EXPECT_EQ(DTagFunc::SelectMotion(lowTag)->MotionName, "Tag_BackHand");
    // Copying keeps the shortstop as the player, so only the direction and the height differ from
    // the low tag.
    DTagInfo highTag = lowTag;
    highTag.Dir = TAG_TYPE::ForeHandTag;
    highTag.Height = 150;
    EXPECT_EQ(DTagFunc::SelectMotion(highTag)->MotionName, "Tag_ForeHand_High");
}

}  // namespace
}  // namespace Zelt::Mechanism
