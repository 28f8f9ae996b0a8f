/*
 * Feeds match events to GameRecorder and checks where they end up: in batting and pitching
 * records, streaks, the current inning's pitching record, the score lines and the gathered
 * GameResult. OnGameStart enters the starters, OnEnterAtBat then sets the pitcher whom the
 * following batter events are charged to, and OnGameEnd settles complete games, streaks over games
 * and the deciding pitchers. GatherBy is called after that to take the outcome into the result.
 * The score is kept apart from these events: a test that needs runs on the board calls AddScore
 * itself.
 */
#include <gtest/gtest.h>

#include "ShippedMatchFixture.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerRecorder.h"
#include "match/flow/GameRecorder.h"
#include "match/flow/GameResult.h"
#include "match/flow/GameSituation.h"
#include "match/flow/TeamRecorder.h"
#include "match/situation/InningType.h"
#include "model/PlayerBase.h"
#include "model/TeamRecord.h"

namespace {

using Match::GameRecorder;
using Match::GameSituationType;
using BType = BatterRecord::Type;
using PType = PitcherRecord::Type;
using SType = StreakRecord::Type;

// Provides a match already under way, with the lineups and starters entered in the records.
class RecorderTest : public ShippedMatchFixture {
  protected:
    void SetUp() override {
        // The base fixture has to build the teams first, because OnGameStart writes into the
        // recorders of their players.
        ShippedMatchFixture::SetUp();
        GameRecorder::OnGameStart();
    }
    // The home pitcher faces the away batter of the slot.
    Match::Player* AtBat(int slot) {
        Match::Player* batter = away().batters[slot];
        // Batter events carry only the batter, so this call is what ties them to the home pitcher.
        GameRecorder::OnEnterAtBat(batter, home().pitcher());
        return batter;
    }
    // Dereferences without a check and so relies on every player having a recorder, which the
    // first test verifies.
    Match::PlayerRecorder& Of(const Match::Player* player) { return *player->recorder; }
};

TEST_F(RecorderTest, EveryPlayerHasARecorderAndOnlyTheUsersSideStreaks) {
    for (Match::Team* team : {&away(), &home()}) {
        for (Match::Player* player : team->batters) {
            ASSERT_NE(player, nullptr);
            ASSERT_NE(player->recorder, nullptr);
            EXPECT_EQ(player->recorder->playerTID, player->playerTID());
        }
        for (Match::Player* player : team->pitchers) ASSERT_NE(player->recorder, nullptr);
    }
    // The away team is the user's side in this fixture, so its players alone carry a streak
    // record.
    EXPECT_NE(Of(away().batters[0]).streakRecord, nullptr);
    EXPECT_EQ(Of(home().batters[0]).streakRecord, nullptr);
    // The hit must pass without a streak record to write to, and reading the streak then gives an
    // empty value.
    GameRecorder::OnSingleHit(home().batters[0]);
    EXPECT_EQ(Of(home().batters[0]).GetRecord(SType::Bat_Hit), StreakRecord::Value{});
}

TEST_F(RecorderTest, GameStartEntersTheLineupAndTheStarter) {
    for (int slot = 0; slot < 9; ++slot) {
        const BatterRecord& line = *Of(away().batters[slot]).batterRecord;
        EXPECT_EQ(line.lineup, slot);
        // Order counts the players who have held a slot, beginning at 1 for the starter.
        EXPECT_EQ(line.order, 1);
        EXPECT_EQ(line.GetRecord(BType::Game), 1);
        EXPECT_FALSE(Of(away().batters[slot]).isChangable);
    }
    const PitcherRecord& starter = *Of(home().pitcher()).pitcherRecord;
    EXPECT_EQ(starter.order, 1);
    EXPECT_EQ(starter.GetRecord(PType::Game), 1);
    // The second pitcher is on the team but has not entered, so his record does not count as
    // played.
    EXPECT_FALSE(Of(home().pitchers[1]).pitcherRecord->isGamePlay());
}

TEST_F(RecorderTest, AHomeRunCountsForTheBatterThePitcherTheInningAndTheLine) {
    Match::Player* batter = AtBat(0);
    GameRecorder::OnHomeRun(batter);
    // The run is an event of its own: after both calls Runs stands at 1, so the home run does not
    // count it a second time.
    GameRecorder::OnRunsSocred(batter);
    EXPECT_EQ(Of(batter).GetRecord(BType::Bat), 1);
    EXPECT_EQ(Of(batter).GetRecord(BType::Homerun), 1);
    EXPECT_EQ(Of(batter).GetRecord(BType::Runs), 1);
    const Match::PlayerRecorder& pitcher = Of(home().pitcher());
    EXPECT_EQ(pitcher.GetRecord(PType::PHit), 1);
    EXPECT_EQ(pitcher.GetRecord(PType::PHomerun), 1);
    EXPECT_EQ(pitcher.GetRecord(PType::PRuns), 1);
    // The inning's pitching record is separate from the pitcher's own and receives the same hit
    // and home run.
    EXPECT_EQ(GameRecorder::InningPitcherRecord().GetRecord(PType::PHit), 1);
    EXPECT_EQ(GameRecorder::InningPitcherRecord().GetRecord(PType::PHomerun), 1);
    EXPECT_EQ(info().gameScore->awayRecord.hits, 1);
}

TEST_F(RecorderTest, ARunAfterAnErrorIsNotChargedToThePitcher) {
    Match::Player* batter = AtBat(1);
    // Reaching base by an error marks the runner, so his later run counts for him but not against
    // the pitcher. The turn still counts as an at-bat.
    GameRecorder::OnBaseByError(batter);
    GameRecorder::OnRunsSocred(batter);
    EXPECT_EQ(Of(batter).GetRecord(BType::Runs), 1);
    EXPECT_EQ(Of(batter).GetRecord(BType::Bat), 1);
    EXPECT_EQ(Of(home().pitcher()).GetRecord(PType::PRuns), 0);
    // Zero runs batted in is a valid call that adds nothing; the next one adds its full amount.
    GameRecorder::OnRunsBattedIn(batter, 0);
    EXPECT_EQ(Of(batter).GetRecord(BType::RBI), 0);
    GameRecorder::OnRunsBattedIn(batter, 2);
    EXPECT_EQ(Of(batter).GetRecord(BType::RBI), 2);
}

TEST_F(RecorderTest, StreaksOfBattersAndPitchers) {
    Match::Player* batter = AtBat(2);
    GameRecorder::OnSingleHit(batter);
    GameRecorder::OnDoubleHit(batter);
    // The pair holds the running streak first and the longest one second. Two hits give (2, 2),
    // and the strikeout then resets the first number but keeps the second.
    EXPECT_EQ(Of(batter).GetRecord(SType::Bat_Hit), StreakRecord::Value(2, 2));
    GameRecorder::OnStrikeOut(batter);
    EXPECT_EQ(Of(batter).GetRecord(SType::Bat_Hit), StreakRecord::Value(0, 2));
    GameRecorder::OnHomeRun(batter);
    EXPECT_EQ(Of(batter).GetRecord(SType::Bat_Homerun), StreakRecord::Value(1, 1));

    // The user's pitcher, facing the home side.
    Match::Player* pitcher = away().pitcher();
    Match::Player* opponent = home().batters[0];
    // A new at-bat moves the charge to the away pitcher. Only the user's side has streaks, so a
    // pitching streak can be observed on him alone.
    GameRecorder::OnEnterAtBat(opponent, pitcher);
    GameRecorder::OnStrikeOut(opponent);
    GameRecorder::OnStrikeOut(opponent);
    // An out on a batted ball extends the streak of outs to 3 but ends the strikeout streak, which
    // becomes (0, 2).
    GameRecorder::OnHitOut(opponent);
    EXPECT_EQ(Of(pitcher).GetRecord(SType::Bat_Out), StreakRecord::Value(3, 3));
    EXPECT_EQ(Of(pitcher).GetRecord(SType::Bat_Strikeout), StreakRecord::Value(0, 2));
    EXPECT_EQ(Of(pitcher).GetRecord(PType::Outs), 3);
    EXPECT_EQ(Of(pitcher).GetRecord(PType::PStrikeOut), 2);
    // The walk ends the streak of outs at a best of 3 and counts on the home line, since the home
    // side is batting.
    GameRecorder::OnBaseOnBalls(opponent);
    EXPECT_EQ(Of(pitcher).GetRecord(SType::Bat_Out), StreakRecord::Value(0, 3));
    EXPECT_EQ(info().gameScore->homeRecord.balls, 1);

    GameRecorder::OnStolenBase(batter, true);
    // Streaks over games move on at the end of the game, by one game however often the event
    // occurred: three hits still give (1, 1). No run was batted in, so that streak stays empty.
    GameRecorder::OnGameEnd();
    EXPECT_EQ(Of(batter).GetRecord(SType::Game_Hit), StreakRecord::Value(1, 1));
    EXPECT_EQ(Of(batter).GetRecord(SType::Game_Homerun), StreakRecord::Value(1, 1));
    EXPECT_EQ(Of(batter).GetRecord(SType::Game_Steal), StreakRecord::Value(1, 1));
    EXPECT_EQ(Of(batter).GetRecord(SType::Game_RBI), StreakRecord::Value{});
}

TEST_F(RecorderTest, SubstitutesTakeTheSlotWithTheNextOrder) {
    Match::Player* out = away().batters[3];
    Match::Player* bench = away().batters[8];
    // The last argument is true for a batting change and false for a pitching one.
    GameRecorder::OnChangePlayer(bench, out, true);
    const BatterRecord& line = *Of(bench).batterRecord;
    // The newcomer takes over slot 3 in place of his own and gets order 2, as the starter there
    // holds 1. His game was already counted at the start, so Game stays at 1.
    EXPECT_EQ(line.lineup, 3);
    EXPECT_EQ(line.order, 2);
    EXPECT_EQ(line.GetRecord(BType::Game), 1);
    EXPECT_EQ(line.GetRecord(BType::PlayerChange), 1);
}

TEST_F(RecorderTest, CompleteGameOnlyWithoutAPitchingChange) {
    // Neither side has changed its pitcher, so both starters are credited with a complete game.
    GameRecorder::OnGameEnd();
    EXPECT_EQ(Of(home().pitcher()).GetRecord(PType::CG), 1);
    EXPECT_EQ(Of(away().pitcher()).GetRecord(PType::CG), 1);

    GameRecorder::OnGameStart();
    // Puts a hit into the inning's record, so that the change of pitcher has something to clear.
    GameRecorder::OnSingleHit(AtBat(0));
    GameRecorder::OnChangePlayer(home().pitchers[1], home().pitchers[0], false);
    // The reliever begins with an empty inning record; the hit stays with the starter.
    EXPECT_EQ(GameRecorder::InningPitcherRecord().GetRecord(PType::PHit), 0);
    EXPECT_EQ(Of(home().pitchers[1]).pitcherRecord->order, 2);
    EXPECT_EQ(Of(home().pitchers[1]).GetRecord(PType::PlayerChange), 1);
    // The starter may still hold the complete game from the first ending, so the test compares
    // with the count before and not with 0.
    const int before = Of(home().pitchers[0]).GetRecord(PType::CG);
    GameRecorder::OnGameEnd();
    EXPECT_EQ(Of(home().pitchers[0]).GetRecord(PType::CG), before);
    EXPECT_EQ(Of(home().pitchers[1]).GetRecord(PType::CG), 0);
}

TEST_F(RecorderTest, ApplyPitchersOnATieOnlySetsTheHoldConditions) {
    Match::GameRecorder& recorder = *gm->gameRecorder;
    // The arguments are the TIDs of the winning, losing and saving pitchers, then the hold
    // conditions of the home and away teams. At 0-0 the TIDs are ignored, but the conditions are
    // stored.
    recorder.ApplyPitchers(home().pitcher()->playerTID(), away().pitcher()->playerTID(), 0, 4, 5);
    EXPECT_EQ(recorder.winPitcher, nullptr);
    EXPECT_EQ(recorder.leadTeam, FieldType::Max);
    EXPECT_EQ(recorder.homeTeam->holdCondition, 4);
    EXPECT_EQ(recorder.awayTeam->holdCondition, 5);
    // Two runs in the bottom half put the home side ahead, and the same call now assigns the
    // pitchers.
    info().AddScore(2, InningType::Bottom);
    recorder.ApplyPitchers(home().pitcher()->playerTID(), away().pitcher()->playerTID(), 0, 4, 5);
    EXPECT_EQ(recorder.leadTeam, FieldType::Home);
    EXPECT_EQ(recorder.winPitcher, home().pitcher()->recorder);
    EXPECT_EQ(recorder.losePitcher, away().pitcher()->recorder);
    // The TID 0 belongs to no pitcher, so the lookup returns null and no save is given.
    EXPECT_EQ(recorder.savePitcher, nullptr);
    EXPECT_EQ(recorder.GetPitcherRecorder(0, &home()), nullptr);
}

// The away side goes ahead 2-0 off the home starter, the home reliever comes in; the away starter
// is relieved leading 2-1 and the reliever closes out three innings.
TEST_F(RecorderTest, TheMatchDecidesItsWinLossAndSavePitchers) {
    Match::GameRecorder& recorder = *gm->gameRecorder;
    info().AddScore(2, InningType::Top);
    // ChangeScore follows each change of the score, while the pitchers who gave up or hold the
    // lead are still in, because the decision depends on who was pitching at that moment.
    recorder.ChangeScore();
    GameRecorder::OnChangePlayer(home().pitchers[1], home().pitchers[0], false);
    ASSERT_TRUE(home().ChangePlayer(home().pitchers[0]->playerTID(), home().pitchers[1]->playerTID()));
    // The score becomes 2-1. The lead never changes hands, so win and loss stay with the two
    // starters.
    info().AddScore(1, InningType::Bottom);
    recorder.ChangeScore();
    Match::Player* closer = away().pitchers[1];
    GameRecorder::OnChangePlayer(closer, away().pitchers[0], false);
    ASSERT_TRUE(away().ChangePlayer(away().pitchers[0]->playerTID(), closer->playerTID()));
    // Nine outs make three innings, which the closer finishes with the one-run lead intact.
    for (int out = 0; out < 9; ++out) GameRecorder::OnRunnerOut(closer);
    GameRecorder::OnGameEnd();
    ASSERT_NE(recorder.winPitcher, nullptr);
    EXPECT_EQ(recorder.winPitcher, away().pitchers[0]->recorder);
    EXPECT_EQ(recorder.losePitcher, home().pitchers[0]->recorder);
    EXPECT_EQ(recorder.savePitcher, closer->recorder);

    // The result keeps the decided pitchers as TIDs, not as pointers to their recorders.
    data->gameResult.GatherBy(*gm);
    const GameResult& result = data->gameResult;
    EXPECT_EQ(result.winPitcherTID, away().pitchers[0]->playerTID());
    EXPECT_EQ(result.losePitcherTID, home().pitchers[0]->playerTID());
    EXPECT_EQ(result.savePitcherTID, closer->playerTID());
}

TEST_F(RecorderTest, ATiedMatchHasNoDecidedPitchers) {
    GameRecorder::OnGameEnd();
    data->gameResult.GatherBy(*gm);
    // With no score there is no leader, and the missing pitchers are gathered as 0.
    EXPECT_EQ(data->gameResult.winPitcherTID, 0);
    EXPECT_EQ(data->gameResult.losePitcherTID, 0);
    EXPECT_EQ(data->gameResult.savePitcherTID, 0);
}

TEST_F(RecorderTest, SituationsAreNumberedAtTheCurrentInning) {
    Match::Player* batter = AtBat(4);
    GameRecorder::OnSituation(GameSituationType::HIT, batter, 1);
    // Moving the inning on affects later entries only: the first keeps inning 1, top half, while
    // the second gets inning 3.
    info().SetInning(3);
    info().SetInningType(InningType::Bottom);
    GameRecorder::OnSituation(GameSituationType::SO, home().batters[0], 0);
    // A situation without a player is dropped, so the log stays at two entries and no sequence
    // number is used up.
    GameRecorder::OnSituation(GameSituationType::SO, nullptr, 0);
    const Match::GameSituation& log = *gm->gameSituation;
    ASSERT_EQ(log.count(), 2);
    EXPECT_EQ(log.Item(0)->sequence, 1);
    EXPECT_EQ(log.Item(0)->inning, 1);
    EXPECT_EQ(log.Item(0)->inningType, InningType::Top);
    EXPECT_EQ(log.Item(0)->playerTID, batter->playerTID());
    // The index is the batter's slot in the lineup.
    EXPECT_EQ(log.Item(0)->index, 4);
    EXPECT_EQ(log.Item(0)->overall, 99);
    EXPECT_EQ(log.Item(0)->extraValue, 1);
    EXPECT_EQ(log.Item(1)->sequence, 2);
    EXPECT_EQ(log.Item(1)->inning, 3);
    EXPECT_EQ(log.Item(1)->situation, GameSituationType::SO);
    // Logging a situation does not queue it here; the list for sending stays empty.
    EXPECT_EQ(gm->sendSituation->count(), 0);
}

TEST_F(RecorderTest, TheResultGathersTheMatch) {
    Match::Player* batter = AtBat(0);
    GameRecorder::OnSingleHit(batter);
    GameRecorder::OnSituation(GameSituationType::HIT, batter, 0);
    info().AddScore(1, InningType::Top);
    GameRecorder::OnGameEnd();
    GameResult& result = data->gameResult;
    result.GatherBy(*gm);
    ASSERT_NE(result.gameScore, nullptr);
    EXPECT_EQ(result.gameScore->awayScore(), 1);
    EXPECT_EQ(result.gameScore->awayRecord.hits, 1);
    ASSERT_NE(result.gameSituation, nullptr);
    EXPECT_EQ(result.gameSituation->count(), 1);
    ASSERT_NE(result.awayTeamRecord, nullptr);
    ASSERT_NE(result.homeTeamRecord, nullptr);
    // The nine of the lineup (the substitute's slot included) and the starter.
    EXPECT_EQ(result.awayTeamRecord->batterRecords.size(), 9u);
    // Only pitchers who took part are gathered, so the relievers on the team are left out.
    EXPECT_EQ(result.awayTeamRecord->pitcherRecords.size(), 1u);
    // Streaks are optional in a team's result and are present just for the user's side.
    ASSERT_TRUE(result.awayTeamRecord->streakRecords.has_value());
    EXPECT_FALSE(result.homeTeamRecord->streakRecords.has_value());
    const auto line = result.awayTeamRecord->FindBatterRecord(batter->playerTID());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetRecord(BType::Hit1), 1);
    EXPECT_NE(line, batter->recorder->batterRecord);  // a copy
    EXPECT_EQ(result.awayStarterTID, away().teamInfo->startPitcher()->playerTID());
    EXPECT_EQ(result.homeStarterTID, home().teamInfo->startPitcher()->playerTID());
    // The away side won 1-0 without a pitching change, so the win goes to the pitcher still in.
    EXPECT_EQ(result.winPitcherTID, away().pitcher()->playerTID());
    result.Clear();
    EXPECT_EQ(result.gameScore, nullptr);
    EXPECT_EQ(result.awayStarterTID, 0);
}

}  // namespace

namespace {

TEST_F(RecorderTest, APracticeSubstituteSharesTheRecorderOfThePlayerHeReplaced) {
    Match::Player* out = away().batters[2];
    // Taken before the swap, because the slot holds a different player afterwards.
    Match::PlayerRecorder* recorder = out->recorder;
    // The offset gives the new card a TID different from that of the player it replaces.
    auto card = std::make_shared<PlayerBase>(out->playerBase->playerTID() + 100000);
    ASSERT_TRUE(away().PracticeChangePlayer(out->playerTID(), card));
    EXPECT_EQ(away().batters[2]->recorder, recorder);
}

TEST_F(RecorderTest, TheLineIsRebuiltFromTheBattingLinesInPlay) {
    GameRecorder::OnSingleHit(AtBat(0));
    GameRecorder::OnHomeRun(AtBat(1));
    GameRecorder::OnBaseOnBalls(AtBat(2));
    info().AddScore(1, InningType::Top);
    BaseRecord& line = info().gameScore->awayRecord;
    // Plants wrong totals, 0 hits and 7 walks, so that a correct line afterwards can only come
    // from the rebuild: single and home run make 2 hits, and there is 1 walk.
    line.SetHits(0);
    line.SetBalls(7);
    gm->gameRecorder->awayTeam->RefreshRecords();
    EXPECT_EQ(line.hits, 2);
    EXPECT_EQ(line.balls, 1);
    // The run was entered through AddScore and no batter was credited with one, so the rebuild
    // must leave the runs of the line alone.
    EXPECT_EQ(line.runs, 1);
    EXPECT_EQ(gm->gameRecorder->awayTeam->MaxPitcherOrder(), 1);
    EXPECT_EQ(gm->gameRecorder->awayTeam->GetPitcherByOrder(1), away().pitcher()->recorder);
    // Orders begin at 1, and one beyond the last pitcher used gives null.
    EXPECT_EQ(gm->gameRecorder->awayTeam->GetPitcherByOrder(2), nullptr);
}

// A side's own substitution tells the recorder: a pinch hitter takes the batter's line, a relief
// pitcher the pitching one; a position change tells it nothing.
TEST_F(RecorderTest, ASidesSubstitutionTellsTheRecorder) {
    Match::Player* out = away().batters[3];
    Match::Player* bench = away().FindSubBatter();
    ASSERT_NE(bench, nullptr);
    // No event is sent by the test here; the record changes because the team reports the
    // substitution itself.
    ASSERT_TRUE(away().ChangePlayer(out->playerTID(), bench->playerTID()));
    EXPECT_EQ(Of(bench).batterRecord->lineup, 3);
    EXPECT_EQ(Of(bench).GetRecord(BType::PlayerChange), 1);

    Match::Player* starter = home().pitchers[0];
    Match::Player* relief = home().pitchers[1];
    ASSERT_TRUE(home().ChangePlayer(starter->playerTID(), relief->playerTID()));
    EXPECT_EQ(Of(relief).pitcherRecord->order, 2);
    EXPECT_EQ(Of(relief).GetRecord(PType::PlayerChange), 1);

    // Both players are already in the lineup, so this call exchanges their places and nobody
    // enters the game.
    Match::Player* first = away().batters[0];
    Match::Player* second = away().batters[1];
    // Comparing with the earlier count shows that the exchange added nothing, whatever the count
    // was.
    const int before = Of(second).GetRecord(BType::PlayerChange);
    ASSERT_TRUE(away().ChangePlayer(first->playerTID(), second->playerTID()));
    EXPECT_EQ(Of(second).GetRecord(BType::PlayerChange), before);
}

}  // namespace
