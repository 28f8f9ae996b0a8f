/*
 * Checks the switches that alter a match: the mode options, the throw timer, the table of common
 * constants and the forced outcomes. Much of it pins what a reset or a refused input leaves
 * behind, since some fields are kept on purpose of the tests while their neighbours are cleared.
 * The parts that need a running match use MatchFixture, the table tests load rows of their own,
 * and the rest work on plain objects.
 */
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "match/flow/GameForceSystem.h"
#include "match/situation/GameInfo.h"
#include "match/situation/GameModeOptionInfo.h"
#include "tables/DefaultCommonTBL.h"
#include "tests/tables/TableFixture.h"

namespace {

TEST(GameModeOptionInfoTest, EachOptionIsOneBitWithItsValues) {
    GameModeOptionInfo options;
    options.Set(ModeOptionType::FullCount, 1, 0);
    EXPECT_TRUE(options.isFullCount());
    EXPECT_EQ(options.ruleBallCount, BallCountRule::FullCount);
    EXPECT_EQ(options.bitFlag.value, 1u);
    // The second value is how many batters are left, so the count starts at 9 - 2 = 7.
    options.Set(ModeOptionType::BatterLimit, 9, 2);
    EXPECT_TRUE(options[2]);
    EXPECT_EQ(options.batterMaxCount, 9);
    EXPECT_EQ(options.batterCount, 7);
    options.AddBatterCount();
    EXPECT_EQ(options.batterCount, 8);
    // A limit of 0 switches the option off and clears both counts; the 5 is ignored.
    options.Set(ModeOptionType::BatterLimit, 0, 5);
    EXPECT_FALSE(options.isBatterLimit());
    EXPECT_EQ(options.batterMaxCount, 0);
    EXPECT_EQ(options.batterCount, 0);
    // Here too 0 leaves the option off, but unlike the batter limit the second value is still
    // stored as the current time.
    options.Set(ModeOptionType::TimeLimit, 0, 30);
    EXPECT_FALSE(options.isTimeLimit());
    EXPECT_EQ(options.currTimer, 30);
    EXPECT_EQ(options.maxTimer, 0);
    options.Set(ModeOptionType::ExtraMode, 3, 0);
    options.Set(ModeOptionType::BatterBuff, 2, 0);
    // Full count, extra mode and batter buff are on: 1 + 2 + 16. The two limits left no bit
    // behind.
    EXPECT_EQ(options.bitFlag.value, 0b10011u);
    EXPECT_EQ(options.batterBuff, 2);
    int refreshed = 0;
    options.onRefreshTimer = [&] { ++refreshed; };
    options.SetCurrTime(12);
    EXPECT_EQ(options.currTimer, 12);
    EXPECT_EQ(refreshed, 1);
    options.Reset();
    EXPECT_FALSE(options.bitFlag.isActive());
    EXPECT_EQ(options.ruleBallCount, BallCountRule::Normal);
    EXPECT_EQ(options.currTimer, 0);
    // Reset drops the bit but keeps this value, so batterBuff alone does not tell whether the
    // option is on.
    EXPECT_EQ(options.batterBuff, 2);
}

TEST(GameModeOptionInfoTest, TheTestSettingStaysWithinItsRanges) {
    // A fixed seed makes the 50 draws the same on every run.
    engine::Random::InitState(3);
    for (int i = 0; i < 50; ++i) {
        GameModeOptionInfo options;
        options.TestSetting();
        EXPECT_GE(options.maxTimer, 40);
        EXPECT_LT(options.maxTimer, 100);
        EXPECT_LT(options.currTimer, 20);
        EXPECT_LE(options.batterMaxCount, 8);
        EXPECT_LE(options.batterBuff, 1);
    }
}

// Ticks the match from an object in the world, so that stepping frames moves the match's timers.
class ThrowTimerDriver : public engine::Component {
  public:
    void Update() override { Match::Instance::Tick(); }
};

class CustomTimerTest : public MatchFixture {};

// 60 frames are one second, so at half speed the timer gains 0.5. The paused 60 add nothing, and
// 30 more at full speed bring it to 1.0. Activating a running timer starts it again from 0.
TEST_F(CustomTimerTest, TheTimerRunsOnScaledFrameTimeAndStandsStillWhileTheMatchIsPaused) {
    GameManager& gm = Start();
    engine::GameObject::Create("Driver")->AddComponent<ThrowTimerDriver>();
    gm.FromPitcherThrowTimer.Active(true);
    engine::Time::SetTimeScale(0.5f);
    Frames(60);
    EXPECT_NEAR(gm.FromPitcherThrowTimer.Time(), 0.5f, 1e-4f);
    gm.gameInfo->pause = true;
    Frames(60);
    EXPECT_NEAR(gm.FromPitcherThrowTimer.Time(), 0.5f, 1e-4f);
    gm.gameInfo->pause = false;
    engine::Time::SetTimeScale(1.0f);
    Frames(30);
    EXPECT_NEAR(gm.FromPitcherThrowTimer.Time(), 1.0f, 1e-4f);
    gm.FromPitcherThrowTimer.Active(true);
    EXPECT_EQ(gm.FromPitcherThrowTimer.Time(), 0.0f);
}

TEST(CustomTimerPlainTest, SettingActiveEitherWayRestartsAndThePlainFieldsDoNot) {
    CustomTimer timer;
    EXPECT_FALSE(timer.Active());
    timer.Time(3.0f);
    // Writing the field directly skips the restart that Active(bool) makes, so the 3 seconds stay.
    timer.active = true;
    EXPECT_EQ(timer.Time(), 3.0f);
    timer.Active(false);
    EXPECT_EQ(timer.Time(), 0.0f);
}

class DefaultCommonTest : public TableFixture {};

TEST_F(DefaultCommonTest, LookupsOutsideTheRowsAnswerZeroOnBothSides) {
    std::string rows;
    // Row i holds i + 1, so no row holds 0 and a 0 below can only mean that the index was outside.
    for (int i = 0; i < 23; ++i) rows += std::to_string(i + 1) + "\n";
    engine::Resources::AddText("TBL/Machanism/DefaultCommon", rows);
    ASSERT_TRUE(DefaultCommonTBL::Inst().Initialize());
    EXPECT_EQ(DefaultCommonTBL::GetData(DefaultCommonData::Stat_Max), 1.0f);
    EXPECT_EQ(DefaultCommonTBL::GetData(22), 23.0f);
    EXPECT_EQ(DefaultCommonTBL::GetData(23), 0.0f);
    EXPECT_EQ(DefaultCommonTBL::GetData(-1), 0.0f);
    EXPECT_EQ(DefaultCommonTBL::Inst().ToString(), "DefaultCommonTBL(23)");
}

TEST_F(DefaultCommonTest, AShortRowIsLoggedAndTheWrongCountRefusesTheTable) {
    // The blank second line is the short row. Without it 22 rows remain of the 23 needed, and the
    // whole table is refused: index 0 answers 0, not the 1 in the text.
    std::string rows = "1\n\n";
    for (int i = 2; i < 23; ++i) rows += "0\n";
    engine::Resources::AddText("TBL/Machanism/DefaultCommon", rows);
    engine::LogCapture log;
    EXPECT_FALSE(DefaultCommonTBL::Inst().Initialize());
    EXPECT_EQ(DefaultCommonTBL::GetData(0), 0.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[TBL]"));
}

TEST(GameForceSystemTest, ResetSwitchesOffAndClearsAllButTheStatPart) {
    GameForceSystem force;
    force.Start();
    force.hitForce.isForceHit = true;
    force.hitForce.LHValue = 50.0f;
    force.pitchForce.isForcePitch = true;
    force.pitchForce.pitchRelease = PitchRelease::Failed;
    force.statForce.isStart = true;
    force.Reset();
    EXPECT_FALSE(force.isActive);
    EXPECT_FALSE(force.hitForce.isForceHit);
    // The cleared hit position is one metre along z, not the zero vector.
    EXPECT_EQ(force.hitForce.hitPosition, engine::Vector3(0, 0, 1));
    EXPECT_EQ(force.hitForce.LHValue, 0.0f);
    EXPECT_EQ(force.pitchForce.pitchRelease, PitchRelease::Max);
    EXPECT_TRUE(force.statForce.isStart);
}

TEST(GameForceSystemTest, StatOverridesAnswerNothingForAnUnknownPlayer) {
    StatForceData stats;
    EXPECT_EQ(stats.GetStat(5, PlayerStat::B_Power, true), 0.0f);
    EXPECT_EQ(stats.GetPosition(5, 0, true), -1);
    stats.SetPosition(5, true, {3, 7});
    // A second list for the same player and side neither replaces the first nor is added to it:
    // index 1 still answers 7 and index 2 stays at -1.
    stats.SetPosition(5, true, {9});
    // Player id 0 is not stored, so asking for it gives the same -1 as an unknown player.
    stats.SetPosition(0, false, {1});
    EXPECT_EQ(stats.GetPosition(5, 1, true), 7);
    EXPECT_EQ(stats.GetPosition(5, 2, true), -1);
    EXPECT_EQ(stats.GetPosition(5, 0, false), -1);
    EXPECT_EQ(stats.GetPosition(0, 0, false), -1);
    stats.Reset();
    EXPECT_EQ(stats.GetPosition(5, 1, true), -1);
}

class ForcedOutcomeSwitchTest : public MatchFixture {};

TEST_F(ForcedOutcomeSwitchTest, EveryModuleChangeSwitchesTheForcedOutcomesOffAndAHeadlessMatchHasNone) {
    GameManager& gm = Start();
    ASSERT_NE(gm.gameForce, nullptr);
    gm.gameForce->Start();
    gm.ChangeModule(PlayModuleType::SinglePlay, true);
    EXPECT_TRUE(gm.gameForce->isActive);  // the same module stays: nothing changed
    gm.ChangeModule(PlayModuleType::NetPlay, true);
    EXPECT_FALSE(gm.gameForce->isActive);
    // The running match is destroyed before the headless one starts. That one has a null
    // gameForce, so code that runs in both kinds must check the pointer.
    Match::Instance::Destroy();
    EXPECT_EQ(Start(PlayModuleType::SinglePlay, true).gameForce, nullptr);
}

}  // namespace
