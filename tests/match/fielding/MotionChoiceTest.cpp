/*
 * Checks which animation motion is picked for catching a hit, throwing, catching a throw and
 * tagging. A test loads small rule tables from text, fills an info struct with the situation and
 * compares the id of the chosen motion with the expected one. A rule names a motion and a list of
 * condition pairs; the selectors differ in whether they take the first match, draw among matches
 * or go by priority, and in what they fall back to. The tables are process-wide singletons, so the
 * fixture records each one it loads and empties it after the test. Random choices are repeated
 * over fixed seeds, which keeps the counts the same from run to run.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Random.h"
#include "engine/Resources.h"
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
#include "tables/TableAdapter.h"
#include "tests/tables/TableFixture.h"

namespace Zelt::Mechanism {
namespace {

using C = HIT_CATCH_CONDITION_TYPE;

// Catch motions 1, 101, 4001 and 11 to 15, named M<id>.
const char* kHitInfo =
    "1,M1,1,0.5,0.6,1,1,0,1,0,0,0,0,0,0,0\n"
    "101,M101,1,0.5,0.6,1,1,0,1,0,0,0,0,0,0,0\n"
    "4001,M4001,1,0.5,0.6,1,4,0,1,0,0,0,0,0,0,0\n"
    "11,M11,1,0.5,0.6,1,1,0,1,0,0,0,0,0,0,0\n"
    "12,M12,1,0.5,0.6,1,1,0,1,0,0,0,0,0,0,0\n"
    "13,M13,1,0.5,0.6,1,1,0,1,0,-9,0,0,0,0,0\n"
    "14,M14,1,0.5,0.6,1,1,0,1,0,0,0,0,0,0,0\n"
    "15,M15,1,0.5,0.6,1,1,0,1,0,0,0,0,0,0,0\n";

// Provides a shortstop 30 m out, a ball arriving 2 m in front of him and a throw aimed at the
// origin. Tests change only the fields their rule depends on. The catch motions are loaded for
// every test, while rule tables and the other motion tables are left to the test that needs them.
class MotionChoice : public TableFixture {
  protected:
    void SetUp() override {
        TableFixture::SetUp();
        Load<DHitCatchMotionInfoTBL>("DHitCatchMotionInfo", kHitInfo);
        actor.playerRole = E_PLAYER_POSITION::ePP_SS;
        player.SetPlayer(&actor);
        player.SetPosition_Force({0, 0, 30});
        catchInfo.Player = &player;
        catchInfo.Position = {0, 0.5f, 28};
        throwInfo.Player = &player;
        throwInfo.TargetPos = {0, 0, 0};
    }
    void TearDown() override {
        // A table left filled would bring its rules into the next test, where they could match
        // ahead of the expected fallback.
        for (ITable* table : loaded) table->Destroy();
        TableFixture::TearDown();
    }
    // Must return void, because ASSERT_TRUE leaves the function with a plain return. That ends
    // only Load, not the calling test, which goes on without the table.
    template <typename Table>
    void Load(const std::string& file, const std::string& text) {
        // The text has to be registered before Initialize, which reads it under this path; the
        // folder's spelling is part of the key.
        engine::Resources::AddText("TBL/Machanism/" + file, text);
        ASSERT_TRUE(Table::Inst().Initialize());
        loaded.push_back(&AsITable(Table::Inst()));
    }
    // How often each motion is chosen over many seeds.
    template <typename Choose>
    static std::map<int, int> Tally(Choose choose, int draws = 400) {
        std::map<int, int> counts;
        for (int seed = 1; seed <= draws; ++seed) {
            // Seeding before every draw makes each result depend on its seed alone, not on how
            // many numbers earlier choices used up.
            engine::Random::InitState(static_cast<uint32_t>(seed));
            ++counts[choose()];
        }
        return counts;
    }
    int SelectHit(HitCatchMotionType type) {
        catchInfo.MotionType = type;
        HIT_CATCH_MOVE_TYPE move;
        const DHitCatchMotionInfo* motion = DHitCatchFunc::SelectMotion(catchInfo, move);
        // 0 stands for no motion; no row in the tables here uses it as an id.
        return motion ? motion->ParameterValue : 0;
    }

    // Borrowed pointers to the singletons, kept only so that TearDown can empty them.
    std::vector<ITable*> loaded;
    Actor actor;
    DPlayer player;
    DHitCatchInfo catchInfo;
    DThrowInfo throwInfo;
};

// The comparison includes its bound, so a parameter of 30 accepts the 31 draws from 0 to 30, 99
// accepts every draw and -1 none.
TEST_F(MotionChoice, RandomPairsCompareWithTheDraw) {
    for (int r = 0; r < 100; ++r) {
        EXPECT_TRUE(DHitCatchFunc::CheckCondition(C::Random, 99, catchInfo, r));
        EXPECT_FALSE(DHitCatchFunc::CheckCondition(C::Random, -1, catchInfo, r));
        EXPECT_EQ(DHitCatchFunc::CheckCondition(C::Random, 30, catchInfo, r), r <= 30);
    }
}

TEST_F(MotionChoice, OneDrawServesEveryRuleOfAChoice) {
    // A row holds the rule number, the motion, the number of conditions and then that many pairs
    // of type and parameter. A draw up to 49 picks 11; a higher one fails both Random rules and
    // reaches 13. If each rule drew for itself, 12 would turn up in about a quarter of the 400
    // choices.
    Load<DHitCatchMotion_Dynamic_GroundTBL>("DHitCatchMotion_Dynamic_Ground",
                                            "1,11,1,Random,49\n2,12,1,Random,49\n3,13,0\n");
    auto counts = Tally([&] { return SelectHit(HitCatchMotionType::DYNAMIC_GROUND_HIGH); });
    EXPECT_GT(counts[11], 120);
    EXPECT_GT(counts[13], 120);
    EXPECT_EQ(counts[12], 0);
}

TEST_F(MotionChoice, ARuleWithoutConditionsHidesLaterRules) {
    // Rule 2 also matches a shortstop, so getting 11 shows that the search ended at rule 1, which
    // has nothing to fail.
    Load<DHitCatchMotion_Tough_GroundTBL>("DHitCatchMotion_Tough_Ground", "1,11,0\n2,12,1,InFielder,1\n");
    EXPECT_EQ(SelectHit(HitCatchMotionType::TOUGH_GROUND_HIGH), 11);
}

TEST_F(MotionChoice, EasyHighFlyDrawsAmongMatchesOthersTakeTheFirst) {
    // The same rules go into both tables, so the different results come from the kind of catch.
    // For a shortstop and a ball not marked as a fly, rules 1 and 2 match and rule 3 does not.
    const char* rules = "1,11,1,InFielder,1\n2,12,0\n3,14,1,IsFly,1\n";
    Load<DHitCatchMotion_Easy_High_FlyTBL>("DHitCatchMotion_Easy_High_Fly", rules);
    Load<DHitCatchMotion_Tough_HeightTBL>("DHitCatchMotion_Tough_Height", rules);
    auto fly = Tally([&] { return SelectHit(HitCatchMotionType::EASY_HIGH_FLY); });
    // An even draw over 400 seeds has a standard deviation of 10, so a margin of 60 leaves ample
    // room while still failing if one motion were clearly preferred.
    EXPECT_NEAR(fly[11], 400 / 2, 60);
    EXPECT_NEAR(fly[12], 400 / 2, 60);
    EXPECT_EQ(fly[14], 0);
    EXPECT_EQ(SelectHit(HitCatchMotionType::TOUGH_HEIGHT_HIGH), 11);
}

TEST_F(MotionChoice, EasyHighFlySkipsAMotionStartingFarAwayAndFallsBack) {
    // The rule itself always matches. Motion 13 is turned down for the -9 in its row, the only
    // such entry in kHitInfo, and 4001 is then taken although no rule names it.
    Load<DHitCatchMotion_Easy_High_FlyTBL>("DHitCatchMotion_Easy_High_Fly", "1,13,0\n");
    EXPECT_EQ(SelectHit(HitCatchMotionType::EASY_HIGH_FLY), 4001);
}

TEST_F(MotionChoice, DynamicCatchFallsBackToTheToughTable) {
    Load<DHitCatchMotion_Dynamic_GroundTBL>("DHitCatchMotion_Dynamic_Ground", "1,11,1,IsFly,1\n");
    // Motion 99 has no row in kHitInfo, so its rule is passed over even though it has no
    // conditions, and the next one supplies 12.
    Load<DHitCatchMotion_Tough_GroundTBL>("DHitCatchMotion_Tough_Ground", "1,99,0\n2,12,0\n");
    EXPECT_EQ(SelectHit(HitCatchMotionType::DYNAMIC_GROUND_HIGH), 12);
    // Now the dynamic table has a match of its own, so the tough table is no longer consulted.
    catchInfo.IsFly = true;
    EXPECT_EQ(SelectHit(HitCatchMotionType::DYNAMIC_GROUND_HIGH), 11);
}

TEST_F(MotionChoice, KindsWithoutATableTakeTheDefaultMotion) {
    catchInfo.MotionType = HitCatchMotionType::None;
    HIT_CATCH_MOVE_TYPE move;
    EXPECT_EQ(DHitCatchFunc::SelectMotion(catchInfo, move)->ParameterValue, 1);
    EXPECT_EQ(move, HIT_CATCH_MOVE_TYPE::AT_BALL_REACH_TIME);
    // With no rules loaded for it, this kind gets neither a motion nor a move, unlike None, which
    // gets motion 1. Callers must be ready for a null result.
    catchInfo.MotionType = HitCatchMotionType::LINE_DRIVE;
    EXPECT_EQ(DHitCatchFunc::SelectMotion(catchInfo, move), nullptr);
    EXPECT_EQ(move, HIT_CATCH_MOVE_TYPE::NO_MOVE);
    catchInfo.Player = nullptr;
    catchInfo.MotionType = HitCatchMotionType::None;
    EXPECT_EQ(DHitCatchFunc::SelectMotion(catchInfo, move), nullptr);
}

struct CatchCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    C type;
    int p;
    // A plain function pointer, so the lambdas in the table cannot capture anything and must work
    // through their arguments.
    void (*set)(DHitCatchInfo&, Actor&);
    bool holds;
};

class CatchConditions : public ::testing::TestWithParam<CatchCase> {};

TEST_P(CatchConditions, HoldAsTheRulesSay) {
    Actor actor;
    actor.playerRole = E_PLAYER_POSITION::ePP_2B;
    DPlayer player;
    player.SetPlayer(&actor);
    DHitCatchInfo info;
    info.Player = &player;
    // Runs after the actor is bound, so cases that change his role or hand rely on the player
    // reading these from the actor when the condition is checked.
    GetParam().set(info, actor);
    EXPECT_EQ(DHitCatchFunc::CheckCondition(GetParam().type, GetParam().p, info, 50), GetParam().holds);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CatchConditions,
    ::testing::Values(CatchCase{"HeightMaxFailsAtTheBound", C::BallHeightMax, 100,
                                [](auto& i, auto&) { i.Height = 100; }, false},
                      CatchCase{"HeightMinHoldsAtTheBound", C::BallHeightMin, 100,
                                [](auto& i, auto&) { i.Height = 100; }, true},
                      CatchCase{"FlagZeroNeedsAbsence", C::InFielder, 0, [](auto&, auto&) {}, false},
                      CatchCase{"OutfielderIsNoInfielder", C::InFielder, 0,
                                [](auto&, auto& p) { p.playerRole = E_PLAYER_POSITION::ePP_LF; }, true},
                      CatchCase{"CatchTimeInMilliseconds", C::MinCatchTime, 1200,
                                [](auto& i, auto&) { i.Time = 1.2f; }, true},
                      CatchCase{"RemainTimeMaxIsStrict", C::MaxRemainTime, 500,
                                [](auto& i, auto&) { i.RemainTimeWithBestSpeed = 0.5f; }, false},
                      CatchCase{"AngleMinIsStrict", C::MinAngle, 30,
                                [](auto& i, auto&) { i.CatchAngle = 30; }, false},
                      CatchCase{"DistMaxOnTheGround", C::DistMax, 3,
                                [](auto& i, auto&) {
                                    // The straight distance would be sqrt(4 + 9), about 3.6, and
                                    // fail. Without the height it is exactly 3, which the bound
                                    // still allows.
                                    i.Position = {0, 2, 3};
                                },
                                true},
                      CatchCase{"LineDriveForeHandRightHanded", C::LineDriveForeHand, 1,
                                [](auto& i, auto&) {
                                    i.Position = {0.3f, 1, 0};
                                },
                                true},
                      CatchCase{"LineDriveForeHandMirroredForLefty", C::LineDriveForeHand, 1,
                                [](auto& i, auto& p) {
                                    // The same point as in the case before, but for a left-hander
                                    // it lies on the backhand side.
                                    p.isLeftHand = true;
                                    i.Position = {0.3f, 1, 0};
                                },
                                false},
                      CatchCase{"LineDriveBackHandOnlyWhenAsked", C::LineDriveBackHand, 0,
                                [](auto& i, auto&) {
                                    // The ball is on the forehand side, so this is no backhand
                                    // catch, yet the condition holds because its parameter is 0.
                                    i.Position = {0.3f, 1, 0};
                                },
                                true},
                      CatchCase{"LineDriveCenterIncludesItsEdge", C::LineDriveCenter, 0,
                                [](auto& i, auto&) {
                                    i.Position = {0.25f, 1, 0};
                                },
                                true},
                      CatchCase{"IgnoredTypesHold", C::DefenseStatMin, 9999, [](auto&, auto&) {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Throw motions 1 (fall-back), 21 and its two-step 22.
const char* kThrowInfo =
    "1,Throw,1.1,0.42,0,1,0,0.2\n21,Quick,0.9,0.3,0,1,0,0.15\n22,Step,1.45,0.7,0.1,1,0,0.25\n";

TEST_F(MotionChoice, ThrowTwoStepFollowsTheStateAndDistance) {
    Load<DThrowMotionInfoTBL>("DThrowMotionInfo", kThrowInfo);
    // After the rule number come the one-step motion, its two-step version and the number of
    // conditions. With none, the rule always matches, and the test sees only the choice between 21
    // and 22.
    Load<DThrowMotionConditionTBL>("DThrowMotionCondition", "1,21,22,0\n");
    player.SetPosition_Force({0, 0, 0});
    player.State = DEFENSE_STATE_TYPE::CatcherCatch;
    // At 100 the chance never prevents the two-step throw, so the state, the distance and the flag
    // decide alone.
    player.Throw_TwoStep_Motion_Probability = 100;
    throwInfo.TargetPos = {0, 0, 60};
    EXPECT_EQ(DThrowFunc::SelectMotion(throwInfo, false)->ParameterValue, 22);
    // From the catcher's catch, 60 m takes the two-step motion and 50 m does not.
    throwInfo.TargetPos = {0, 0, 50};
    EXPECT_EQ(DThrowFunc::SelectMotion(throwInfo, false)->ParameterValue, 21);
    player.State = DEFENSE_STATE_TYPE::HitCatch;
    // After catching a hit, the flag passed to SelectMotion rules out the two-step motion; the
    // next line differs only in that flag.
    EXPECT_EQ(DThrowFunc::SelectMotion(throwInfo, true)->ParameterValue, 21);
    EXPECT_EQ(DThrowFunc::SelectMotion(throwInfo, false)->ParameterValue, 22);
    // In this state even 5 m gets the two-step motion, so the distance seen to matter for the
    // catcher does not hold it back here.
    throwInfo.TargetPos = {0, 0, 5};
    EXPECT_EQ(DThrowFunc::SelectMotion(throwInfo, false)->ParameterValue, 22);
    player.Throw_TwoStep_Motion_Probability = 0;
    throwInfo.TargetPos = {0, 0, 90};
    EXPECT_EQ(DThrowFunc::SelectMotion(throwInfo, false)->ParameterValue, 21);
}

TEST_F(MotionChoice, ThrowFallsBackToMotionOne) {
    Load<DThrowMotionInfoTBL>("DThrowMotionInfo", kThrowInfo);
    // Rule 1 asks for a player who is no infielder, which the shortstop fails, and rule 2 names a
    // motion without a row. Both drop out for different reasons.
    Load<DThrowMotionConditionTBL>("DThrowMotionCondition", "1,21,22,1,InFielder,0\n2,77,77,0\n");
    EXPECT_EQ(DThrowFunc::SelectMotion(throwInfo, false)->ParameterValue, 1);
    // A running throw ignores the InFielder pair, so the rule refused above now matches and yields
    // 21.
    EXPECT_EQ(DThrowFunc::SelectRunningThrowMotion(&player, 10)->ParameterValue, 21);
}

TEST_F(MotionChoice, RunningThrowReadsOnlyItsOwnPairs) {
    Load<DThrowMotionInfoTBL>("DThrowMotionInfo", kThrowInfo);
    // Rule 1 is refused for its ThrowType pair. Rule 2 matches at 30 degrees despite InFielder,0,
    // which a shortstop would otherwise fail.
    Load<DThrowMotionConditionTBL>("DThrowMotionCondition",
                                   "1,22,22,1,ThrowType,2\n2,21,21,3,CatchRun,1,MaxAngle,45,InFielder,0\n");
    EXPECT_EQ(DThrowFunc::SelectRunningThrowMotion(&player, 30)->ParameterValue, 21);
    // 60 degrees exceeds the limit of 45. Motion 1 is loaded but not used as a fallback, so a
    // running throw can end without any motion.
    EXPECT_EQ(DThrowFunc::SelectRunningThrowMotion(&player, 60), nullptr);
}

struct ThrowTypeCase {
    int p;
    bool toss, cancel, hold, steal, leftHand;
    bool holds;
};

// Types 0 to 5 stand for a throw with no flags, a cancelled delay without a toss, a toss, a hold
// by a right-hander, a hold by a left-hander and a catcher's steal throw. The last case shows that
// a type outside these, such as 9, holds whatever the flags are.
class ThrowTypes : public ::testing::TestWithParam<ThrowTypeCase> {};

TEST_P(ThrowTypes, MatchTheThrowFlags) {
    const ThrowTypeCase& c = GetParam();
    Actor actor;
    actor.isLeftHand = c.leftHand;
    DPlayer thrower;
    thrower.SetPlayer(&actor);
    DThrowInfo info;
    info.Player = &thrower;
    info.Toss = c.toss;
    info.CancelDelay = c.cancel;
    info.Hold = c.hold;
    info.CatcherStealThrow = c.steal;
    EXPECT_EQ(DThrowFunc::CheckCondition(THROW_CONDITION_TYPE::ThrowType, c.p, info, 10, 0), c.holds);
}

INSTANTIATE_TEST_SUITE_P(Cases, ThrowTypes,
                         ::testing::Values(ThrowTypeCase{0, false, false, false, false, false, true},
                                           ThrowTypeCase{0, false, false, true, false, false, false},
                                           ThrowTypeCase{1, false, true, false, false, false, true},
                                           ThrowTypeCase{1, true, true, false, false, false, false},
                                           ThrowTypeCase{2, true, false, false, false, false, true},
                                           ThrowTypeCase{3, false, false, true, false, false, true},
                                           ThrowTypeCase{3, false, false, true, false, true, false},
                                           ThrowTypeCase{4, false, false, true, false, true, true},
                                           ThrowTypeCase{5, false, false, false, true, false, true},
                                           ThrowTypeCase{9, true, true, true, true, true, true}),
                         [](const ::testing::TestParamInfo<ThrowTypeCase>& info) {
                             const ThrowTypeCase& c = info.param;
                             // The name lists the flags as well as the type because types repeat:
                             // type 3 appears as Type3HoldHolds and Type3HoldLeftHandFails.
                             std::string name = "Type" + std::to_string(c.p);
                             if (c.toss) name += "Toss";
                             if (c.cancel) name += "Cancel";
                             if (c.hold) name += "Hold";
                             if (c.steal) name += "Steal";
                             if (c.leftHand) name += "LeftHand";
                             return name + (c.holds ? "Holds" : "Fails");
                         });

// Row order matters as well as the ids, since GetDataByIdx counts from 0: index 1 is motion 1001,
// and index 5 is past the last of the five rows. Motion 2 serves as the fallback and 1001 as the
// motion for rounding.
const char* kThrowCatchInfo =
    "2,Default,0.8,0.25,0,0,0,0,0,0,0,0\n"
    "1001,Rounding,0.7,0.2,1,0,0,0,0,0,0,0\n"
    "31,A,0.8,0.2,0,0,1,0,0,0,0,0\n"
    "32,B,0.8,0.2,0,0,0,1,0,0,0.5,1\n"
    "33,C,0.8,0.2,0,0,0,0,0,0,0,0\n";

TEST_F(MotionChoice, ThrowCatchTakesTheLowestPriority) {
    Load<DThrowCatchMotionInfoTBL>("DThrowCatchMotionInfo", kThrowCatchInfo);
    // The third column is the priority, and the smallest matching one wins. Rule 2 wins with 3
    // until the height passes 100; then 5 beats 10001.
    Load<DThrowCatchMotionConditionTBL>("DThrowCatchMotionCondition",
                                        "1,31,5,0\n2,32,3,1,HeightMax,100\n3,33,10001,0\n");
    DThrowCatchInfo info;
    info.Player = &player;
    EXPECT_EQ(DThrowCatchFunc::SelectMotion(info)->ParameterValue, 32);
    info.Height = 150;
    EXPECT_EQ(DThrowCatchFunc::SelectMotion(info)->ParameterValue, 31);
    // Rounding overrides the rules: 1001 is returned although no rule names it and others still
    // match.
    info.isRounding = true;
    EXPECT_EQ(DThrowCatchFunc::SelectMotion(info)->ParameterValue, 1001);
}

TEST_F(MotionChoice, ThrowCatchDrawsAmongEqualPrioritiesAndFallsBack) {
    Load<DThrowCatchMotionInfoTBL>("DThrowCatchMotionInfo", kThrowCatchInfo);
    Load<DThrowCatchMotionConditionTBL>("DThrowCatchMotionCondition",
                                        "1,31,4,1,Relay,0\n2,33,4,1,TagReadyCatch,1\n3,32,6,0\n");
    DThrowCatchInfo info;
    info.Player = &player;
    // Only one of the two rules with priority 4 matches as long as no tag is needed, so no draw
    // takes place and the result is certain.
    EXPECT_EQ(DThrowCatchFunc::SelectMotion(info)->ParameterValue, 31);
    info.tagNeed = true;
    auto counts = Tally([&] { return DThrowCatchFunc::SelectMotion(info)->ParameterValue; });
    EXPECT_NEAR(counts[31], 200, 60);
    EXPECT_NEAR(counts[33], 200, 60);
    // Relay rules out motion 31. With RunCatch set as well, 33 no longer matches even though a tag
    // is still needed, which leaves 32 with its weaker priority of 6.
    info.TargetBase = MBaseType::Relay;
    info.RunCatch = true;
    EXPECT_EQ(DThrowCatchFunc::SelectMotion(info)->ParameterValue, 32);
    EXPECT_FALSE(DThrowCatchFunc::CheckCondition(THROW_CATCH_CONDITION_TYPE::TagReadyCatch, 7, info));
    EXPECT_EQ(DThrowCatchMotionInfoTBL::GetDataByIdx(1)->ParameterValue, 1001);
    EXPECT_EQ(DThrowCatchMotionInfoTBL::GetDataByIdx(5), nullptr);
}

TEST_F(MotionChoice, ThrowCatchWithoutRulesTakesMotionTwo) {
    Load<DThrowCatchMotionInfoTBL>("DThrowCatchMotionInfo", kThrowCatchInfo);
    DThrowCatchInfo info;
    // Without a player the result is null even though motion 2 is loaded; the fallback applies
    // only once a player is set.
    EXPECT_EQ(DThrowCatchFunc::SelectMotion(info), nullptr);
    info.Player = &player;
    EXPECT_EQ(DThrowCatchFunc::SelectMotion(info)->ParameterValue, 2);
}

TEST_F(MotionChoice, TagTakesTheFirstMatchWithAMotion) {
    Load<DTagCastMotionInfoTBL>("DTagCastMotionInfo",
                                "4,Default,0.7,0.2\n1,Fore,0.7,0.2\n2,Front,0.65,0.15\n");
    // Rule 1 matches a forehand tag but names motion 9, which has no row, so the search moves on
    // to rule 2. Rule 3 needs both its pairs: at height 80 it fails and motion 4 steps in.
    Load<DTagCastMotionConditionTBL>("DTagCastMotionCondition",
                                     "1,9,1,ForeHand,1\n2,1,1,ForeHand,1\n3,2,2,Front,1,HeightMax,50\n");
    auto tag = [&](TAG_TYPE side, float height) {
        DTagInfo info;
        info.Player = &player;
        info.Dir = side;
        info.Height = height;
        // Read without a null check, which relies on the player being set and on motion 4 being
        // loaded as the fallback.
        return DTagFunc::SelectMotion(info)->ParameterValue;
    };
    EXPECT_EQ(tag(TAG_TYPE::ForeHandTag, 30), 1);
    EXPECT_EQ(tag(TAG_TYPE::FrontTag, 30), 2);
    EXPECT_EQ(tag(TAG_TYPE::FrontTag, 80), 4);
    EXPECT_EQ(DTagFunc::SelectMotion(DTagInfo{}), nullptr);
}

TEST_F(MotionChoice, TagSideRulesWithAnyOtherParameterNeedAnotherSide) {
    Load<DTagCastMotionInfoTBL>("DTagCastMotionInfo", "4,Default,0.7,0.2\n300,Back,0.7,0.2\n");
    // Front with parameter 0 holds for the other sides. Each of the three checks below varies the
    // side or the height: only the backhand tag at exactly 100 meets both conditions, since the
    // minimum includes its bound.
    Load<DTagCastMotionConditionTBL>("DTagCastMotionCondition", "1,300,2,Front,0,HeightMin,100\n");
    DTagInfo info;
    info.Player = &player;
    info.Height = 100;
    info.Dir = TAG_TYPE::BackHandTag;
    EXPECT_EQ(DTagFunc::SelectMotion(info)->ParameterValue, 300);
    info.Dir = TAG_TYPE::FrontTag;
    EXPECT_EQ(DTagFunc::SelectMotion(info)->ParameterValue, 4);
    info.Dir = TAG_TYPE::ForeHandTag;
    // The forehand side satisfies the first pair, so it is the height, one below the minimum, that
    // sends this tag to the fallback.
    info.Height = 99;
    EXPECT_EQ(DTagFunc::SelectMotion(info)->ParameterValue, 4);
}

}  // namespace
}  // namespace Zelt::Mechanism
