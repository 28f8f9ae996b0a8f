/*
 * Tests how a stored match record is used: to tell whether the match was over, to order
 * substitutes, to become a finished match's result, and to resume a match in the middle. The early
 * tests fill a GameLoader by hand and need no running match. The ResumeTest fixture first builds a
 * match to learn real card ids, then hands a record of the fifth inning to a new one.
 * ApplyMatchResult writes into the set-up's result, while ApplyMatchGame writes into a live match.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/LogCapture.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerManager.h"
#include "match/characters/PlayerRecorder.h"
#include "match/characters/Team.h"
#include "match/characters/TeamFactory.h"
#include "match/flow/DataManager.h"
#include "match/flow/GameLoader.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameResult.h"
#include "match/flow/GameSituation.h"
#include "match/flow/HeadlessMatch.h"
#include "match/flow/Instance.h"
#include "match/flow/RescLoader.h"
#include "match/flow/xPlayerData.h"
#include "match/situation/GameInfo.h"
#include "match/situation/GameScoreboard.h"
#include "match/situation/InningType.h"
#include "model/BatterRecord.h"
#include "model/PitcherRecord.h"
#include "model/TeamRecord.h"
#include "model/UserPlayPattern.h"
#include "net/Config.h"
#include "tables/BasicsTeamTBL.h"
#include "tables/PlayerTypes.h"
#include "tests/match/core/ShippedTablesSuite.h"

namespace {

using Match::GameLoader;
using S = GameStateType;

TEST(GameLoaderTest, TheRecordAloneSaysWhenTheMatchIsOver) {
    struct Case {
        int inning;
        InningType half;
        int outs;
        int away;
        int home;
        bool over;
    };
    // In the ninth the home side wins as soon as it leads in the bottom, even with one out, and a
    // lead after the top's third out spares it the bottom. An away lead needs three outs in the
    // bottom. In the eighth three outs end nothing.
    for (const Case& c :
         {Case{9, InningType::Bottom, 1, 2, 3, true}, Case{9, InningType::Top, 3, 3, 2, false},
          Case{9, InningType::Top, 3, 2, 3, true}, Case{9, InningType::Bottom, 3, 3, 2, true},
          Case{9, InningType::Bottom, 2, 3, 2, false}, Case{8, InningType::Bottom, 3, 3, 2, false}}) {
        GameLoader loader;
        loader.playInning = c.inning;
        loader.playInningType = c.half;
        loader.outCount = c.outs;
        // Scores are pairs of inning and runs, so one pair already gives the side its total.
        loader.awayTeamInfo.inningScore = {{1, static_cast<std::uint16_t>(c.away)}};
        loader.homeTeamInfo.inningScore = {{2, static_cast<std::uint16_t>(c.home)}};
        EXPECT_EQ(loader.IsGameEnd(), c.over) << c.inning << " " << c.outs << " " << c.away << "-" << c.home;
    }
    EXPECT_EQ((Match::xRunnerData{12, 34}).ToString(), "12/34");
}

TEST(GameLoaderTest, TheSetUpKeepsARecordAndItsPlayTypes) {
    DataManager data(GameMode::Editor, GameSubMode::None);
    // A null record is refused and leaves the set-up as it was, here empty and further down with
    // the earlier record still in place.
    EXPECT_FALSE(data.ApplyGameLoader(nullptr));
    EXPECT_EQ(data.gameLoader, nullptr);
    auto loader = std::make_shared<GameLoader>();
    // The two play types differ, so mixing them up would show.
    loader->playTypeBegin = PlayType::View;
    loader->playType = PlayType::Quick;
    ASSERT_TRUE(data.ApplyGameLoader(loader));
    // The set-up shares the record and does not copy it.
    EXPECT_EQ(data.gameLoader, loader);
    EXPECT_EQ(data.playTypeBegin, PlayType::View);
    EXPECT_TRUE(data.isQuickPlay());
    EXPECT_FALSE(data.ApplyGameLoader(nullptr));
    EXPECT_EQ(data.gameLoader, loader);
}

// -1 marks a role or position the card does not have; the batting order is left for the caller.
xPlayerData Card(int tid, int batterIdx, int pitcherIdx, int batterPos = -1, int pitcherPos = -1) {
    xPlayerData card;
    card.playerTID = tid;
    card.batter_idx = batterIdx;
    card.batter_pos = batterPos;
    card.pitcher_idx = pitcherIdx;
    card.pitcher_pos = pitcherPos;
    return card;
}

TEST(GameLoaderTest, SubstitutesTakeTheNextOrderOfTheSlotOrTheMound) {
    Match::xTeamLoadInfo info;
    engine::LogCapture log;
    // Without a player list there is nothing to order: the call fails and logs an error.
    EXPECT_FALSE(GameLoader::SetPlayerOrder(info));
    EXPECT_TRUE(log.Contains("!!!--ERROR--!!!"));
    // 1 bats third at short; 2 and 3 sit on the bench (slot 9, 10); 4 starts, 5 relieves.
    info.players = std::vector<xPlayerData>{Card(1, 2, -1, 6),    Card(2, 9, -1),         Card(3, 10, -1),
                                            Card(4, 9, 0, -1, 1), Card(5, 11, 1, -1, 10), Card(6, 12, -1)};
    (*info.players)[1].batter_order = 0;
    (*info.players)[2].batter_order = 7;
    // In each change the second number is the card coming in and the third the one going out. Card
    // 99 is in no list; that change is passed over without failing the call.
    info.changeDatas = {{1, 2, 1}, {2, 5, 4}, {3, 99, 1}};
    ASSERT_TRUE(GameLoader::SetPlayerOrder(info));
    const std::vector<xPlayerData>& p = *info.players;
    EXPECT_EQ(p[0].batter_order, 1);
    // Card 2 came from bench slot 9. It takes over card 1's slot 2 and position 6 and, as the
    // second player there, order 2.
    EXPECT_EQ(p[1].batter_idx, 2);
    EXPECT_EQ(p[1].batter_pos, 6);
    EXPECT_EQ(p[1].batter_order, 2);
    EXPECT_EQ(p[2].batter_order, 7);  // slot 10 keeps what it had
    EXPECT_EQ(p[3].pitcher_order, 1);
    // The reliever moves from pitching index 1 to 0 and takes the starter's position, with the
    // next order on the mound.
    EXPECT_EQ(p[4].pitcher_idx, 0);
    EXPECT_EQ(p[4].pitcher_pos, 1);
    EXPECT_EQ(p[4].pitcher_order, 2);
    // Card 6 is in no change and has no lineup slot, so it gets no order.
    EXPECT_EQ(p[5].batter_order, 0);
}

// A finished match's record becomes the set-up's result with no match running.
TEST(GameLoaderTest, AFinishedMatchsRecordBecomesTheResult) {
    using BT = BatterRecord::Type;
    using PT = PitcherRecord::Type;
    GameLoader loader;
    loader.playInning = 9;
    loader.playInningType = InningType::Bottom;
    loader.outCount = 3;
    loader.winPitcherID = 14;
    loader.losePitcherID = 24;
    loader.savePitcherID = 15;
    Match::xTeamLoadInfo& away = loader.awayTeamInfo;
    away.userID = 7;
    // Innings may be missing from the list. The total is 2 + 0 + 1 = 3, and innings 2, 4 and 5
    // simply have no entry.
    away.inningScore = {{1, 2}, {3, 0}, {6, 1}};
    // These totals disagree with the batting lines below on purpose, to show which of the two the
    // scoreboard takes.
    away.hitCount = 9, away.ballCount = 4, away.errorCount = 1;
    // 11 leads off at first, 12 bats second in left; 13 comes in for 12; 14 starts, 15 relieves.
    away.players = std::vector<xPlayerData>{Card(11, 0, -1, 3), Card(12, 1, -1, 7), Card(13, 9, -1),
                                            Card(14, 9, 0, -1, 1), Card(15, 9, 1, -1, 10)};
    away.changeDatas = {{1, 13, 12}, {2, 15, 14}};
    // Each entry is a card, a counter and an amount. Card 99 is not on the player list.
    away.batterRecords = {{11, static_cast<int>(BT::Hit1), 2},
                          {11, static_cast<int>(BT::Balls), 1},
                          {13, static_cast<int>(BT::Hit2), 1},
                          {99, static_cast<int>(BT::Hit1), 5}};
    away.pitcherRecords = {{14, static_cast<int>(PT::Outs), 21}, {15, static_cast<int>(PT::Outs), 6}};
    away.streakRecords = std::vector<Match::xStreakRecord>{
        {11, static_cast<int>(StreakRecord::Type::Game_Hit), StreakRecord::Value(4, 9)}};
    Match::xTeamLoadInfo& home = loader.homeTeamInfo;
    home.userID = 8;
    home.inningScore = {{2, 1}, {9, 0}};
    home.hitCount = 5, home.ballCount = 2;
    // The home starter pitches the whole match: no change gives him a pitching order. The side's
    // record lists no batter.
    home.players = std::vector<xPlayerData>{Card(24, 9, 0, -1, 1)};
    // Card 98 is not on the list either; its three outs must not reach anyone else's record.
    home.pitcherRecords = {{24, static_cast<int>(PT::Outs), 24},
                           {24, static_cast<int>(PT::PitchCount), 101},
                           {98, static_cast<int>(PT::Outs), 3}};
    loader.gameSituation = std::make_unique<Match::GameSituation>();
    loader.gameSituation->Happend(Match::GameSituationInfo{});

    DataManager data(GameMode::Editor, GameSubMode::None);
    // Leftovers from an earlier match: applying the record has to clear them before it fills the
    // result.
    data.gameResult.awayStarterTID = 14;
    data.gameResult.userPlayPattern = std::make_unique<UserPlayPattern>();
    engine::LogCapture log;
    ASSERT_TRUE(loader.ApplyMatchResult(data));
    const GameResult& result = data.gameResult;
    EXPECT_EQ(result.awayStarterTID, 0);
    EXPECT_EQ(result.userPlayPattern, nullptr);

    ASSERT_NE(result.gameScore, nullptr);
    const GameScoreboard& board = *result.gameScore;
    EXPECT_EQ(board.inningLimit, Config::gameMaxInning);
    EXPECT_EQ(board.inning, 9);
    EXPECT_EQ(board.inningType, InningType::Bottom);
    EXPECT_EQ(board.awayScore(), 3);
    EXPECT_EQ(board.homeScore(), 1);
    EXPECT_EQ(board.GetInningScore(6, InningType::Top), 1);
    // The away side's batting lines say its hits and walks; the home side has no batting line.
    EXPECT_EQ(board.awayRecord.hits, 3);
    EXPECT_EQ(board.awayRecord.balls, 1);
    // Errors are in no batting line, so the side's own count is used.
    EXPECT_EQ(board.awayRecord.errors, 1);
    // With no batting line to add up, the side's stated 5 hits and 2 walks stand.
    EXPECT_EQ(board.homeRecord.hits, 5);
    EXPECT_EQ(board.homeRecord.balls, 2);

    ASSERT_NE(result.awayTeamRecord, nullptr);
    const TeamRecord& awayRecord = *result.awayTeamRecord;
    EXPECT_EQ(awayRecord.userID, 7);
    // One line each for 11, 12 and the substitute 13; the two pitchers get none, although they
    // carry a batting slot.
    ASSERT_EQ(awayRecord.batterRecords.size(), 3u);
    const auto sub = awayRecord.FindBatterRecord(13);
    ASSERT_NE(sub, nullptr);
    // Card 13 inherits from card 12: slot 1, left field, and order 2 behind him.
    EXPECT_EQ(sub->lineup, 1);
    EXPECT_EQ(sub->order, 2);
    EXPECT_EQ(sub->position, 7);
    EXPECT_EQ(sub->GetRecord(BT::Hit2), 1);
    EXPECT_EQ(awayRecord.FindBatterRecord(11)->GetRecord(BT::Balls), 1);
    // An unknown card is logged and skipped; it does not fail the whole record.
    EXPECT_TRUE(log.Contains("[RECORD] batter.(99) find is failed!"));
    const auto starter = awayRecord.FindPitcherRecord(14), reliever = awayRecord.FindPitcherRecord(15);
    ASSERT_NE(starter, nullptr);
    ASSERT_NE(reliever, nullptr);
    EXPECT_EQ(starter->order, 1);
    EXPECT_EQ(starter->position, static_cast<int>(PlayerPosition::ePP_P));
    EXPECT_EQ(reliever->order, 2);
    // The reliever's record keeps the relief position, although he took the starter's place on the
    // mound.
    EXPECT_EQ(reliever->position, static_cast<int>(PlayerPosition::ePP_SubP));
    EXPECT_EQ(reliever->GetRecord(PT::Outs), 6);
    ASSERT_TRUE(awayRecord.streakRecords.has_value());
    // All five players on the list get a streak record, though the stored list names card 11
    // alone.
    EXPECT_EQ(awayRecord.streakRecords->size(), 5u);
    EXPECT_EQ(awayRecord.FindStreakRecord(11)->GetRecord(StreakRecord::Type::Game_Hit),
              StreakRecord::Value(4, 9));

    ASSERT_NE(result.homeTeamRecord, nullptr);
    // The home side came without a streak list, so its result has none, as opposed to an empty
    // one.
    EXPECT_FALSE(result.homeTeamRecord->streakRecords.has_value());
    const auto complete = result.homeTeamRecord->FindPitcherRecord(24);
    ASSERT_NE(complete, nullptr);
    // No change gave him an order, yet as the starter he must be first. Without that his line
    // would be missing and his counters would be logged as unknown.
    EXPECT_EQ(complete->order, 1);
    EXPECT_EQ(complete->GetRecord(PT::Outs), 24);
    EXPECT_EQ(complete->GetRecord(PT::PitchCount), 101);
    EXPECT_TRUE(log.Contains("[RECORD] pitcher.(98) find is failed!"));
    EXPECT_FALSE(log.Contains("[RECORD] pitcher.(24)"));

    EXPECT_EQ(result.winPitcherTID, 14);
    EXPECT_EQ(result.losePitcherTID, 24);
    EXPECT_EQ(result.savePitcherTID, 15);
    ASSERT_NE(result.gameSituation, nullptr);
    EXPECT_EQ(result.gameSituation->count(), 1);

    // Without a play log the result keeps none.
    loader.gameSituation.reset();
    // Applying the record again to the same set-up must replace the earlier play log, not leave it
    // standing.
    ASSERT_TRUE(loader.ApplyMatchResult(data));
    EXPECT_EQ(data.gameResult.gameSituation, nullptr);
}

// A match recorded in the top of the fifth, one out, a runner on first, goes on from there.
class ResumeTest : public ShippedTablesSuite<> {
  protected:
    void SetUp() override {
        for (const auto& entry : BasicsTeamTBL::Inst().dicData) clubs.push_back(entry.first);
        // The tests index the first two clubs, so fewer must stop the set-up here.
        ASSERT_GE(clubs.size(), 2u);
        // The clubs' cards, from a match that is only built.
        engine::LogCapture quiet;
        ASSERT_TRUE(match.Start({5, clubs[0], clubs[1]}));
        // The reference is good until Stop, so the cards are copied out as plain numbers before
        // it.
        const GameManager& gm = *match.gameMgr();
        runnerCard = gm.awayTeam->batters[3]->playerTID();
        starterCard = gm.homeTeam->pitcher()->playerTID();
        reliefCard = gm.homeTeam->pitchers[1]->playerTID();
        match.Stop();
    }
    // Builds a new record on each call, so a test can alter its own without touching another's.
    std::shared_ptr<GameLoader> FifthInning() const {
        auto loader = std::make_shared<GameLoader>();
        loader->isContinue = true;
        loader->playInning = 5;
        loader->playInningType = InningType::Top;
        loader->outCount = 1;
        // Four innings are listed and the fifth is still to be played. The away side has 1 run and
        // the home side 2, so home leads when the match resumes.
        loader->awayTeamInfo.inningScore = {{1, 0}, {2, 1}, {3, 0}, {4, 0}};
        loader->homeTeamInfo.inningScore = {{1, 0}, {2, 0}, {3, 2}, {4, 0}};
        loader->awayTeamInfo.batterIndex = 4;
        loader->homeTeamInfo.batterIndex = 6;
        // The reliever has already replaced the starter, so he must be on the mound after
        // resuming, and the 12 pitches are his.
        loader->homeTeamInfo.changeDatas = {{1, reliefCard, starterCard}};
        loader->homeTeamInfo.pitchCount = 12;
        loader->awayTeamInfo.batterRecords = {{runnerCard, static_cast<int>(BatterRecord::Type::Hit1), 2}};
        // The first card is the runner on first; the second is the pitcher's.
        loader->runner_01base = {runnerCard, reliefCard};
        loader->gameSituation = std::make_unique<Match::GameSituation>();
        // One hit in the play log. It has to stay at the front while the resumed match adds its
        // own entries.
        Match::GameSituationInfo single;
        single.inning = 5;
        single.playerTID = runnerCard;
        single.situation = Match::GameSituationType::HIT;
        loader->gameSituation->Happend(single);
        return loader;
    }

    std::vector<int> clubs;
    Match::HeadlessMatch match;
    int runnerCard = 0, starterCard = 0, reliefCard = 0;
};

TEST_F(ResumeTest, AMatchRecordedInTheFifthGoesOnFromThereAndPlaysToTheEnd) {
    engine::LogCapture log;
    // The record goes in with the start, so everything down to the next state is checked before a
    // single step is played.
    ASSERT_TRUE(match.Start({6, clubs[0], clubs[1], 1, FifthInning()}));
    GameManager& gm = *match.gameMgr();
    const Match::GameInfo& info = *gm.gameInfo;
    EXPECT_EQ(info.inning(), 5);
    EXPECT_EQ(info.inningType(), InningType::Top);
    EXPECT_EQ(info.outCount, 1);
    EXPECT_EQ(info.awayScore(), 1);
    EXPECT_EQ(info.homeScore(), 2);
    EXPECT_EQ(gm.awayTeam->curBattingOrder, 4);
    EXPECT_EQ(gm.homeTeam->curBattingOrder, 6);
    ASSERT_NE(gm.homeTeam->pitcher(), nullptr);
    EXPECT_EQ(gm.homeTeam->pitcher()->playerTID(), reliefCard);
    EXPECT_EQ(gm.homeTeam->pitcher()->pitchCount(), 12);
    const Match::Player* runner = gm.awayTeam->FindBatter(runnerCard);
    EXPECT_EQ(runner->recorder->GetRecord(BatterRecord::Type::Hit1), 2);
    ASSERT_EQ(gm.gameSituation->count(), 1);
    // A resumed match goes straight to the batter and does not run through the introduction again.
    EXPECT_EQ(gm.GetNextGameState(), S::BatterAdmission);

    while (!match.isOver() && gm.GetGameState() != S::Ready2Hit) match.Step();
    // The loop above also ends when the match is over, so the state has to be confirmed before the
    // field is checked.
    ASSERT_EQ(gm.GetGameState(), S::Ready2Hit);
    EXPECT_EQ(gm.playerMgr->GetRunner(E_PLAYER_POSITION::ePP_RUNNER_1B), runner);
    // The stored batting index 4 counts from zero: the fifth man in the order comes up.
    EXPECT_EQ(gm.attackTeam()->curBatter(), gm.awayTeam->batters[4]);

    while (!match.isOver() && match.frames < Match::HeadlessMatch::kFrameLimit) match.Step();
    // The loop also stops at the frame limit; this tells a finished match from one that got stuck.
    ASSERT_TRUE(match.isOver());
    // Whatever was played after the fifth, the match must reach the regulation innings and cannot
    // end level.
    EXPECT_GE(info.inning(), GameScoreboard::regulationInning);
    EXPECT_NE(info.awayScore(), info.homeScore());
    const GameScoreboard& board = *info.gameScore;
    // The recorded innings keep their runs on the board: 1 in the top of the second, 2 in the
    // bottom of the third, and none in the two scoreless halves checked below.
    EXPECT_EQ(board.GetInningScore(2, InningType::Top), 1);
    EXPECT_EQ(board.GetInningScore(3, InningType::Bottom), 2);
    EXPECT_EQ(board.GetInningScore(1, InningType::Top) + board.GetInningScore(4, InningType::Bottom), 0);
    EXPECT_EQ(gm.gameSituation->lstInfo.front().playerTID, runnerCard);
    // Resuming must not ask for a state change while another is already under way.
    EXPECT_FALSE(log.Contains("Already Change GameState"));
    match.Stop();
}

TEST_F(ResumeTest, TheRecordedCountDecidesTheStateToGoOnFrom) {
    struct Case {
        int outs;
        bool goOn;
        S state;
    };
    // Without the go-on flag the match opens with its introduction, whatever the count. With it,
    // two outs lead to the next batter, while three mean the half is over and the sides change
    // first.
    for (const Case& c :
         {Case{2, false, S::MatchInfo}, Case{2, true, S::BatterAdmission}, Case{3, true, S::ChangeInning}}) {
        std::shared_ptr<GameLoader> loader = FifthInning();
        loader->outCount = c.outs;
        loader->isContinue = c.goOn;
        // Card 0 stands for an empty base, so nobody may be put on first, even though a pitcher is
        // named.
        loader->runner_01base = {0, reliefCard};
        engine::LogCapture quiet;
        ASSERT_TRUE(match.Start({5, clubs[0], clubs[1], 1, loader}));
        EXPECT_EQ(match.gameMgr()->GetNextGameState(), c.state) << c.outs << " " << c.goOn;
        EXPECT_EQ(match.gameMgr()->playerMgr->GetRunner(E_PLAYER_POSITION::ePP_RUNNER_1B), nullptr);
        // The member match is used again on the next turn of the loop, so it is stopped first.
        match.Stop();
    }
}

// The user's streaks go on from the record, and so does his play pattern, except in quick play.
TEST_F(ResumeTest, TheUsersStreaksAndPlayPatternGoOnFromTheRecord) {
    auto data = std::make_shared<DataManager>(GameMode::Editor, GameSubMode::None);
    data->Initialize();
    // Both teams must be in the set-up before Initialize builds the match from it. The match is
    // set up by hand, so that the record can be applied to its manager directly.
    data->teamMgr.AddTeam(TeamFactory::BuildTeam_Basics(clubs[0], 0, 1, FieldType::Away, "", true));
    data->teamMgr.AddTeam(TeamFactory::BuildTeam_Basics(clubs[1], 0, 2, FieldType::Home, "", false));
    engine::LogCapture quiet;
    ASSERT_TRUE(Match::Instance::Initialize(data, nullptr, false));
    GameManager& gm = *Match::Instance::gameMgr();
    std::shared_ptr<GameLoader> loader = FifthInning();
    const auto hit = static_cast<int>(StreakRecord::Type::Game_Hit);
    // The entry for card -1 names no player; it must not make the record fail or disturb the
    // runner's streak.
    loader->awayTeamInfo.streakRecords =
        std::vector<Match::xStreakRecord>{{runnerCard, hit, StreakRecord::Value(3, 8)}, {-1, hit, 5}};
    loader->userPlayPattern = std::make_unique<UserPlayPattern>();
    // A single entry, all of it in the centre, gives that course a value of 1.0.
    loader->userPlayPattern->AddHotColdCount(false, true, PitchCourse::Center, 4, false);
    ASSERT_TRUE(loader->ApplyMatchGame(gm, false));
    const Match::Player* runner = gm.awayTeam->FindBatter(runnerCard);
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->recorder->GetRecord(StreakRecord::Type::Game_Hit), StreakRecord::Value(3, 8));
    ASSERT_NE(gm.userPlayPattern, nullptr);
    EXPECT_FLOAT_EQ(gm.userPlayPattern->GetHotColdData(false, true)[static_cast<int>(PitchCourse::Center)],
                    1.0f);

    // The match's result keeps a copy of the pattern.
    data->gameResult.GatherBy(gm);
    ASSERT_NE(data->gameResult.userPlayPattern, nullptr);
    // The result owns its pattern: a different object with the same totals, so it does not depend
    // on the match staying alive.
    EXPECT_NE(data->gameResult.userPlayPattern.get(), gm.userPlayPattern.get());
    EXPECT_EQ(data->gameResult.userPlayPattern->GetHotColdData(false, true).total,
              gm.userPlayPattern->GetHotColdData(false, true).total);

    // The record's pattern is changed after it was applied. In quick play the call returns false
    // and the match keeps the value it had.
    loader->userPlayPattern->AddHotColdCount(false, true, PitchCourse::Center, 4, true);
    loader->playType = PlayType::Quick;
    EXPECT_FALSE(loader->ApplyUserPlayPattern(gm));
    EXPECT_FLOAT_EQ(gm.userPlayPattern->GetHotColdData(false, true)[static_cast<int>(PitchCourse::Center)],
                    1.0f);
    // This match was not started through the fixture's member, so it has to be taken down here or
    // it would still be standing for the next test.
    Match::Instance::Destroy();
}

}  // namespace
