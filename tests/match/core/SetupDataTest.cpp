/*
 * Tests the way from server records to a match ready to play: the match settings, the choice of
 * play module, the building of cards and sides, and the loaders that run the load steps. Most
 * cases fill a plain record, hand it to the code under test and compare the fields that come out.
 * Failures are checked through a LogCapture, whose counts add up over its scope, so later counts
 * in a test include earlier messages.
 */
#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "match/flow/DataLoader.h"
#include "match/flow/DataManager.h"
#include "match/flow/RescAsyncLoader.h"
#include "match/flow/RescLoader.h"
#include "match/situation/InningType.h"
#include "match/situation/LineupData.h"
#include "match/situation/PlayModuleType.h"
#include "model/PlayerBase.h"
#include "net/Config.h"
#include "tests/model/CardFixture.h"
#include "tests/support/World.h"

namespace {

using SetupDataTest = CardFixture;

TEST(SetInfoTest, ResetGivesTheDefaultsOfAFreshMatchAndKeepsTheStartingHalf) {
    Match::SetInfo info;
    // These fields are moved off the values expected below, so a Reset that skipped one would
    // show. Only the starting half must come through unchanged.
    info.gameNo = 7;
    info.stadiumTID = 4;
    info.isWithDH = false;
    info.startInningType = InningType::Bottom;
    info.Reset();
    EXPECT_EQ(info.gameRule, BallCountRule::Normal);
    EXPECT_EQ(info.gameNo, 0);
    EXPECT_EQ(info.gameLevel, static_cast<int>(GameLevel::Hard));
    EXPECT_EQ(info.startInning, 1);
    EXPECT_EQ(info.endInning, Config::gameMaxInning);
    EXPECT_EQ(info.timeTID, 1);
    EXPECT_EQ(info.weatherTID, 1);
    EXPECT_EQ(info.stadiumTID, 0);
    EXPECT_TRUE(info.isWithDH);
    EXPECT_FALSE(info.isTieBreaking);
    EXPECT_EQ(info.playStyle, PlayStyle::All);
    EXPECT_EQ(info.passInning, 0);
    EXPECT_EQ(info.startInningType, InningType::Bottom);
}

TEST(DataManagerTest, EachModeHasItsPlayModule) {
    const std::pair<GameMode, PlayModuleType> cases[] = {
        {GameMode::Practice, PlayModuleType::PracticePlay},
        {GameMode::Versus, PlayModuleType::NetPlay},
        {GameMode::Event, PlayModuleType::NetPlay},
        {GameMode::Tutorial, PlayModuleType::TutorialPlay},
        {GameMode::Editor, PlayModuleType::SinglePlay},
    };
    for (auto [mode, type] : cases) EXPECT_EQ(DataManager(mode, GameSubMode::None).moduleType, type);
    // The two values that name no real mode give Max and one log line. The capture is made anew
    // for each mode, so each count starts from zero.
    for (GameMode mode : {GameMode::None, GameMode::Max}) {
        engine::LogCapture log;
        EXPECT_EQ(DataManager(mode, GameSubMode::None).moduleType, PlayModuleType::Max);
        EXPECT_EQ(log.Count("not exist gamemode : "), 1);
    }
}

TEST(DataManagerTest, PassedInningsAreClampedAndTheModeChangeKeepsTheModule) {
    DataManager data(GameMode::Practice, GameSubMode::None);
    // The value is held within 0..9: 12 becomes 9 and -1 becomes 0.
    data.SetPassInning(12);
    EXPECT_EQ(data.setInfo.passInning, 9);
    data.SetPassInning(-1);
    EXPECT_EQ(data.setInfo.passInning, 0);
    // The module is chosen at construction. Versus on its own would give NetPlay, but the data
    // made for Practice keeps PracticePlay.
    data.ApplyGameMode(GameMode::Versus, GameSubMode::None);
    EXPECT_EQ(data.gameMode(), GameMode::Versus);
    EXPECT_EQ(data.moduleType, PlayModuleType::PracticePlay);
    data.SetStartPitcher(FieldType::Home, 1);  // no home side: nothing happens
    EXPECT_EQ(data.teamMgr.homeTeam(), nullptr);
}

TEST(DataLoaderTest, RecentRecordsAreStoredNewestFirst) {
    DataManager data(GameMode::Versus, GameSubMode::None);
    // The last number orders the records: 5.0, 4.0, 3.0 puts the away scores in the order 2, 3, 1.
    // The flag true sends them to the away side's list, and the home list stays empty.
    std::vector<xTeamRecentRecord> records{{1, 0, 0, 3.0}, {2, 0, 0, 5.0}, {3, 0, 0, 4.0}};
    DataLoader::ApplyRecord(&data, &records, true);
    ASSERT_EQ(data.awayTeamRecentRecords.size(), 3u);
    EXPECT_EQ(data.awayTeamRecentRecords[0].awayScore, 2);
    EXPECT_EQ(data.awayTeamRecentRecords[1].awayScore, 3);
    EXPECT_EQ(data.awayTeamRecentRecords[2].awayScore, 1);
    EXPECT_TRUE(data.homeTeamRecentRecords.empty());
    // A missing record compares as less than a present one.
    EXPECT_EQ(xTeamRecentRecord::CompareByDate(nullptr, &records[0]), -1);
}

TEST(xPlayerDataTest, AStatBonusIsItsValuesLowByteAndAWiderValueIsLogged) {
    xPlayerData record;
    // Neither 19 nor -1 is a usable stat index. No value is stored, yet the entry for group 5 is
    // created with its defaults.
    record.SetAddStat(5, 19, 10);
    record.SetAddStat(5, -1, 10);
    ASSERT_TRUE(record.addStats.contains(5));
    EXPECT_EQ(record.addStats[5], xPlayerData::AddStats{});
    engine::LogCapture log;
    // The value is cut to its low byte, not clamped: 300 - 256 = 44, and below -4 + 256 = 252.
    // Each of the two logs once.
    record.SetAddStat(5, 2, 300);
    EXPECT_EQ(record.addStats[5][2], 44);
    EXPECT_EQ(log.Count("is outside 0..255"), 1);
    record.SetAddStat(5, 3, -4);
    EXPECT_EQ(record.addStats[5][3], 252);
    record.SetAddStat(5, 4, 40);
    // The addition works on the stored value, 40 + 2 = 42. That fits in a byte, so the log count
    // stays at 2.
    record.AddAddStat(5, 4, 2);
    EXPECT_EQ(record.addStats[5][4], 42);
    EXPECT_EQ(log.Count("is outside 0..255"), 2);
}

TEST_F(SetupDataTest, ACardIsBuiltWithItsPlacementLevelAndBonusGroups) {
    xPlayerData record;
    record.playerTID = 1;
    record.level = 2;
    // An index of 255, which is -1 in an unsigned byte, and a negative one such as -5 both reach
    // the card as -1.
    record.batter_idx = 255;
    record.batter_pos = static_cast<int>(PlayerPosition::ePP_CF);
    record.pitcher_idx = -5;
    // The bonus is filed under group 40 and must be found under the same group in the built card's
    // status.
    record.SetAddStat(40, static_cast<int>(PlayerDetailStat::B_Power), 9);
    std::shared_ptr<PlayerBase> card = record.BuildPlayer();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->batterIndex, -1);
    EXPECT_EQ(card->pitcherIndex, -1);
    EXPECT_EQ(card->batterPosition, PlayerPosition::ePP_CF);
    EXPECT_EQ(card->level, 2);
    ASSERT_NE((*card->playerStatus)[40], nullptr);
    EXPECT_EQ((*card->playerStatus)[40]->Get(PlayerDetailStat::B_Power), 9);

    engine::LogCapture log;
    // No card can be built for this id, so the caller gets null and one log line and must check
    // for it.
    record.playerTID = 77;
    EXPECT_EQ(record.BuildPlayer(), nullptr);
    EXPECT_EQ(log.Count("[BUILD] game loader : player(77) build failed!"), 1);
}

// Makes a level 1 record for one card of a side. A pitcher index below zero means the card does
// not pitch, and its pitcher position is then Max.
xPlayerData Slot(int playerTID, int batterIdx, PlayerPosition batterPos, int pitcherIdx) {
    xPlayerData record;
    record.playerTID = playerTID;
    record.level = 1;
    record.batter_idx = batterIdx;
    record.batter_pos = static_cast<int>(batterPos);
    record.pitcher_idx = pitcherIdx;
    record.pitcher_pos = static_cast<int>(pitcherIdx >= 0 ? PlayerPosition::ePP_P : PlayerPosition::Max);
    return record;
}

TEST_F(SetupDataTest, AFailedAwaySideStillLetsTheHomeSideBeBuiltButTheResultIsFalse) {
    DataManager data(GameMode::Versus, GameSubMode::None);
    DataLoader loader;
    loader.gameNo = 31;
    loader.stadiumTID = 2;
    loader.awayTeamData.userID = 10;
    // The starter looked for is number 0, and the lone catcher has pitcher index -1, so this side
    // can't be built.
    loader.awayTeamData.players = {Slot(1, 0, PlayerPosition::ePP_C, -1)};  // no pitcher
    loader.homeTeamData.userID = 20;
    loader.homeTeamData.isUserTeam = true;
    loader.homeTeamData.players = {Slot(2, -1, PlayerPosition::Max, 0),
                                   Slot(1, 0, PlayerPosition::ePP_C, -1)};
    engine::LogCapture log;
    EXPECT_FALSE(loader.ApplyMatchData(&data));
    EXPECT_EQ(log.Count("[LOADER] Away team(10) loading failed!"), 1);
    EXPECT_EQ(log.Count("[LOADER] Away starter(0) isn't exists!"), 1);
    EXPECT_EQ(data.teamMgr.awayTeam(), nullptr);
    // The home side is built although the away side before it failed; the failure shows in the
    // returned false and in the null away team.
    ASSERT_NE(data.teamMgr.homeTeam(), nullptr);
    EXPECT_EQ(data.userTeamInfo(), data.teamMgr.homeTeam());
    EXPECT_EQ(data.setInfo.stadiumTID, 2);

    // The same loader and data are used again with the pitcher added. The capture spans both
    // passes, so one success message also shows that the failed pass logged none.
    loader.awayTeamData.players.push_back(Slot(2, -1, PlayerPosition::Max, 0));
    EXPECT_TRUE(loader.ApplyMatchData(&data));
    EXPECT_EQ(log.Count("[LOADER] Match(31) data loading success!"), 1);
    // The home side was built in both passes, yet there are two teams, not three: a second pass
    // does not pile up sides.
    EXPECT_EQ(data.teamMgr.gameTeams.size(), 2u);
}

TEST_F(SetupDataTest, ABuiltSideGoesBackIntoTheServersRecord) {
    auto card = std::make_shared<PlayerBase>(1);
    card->batterIndex = 3;
    card->batterPosition = PlayerPosition::ePP_SS;
    Match::TeamInfo team;
    team.userCode = 44;
    team.teamName = "club";
    team.starter = 1;
    team.myTeam = true;
    // The empty place is skipped on the way back, so two entries give one record.
    team.players = {card, nullptr};
    xTeamLoadData record;
    EXPECT_TRUE(DataLoader::MakeTeamLoadData(team, record, FieldType::Home));
    EXPECT_EQ(record.userID, 44);
    EXPECT_EQ(record.starter, 1);
    EXPECT_TRUE(record.isUserTeam);
    ASSERT_EQ(record.players.size(), 1u);
    EXPECT_EQ(record.players[0].playerTID, 1);
    EXPECT_EQ(record.players[0].batter_idx, 3);
    EXPECT_EQ(record.players[0].batter_pos, static_cast<int>(PlayerPosition::ePP_SS));
    EXPECT_EQ(record.players[0].pitcher_idx, -1);
}

TEST(LineupDataTest, TheCardIdTakesNoPartInEqualityAndSwapsKeepIt) {
    LineupData a;
    a.playerTID = 1;
    a.batter_idx = 2;
    a.batter_pos = PlayerPosition::ePP_SS;
    LineupData b = a;
    b.playerTID = 9;
    // The ids are 1 and 9 here and the rest is the same.
    EXPECT_EQ(a, b);
    EXPECT_TRUE(LineupData::Equals(nullptr, nullptr));
    EXPECT_FALSE(LineupData::Equals(&a, nullptr));
    b.batter_idx = 8;
    b.pitcher_idx = 0;
    EXPECT_TRUE(b.IsSubPosition());
    // The batting places change hands, 2 for 8, while each side keeps its own card id.
    LineupData::SwapPlayer(&a, &b);
    EXPECT_EQ(a.batter_idx, 8);
    EXPECT_EQ(a.playerTID, 1);
    EXPECT_EQ(b.batter_idx, 2);
    b.batter_pos = PlayerPosition::ePP_LF;
    // Only the fielding position moves: a takes left field and keeps batting place 8 from the swap
    // before.
    LineupData::SwapDefensePosition(&a, &b);
    EXPECT_EQ(a.batter_pos, PlayerPosition::ePP_LF);
    EXPECT_EQ(a.batter_idx, 8);
    // With one side missing the swap leaves the other as it was.
    LineupData::SwapPlayer(&a, nullptr);
    EXPECT_EQ(a.batter_idx, 8);
}

TEST(RescLoaderTest, StepsRunInOrderPastAFailureAndTheRatiosFollow) {
    RescLoader loader;
    std::vector<int> ran;
    // The comma operator notes the step's number first and then yields the bool that is the step's
    // result.
    loader.AddResc(std::make_shared<GameResc>(RescType::Cache, [&] { return ran.push_back(1), true; }));
    // A null step is not queued, so the count below is 3.
    loader.AddResc(nullptr);
    loader.AddResc(std::make_shared<GameResc>(RescType::Stadium, [&] { return ran.push_back(2), false; }));
    loader.AddResc(std::make_shared<GameResc>(RescType::Player, [&] { return ran.push_back(3), true; }));
    EXPECT_EQ(loader.rescCount(), 3);
    // With three steps queued and none run the ratio is already one quarter, not zero.
    EXPECT_FLOAT_EQ(loader.calcRatio(), 0.25f);
    engine::LogCapture log;
    // The second step returns false, which costs one log line; the third still runs, and Loading
    // still returns true with isDone set.
    EXPECT_TRUE(loader.Loading());
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(loader.isDone);
    EXPECT_EQ(log.Count("load step failed!"), 1);
    EXPECT_EQ(log.Count("game resc(02.Stadium)"), 1);
    EXPECT_FLOAT_EQ(loader.calcRatio(), 1.0f);
    loader.loadCount = 2;
    loader.loadStaidum = 0.5f;
    // Two steps and half of the stadium's own progress, over the same four parts: 2.5 / 4 = 0.625.
    EXPECT_FLOAT_EQ(loader.loadRatio(), 0.625f);
}

class RescAsyncLoaderTest : public testsupport::WorldTest {};
// An empty component that serves as the host the asynchronous loader is given.
class LoadHost : public engine::Component {};

// The loading screen sees the steps pass one a frame; the match stays loading until the frame after
// the last, and a loader broken off runs no more steps.
TEST_F(RescAsyncLoaderTest, OneStepRunsAFrameAndTheLoaderIsDoneTheFrameAfterTheLast) {
    engine::Component* host = engine::GameObject::Create("GamePlayScene")->AddComponent<LoadHost>();
    std::vector<int> ran;
    RescAsyncLoader loader(host);
    // The step number is captured by value because the lambda runs frames later, when the loop
    // variable is gone.
    for (int step = 1; step <= 3; ++step)
        loader.AddResc(
            std::make_shared<GameResc>(RescType::Player, [&ran, step] { return ran.push_back(step), true; }));
    engine::LogCapture log;
    // Loading only starts the work here: it returns true before a step has run, so callers must
    // wait for isDone.
    ASSERT_TRUE(loader.Loading());
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(loader.isDone);
    EXPECT_TRUE(log.Contains("loadB starting."));
    for (size_t frame = 1; frame <= 3; ++frame) {
        Frames(1);
        EXPECT_EQ(ran.size(), frame);
    }
    EXPECT_TRUE(log.Contains("game resc(03.Player) load step ok!"));
    // The fourth frame logs the completion with isDone still false, and the fifth sets it.
    Frames(1);
    EXPECT_TRUE(log.Contains("load complete."));
    EXPECT_FALSE(loader.isDone);
    Frames(1);
    EXPECT_TRUE(loader.isDone);

    RescAsyncLoader broken(host);
    broken.AddResc(std::make_shared<GameResc>(RescType::Cache, [&ran] { return ran.push_back(9), true; }));
    ASSERT_TRUE(broken.Loading());
    // Broken off before its first frame, the loader drops its queued step and never becomes done,
    // so waiting on isDone would not end. The three entries in ran are those of the first loader.
    broken.Break();
    Frames(3);
    EXPECT_EQ(ran.size(), 3u);
    EXPECT_EQ(broken.rescCount(), 0);
    EXPECT_FALSE(broken.isDone);
}

}  // namespace
