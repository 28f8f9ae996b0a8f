/*
 * Drives the match's rulings and cutscene choices through ActState and checks what they leave
 * behind. A typical test sets the count, score and hit result through info(), places runners with
 * Runner, then calls OnThrowEnd for a pitch or OnJudgeReport for an event in the field. It then
 * reads the runners' flags, the out count and the turn result, and some tests go on to
 * PlayRecording to see the play log and box score. The scene tests call the OnDirection methods
 * instead and read the chosen scene from the captured log or from the parameters set on a fielder.
 * The match state is shared between the calls of a test, so loops over cases set again what the
 * previous case changed.
 */
#include <gtest/gtest.h>

#include <set>

#include "PlayFixture.h"
#include "engine/LogCapture.h"
#include "foundation/EnumNames.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerManager.h"
#include "match/characters/PlayerRecorder.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/flow/ActState.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameSituation.h"
#include "match/flow/Instance.h"
#include "match/flow/PlayRecording.h"
#include "match/presentation/GameCamera.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/Instance.h"
#include "match/sim/offence/AIFunc.h"
#include "match/sim/offence/OffenseManager.h"
#include "match/situation/BaseType.h"
#include "match/situation/InningType.h"
#include "model/PlayerBase.h"
#include "tables/AIDefenseConstTBL.h"

namespace {

using B = Zelt::Mechanism::MBaseType;
using P = E_PLAYER_POSITION;
using R = Zelt::Mechanism::AI_REPORT;
using Match::ActState;

class ActStateTest : public PlayFixture {
  protected:
    // The match loaded with its pitcher and fielders on the field and the defence set up; the
    // fielder at `position`.
    Zelt::Mechanism::DPlayer* FieldersSetUp(P position) {
        // A failed load gives null, so callers assert on the result before using it. The pitcher
        // and the defenders are created before the Setup event, and the fielder is looked up only
        // after it.
        if (!Match::Instance::Loading()) return nullptr;
        gm->playerMgr->CreatePitcher();
        gm->playerMgr->CreateDefender();
        Zelt::Mechanism::Instance::EVENT_MANAGER()->OnEvent_Defense(
            Zelt::Mechanism::DEFENSE_EVENT_TYPE::Setup, -1);
        return Zelt::Mechanism::Instance::DEFENSE_MANAGER()->GetDPlayer(position);
    }
};

TEST_F(ActStateTest, ThePitchNotPutInPlay) {
    struct Case {
        HitResult result;
        bool ibb;
        int strikes, balls, outs;
        TurnResult turn;
    };
    // The counts start from zero in each case, so the numbers are what one pitch adds. Balls is
    // the finished walk and adds no ball of its own; the isIBB flag alone decides between
    // BaseOnBalls and IntentionalWalk.
    const Case cases[] = {
        {HitResult::Strike, false, 1, 0, 0, TurnResult::Strike},
        {HitResult::Ball, false, 0, 1, 0, TurnResult::Ball},
        {HitResult::HitByPitch, false, 0, 0, 0, TurnResult::HitByPitch},
        {HitResult::Balls, false, 0, 0, 0, TurnResult::BaseOnBalls},
        {HitResult::Balls, true, 0, 0, 0, TurnResult::IntentionalWalk},
        {HitResult::StrikeOut, false, 0, 0, 1, TurnResult::StrikeOut},
    };
    const Zelt::Mechanism::RunnerAI* batterRunner = Runner(P::ePP_BATTER, 0, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.result));
        info().SetStrikeCount(0);
        info().SetBallCount(0);
        info().SetOutCount(0);
        info().isIBB = c.ibb;
        info().SetHitResult(c.result);
        ActState::OnThrowEnd();
        EXPECT_EQ(info().strikeCount, c.strikes);
        EXPECT_EQ(info().ballCount, c.balls);
        EXPECT_EQ(info().outCount, c.outs);
        EXPECT_EQ(info().turnResult, c.turn);
    }
    // The flag is not cleared between cases and is read once, after the strike-out that ends the
    // table. A case added behind that one would make this check say less.
    EXPECT_TRUE(batterRunner->isOut);
}

// Strike three is the batter's out whether the catcher holds it or it gets past him.
TEST_F(ActStateTest, StrikeThreeCaughtAndDropped) {
    for (bool dropped : {false, true}) {
        SCOPED_TRACE(dropped ? "dropped" : "caught");
        Zelt::Mechanism::RunnerAI* batterRunner = Runner(P::ePP_BATTER, 0, {});
        batterRunner->isOut = false;
        info().SetOutCount(1);
        Match::WildPitchInfo wild;
        wild.active = dropped;
        // Written in both passes, so the caught case runs with an explicitly inactive wild pitch.
        // Either way one out becomes two.
        info().SetWildPitchInfo(wild);
        info().SetHitResult(HitResult::StrikeOut);
        ActState::OnThrowEnd();
        EXPECT_EQ(info().outCount, 2);
        EXPECT_TRUE(batterRunner->isOut);
        EXPECT_EQ(info().turnResult, TurnResult::StrikeOut);
    }
}

TEST_F(ActStateTest, AForceOutAtTheBaseTheFielderReaches) {
    info().SetHitResult(HitResult::GroundBall);
    info().SetHit(true);
    Zelt::Mechanism::RunnerAI* runner = Runner(P::ePP_RUNNER_1B, 1, {B::Base1, false, false, true});
    // The index is the base being run to and the value is the runner heading there: the runner
    // from first is on his way to second. The unforced runner further down is entered the same way
    // under 3.
    Zelt::Mechanism::Instance::OFFENSE_MANAGER()->aheadBaseRunner[2] = P::ePP_RUNNER_1B;
    // For a base reach or a base catch the position names the fielder, here the shortstop, and the
    // runner is found through the base.
    ActState::OnJudgeReport(R::eAR_DEFENDER_BASE_REACH, P::ePP_SS, B::Base2);
    EXPECT_TRUE(runner->isOut);
    EXPECT_EQ(info().outCount, 1);
    EXPECT_EQ(info().turnResult, TurnResult::Out);
    // The same runner once out is not judged again.
    ActState::OnJudgeReport(R::eAR_DEFENDER_BASE_CATCH, P::ePP_SS, B::Base2);
    EXPECT_EQ(info().outCount, 1);
}

TEST_F(ActStateTest, ARunnerNotForcedIsNotPutOutByHoldingTheBase) {
    info().SetHitResult(HitResult::GroundBall);
    info().SetHit(true);
    const Zelt::Mechanism::RunnerAI* runner = Runner(P::ePP_RUNNER_2B, 2, {B::Base2});
    Zelt::Mechanism::Instance::OFFENSE_MANAGER()->aheadBaseRunner[3] = P::ePP_RUNNER_2B;
    // The runner from second is entered as heading for third just like a forced one, but his state
    // is only {B::Base2}, without the last flag that the forced runner above carries. Holding the
    // base is then not enough; he would have to be tagged.
    ActState::OnJudgeReport(R::eAR_DEFENDER_BASE_CATCH, P::ePP_3B, B::Base3);
    EXPECT_FALSE(runner->isOut);
    EXPECT_EQ(info().outCount, 0);
}

TEST_F(ActStateTest, TagsJudgeByTheBaseReached) {
    info().SetHitResult(HitResult::GroundBall);
    info().SetHit(true);
    Zelt::Mechanism::RunnerAI* safe = Runner(P::ePP_RUNNER_1B, 1, {B::Base1});
    // The base-reach flag is the whole difference between the two runners: this one has made his
    // base before the tag and is safe, the one from second has not and is out.
    safe->SetBaseReach(true);
    // In a tag report the position is the tagged runner, not the fielder who tags him.
    ActState::OnJudgeReport(R::eAR_DEFENDER_BASE_TAG, P::ePP_RUNNER_1B, B::Base2);
    EXPECT_FALSE(safe->isOut);
    EXPECT_EQ(info().turnResult, TurnResult::Safe);
    const Zelt::Mechanism::RunnerAI* out = Runner(P::ePP_RUNNER_2B, 2, {B::Base2});
    ActState::OnJudgeReport(R::eAR_DEFENDER_BASE_TAG, P::ePP_RUNNER_2B, B::Base3);
    EXPECT_TRUE(out->isOut);
    // One out after two tags, so the safe call added none.
    EXPECT_EQ(info().outCount, 1);
    EXPECT_EQ(info().turnResult, TurnResult::Out);
}

// A fly out caught with a runner on third who tags up and scores: one out, a sacrifice fly with
// one run.
TEST_F(ActStateTest, AFlyOutWithATagUpRun) {
    info().SetHitResult(HitResult::FlyOut);
    info().SetHit(true);
    Zelt::Mechanism::RunnerAI* batterRunner = Runner(P::ePP_BATTER, 0, {});
    Zelt::Mechanism::RunnerAI* runner = Runner(P::ePP_RUNNER_3B, 3, {B::Base3});
    ActState::OnJudgeReport(R::eAR_FLY_CATCH, P::ePP_CF, B::None);
    EXPECT_TRUE(batterRunner->isOut);
    EXPECT_EQ(info().outCount, 1);
    // The run is put in by hand, base and score flag both, so this test covers the ruling and the
    // recording but not how a run comes to be scored.
    runner->SetCurrentBase(B::BaseH);
    runner->SetScore(true);
    ActState::OnJudgeReport(R::eAR_ATTACKER_BASE_REACH, P::ePP_RUNNER_3B, B::BaseH);
    EXPECT_EQ(info().outCount, 1);
    EXPECT_EQ(gm->GetGameState(), GameStateType::None);  // no walk-off in the first inning
    Match::PlayRecording::OnRecording(*gm);
    ASSERT_EQ(gm->gameSituation->count(), 1);
    // The whole play makes one log entry, filed as the batter's sacrifice fly, with the number of
    // runs in extraValue.
    EXPECT_EQ(gm->gameSituation->Item(0)->situation, Match::GameSituationType::SF);
    EXPECT_EQ(gm->gameSituation->Item(0)->extraValue, 1);
    EXPECT_EQ(batter->recorder->GetRecord(BatterRecord::Type::SacrificeHit), 1);
    // The second argument of Runner is the place in the batting order, so the run of the runner
    // built with 3 is credited to batters[3].
    EXPECT_EQ(away().batters[3]->recorder->GetRecord(BatterRecord::Type::Runs), 1);
}

// The outs before the play: with two, the play's out is the third and the half ends on it.
class ThirdOutTest : public ActStateTest, public ::testing::WithParamInterface<int> {
  protected:
    bool ThirdOut() const { return GetParam() == 2; }
};

// A runner on third tags up on a caught fly and comes home: the catch with two out is the third
// out, so he scores nothing on the scoreboard or in the box score; with one out it is a sacrifice
// fly.
TEST_P(ThirdOutTest, ATagUpRunAfterACaughtFly) {
    info().SetOutCount(GetParam());
    info().SetHitResult(HitResult::FlyOut);
    info().SetHit(true);
    Runner(P::ePP_BATTER, 0, {});
    Zelt::Mechanism::RunnerAI* runner = Runner(P::ePP_RUNNER_3B, 3, {B::Base3});
    ActState::OnJudgeReport(R::eAR_FLY_CATCH, P::ePP_CF, B::None);
    // The play reads the outs the match counts.
    EXPECT_EQ(Zelt::Mechanism::Instance::INFO_CONTAINER()->outCount, GetParam() + 1);
    runner->SetCurrentBase(B::BaseH);
    // Unlike the plain tag-up test above, nothing sets the score flag by hand: it has to come out
    // of this check and the report that follows. With one out before the play the catch makes two
    // and the run counts; with two it makes three and the flag must stay false.
    Zelt::Mechanism::AIFunc::IsValidBaseReach(runner);
    ActState::OnJudgeReport(R::eAR_ATTACKER_BASE_REACH, P::ePP_RUNNER_3B, B::BaseH);
    EXPECT_EQ(runner->isScore, !ThirdOut());
    // What the play module adds to the scoreboard.
    EXPECT_EQ(Zelt::Mechanism::AIFunc::GetRunnerCount(Zelt::Mechanism::RunnerCountType::score),
              ThirdOut() ? 0 : 1);
    Match::PlayRecording::OnRecording(*gm);
    EXPECT_EQ(away().batters[3]->recorder->GetRecord(BatterRecord::Type::Runs), ThirdOut() ? 0 : 1);
}

// A runner home before the force-out at second: with two out that out is the third, and no run
// of the play counts; with one out his run stands.
TEST_P(ThirdOutTest, ARunHomeBeforeAForceOut) {
    info().SetOutCount(GetParam());
    info().SetHitResult(HitResult::GroundBall);
    info().SetHit(true);
    // He starts with the score flag already set, so with two out the force-out has to take a run
    // back, not merely refuse a new one.
    const Zelt::Mechanism::RunnerAI* home = Runner(P::ePP_RUNNER_3B, 3, {B::BaseH, false, true, true});
    const Zelt::Mechanism::RunnerAI* forced = Runner(P::ePP_RUNNER_1B, 1, {B::Base1, false, false, true});
    Zelt::Mechanism::Instance::OFFENSE_MANAGER()->aheadBaseRunner[2] = P::ePP_RUNNER_1B;
    ActState::OnJudgeReport(R::eAR_DEFENDER_BASE_REACH, P::ePP_SS, B::Base2);
    EXPECT_TRUE(forced->isOut);
    EXPECT_EQ(info().outCount, GetParam() + 1);
    EXPECT_EQ(home->isScore, !ThirdOut());
}

// Each of the parameterised tests runs twice: from one out, where the play's out is the second and
// the run stands, and from two, where it is the third.
INSTANTIATE_TEST_SUITE_P(OutsBefore, ThirdOutTest, ::testing::Values(1, 2));

// The batter-runner who comes all the way home on his own ball in play scores his run.
TEST_F(ActStateTest, AnInsideTheParkHomeRunScoresTheBatter) {
    info().SetHitResult(HitResult::GroundBall);
    info().SetHit(true);
    Zelt::Mechanism::RunnerAI* batterRunner = Runner(P::ePP_BATTER, 0, {B::BaseH});
    // The report carries no base; that he is home is known from the runner's own current base.
    ActState::OnJudgeReport(R::eAR_ATTACKER_BASE_REACH, P::ePP_BATTER, B::None);
    EXPECT_TRUE(batterRunner->isScore);
    Match::PlayRecording::OnRecording(*gm);
    // The log holds the home run and nothing else, although the hit result was a ground ball. The
    // box score credits him with both the homer and the run.
    EXPECT_EQ(Log(), std::vector<Match::GameSituationType>{Match::GameSituationType::HR});
    EXPECT_EQ(batter->recorder->GetRecord(BatterRecord::Type::Homerun), 1);
    EXPECT_EQ(batter->recorder->GetRecord(BatterRecord::Type::Runs), 1);
}

// Short of home, or once the side is out, the batter-runner's reach scores nothing.
TEST_F(ActStateTest, TheBatterRunnerShortOfHomeDoesNotScore) {
    info().SetHitResult(HitResult::GroundBall);
    info().SetHit(true);
    Zelt::Mechanism::RunnerAI* batterRunner = Runner(P::ePP_BATTER, 0, {B::Base3});
    ActState::OnJudgeReport(R::eAR_ATTACKER_BASE_REACH, P::ePP_BATTER, B::None);
    EXPECT_FALSE(batterRunner->isScore);
    batterRunner->SetCurrentBase(B::BaseH);
    // Now he is at home but marked out, and the same report that scores a live batter-runner gives
    // him nothing.
    batterRunner->isOut = true;
    ActState::OnJudgeReport(R::eAR_ATTACKER_BASE_REACH, P::ePP_BATTER, B::None);
    EXPECT_FALSE(batterRunner->isScore);
}

TEST_F(ActStateTest, AWalkOffRunGoesToScoreAtOnce) {
    info().SetInning(info().inningLimit());
    info().SetInningType(InningType::Bottom);
    info().AddScore(3, InningType::Top);
    info().AddScore(2, InningType::Bottom);
    info().SetHitResult(HitResult::GroundBall);
    info().SetHit(true);
    // The home side bats: two of its runners score.
    Zelt::Mechanism::RunnerAI* batterRunner = Runner(P::ePP_BATTER, 0, {});
    // Two scored runners turn 2-3 into 4-3. One alone would only tie the game at 3-3 and end
    // nothing.
    Runner(P::ePP_RUNNER_2B, 2, {B::BaseH, false, true});
    Runner(P::ePP_RUNNER_3B, 3, {B::BaseH, false, true});
    ActState::OnJudgeReport(R::eAR_ATTACKER_BASE_REACH, P::ePP_RUNNER_3B, B::BaseH);
    EXPECT_EQ(gm->GetGameState(), GameStateType::Score);
    // The winning runs came on a ball in play, so the batter, who started with no base, is put on
    // first before the game goes to Score.
    EXPECT_EQ(batterRunner->currentBase, B::Base1);
}

// The winning run comes home on a wild pitch in the middle of the count: the batter never put the
// ball in play, so he is not put on first and the play log credits him with no hit.
TEST_F(ActStateTest, AWalkOffRunOnAWildPitchLeavesTheBatterAtThePlate) {
    info().SetInning(info().inningLimit());
    info().SetInningType(InningType::Bottom);
    info().AddScore(2, InningType::Top);
    info().AddScore(2, InningType::Bottom);
    // The pitch is a ball and SetHit is not called, which is what separates this from the walk-off
    // above. From 2-2 a single run is enough.
    info().SetHitResult(HitResult::Ball);
    Zelt::Mechanism::RunnerAI* batterRunner = Runner(P::ePP_BATTER, 0, {});
    Runner(P::ePP_RUNNER_3B, 3, {B::BaseH, false, true});
    ActState::OnJudgeReport(R::eAR_ATTACKER_BASE_REACH, P::ePP_RUNNER_3B, B::BaseH);
    EXPECT_EQ(gm->GetGameState(), GameStateType::Score);
    EXPECT_EQ(batterRunner->currentBase, B::None);
    Match::PlayRecording::OnRecording(*gm);
    EXPECT_TRUE(Log().empty());
}

TEST_F(ActStateTest, NoJudgementAfterTheThirdOutOrOnAHomeRun) {
    Zelt::Mechanism::RunnerAI* batterRunner = Runner(P::ePP_BATTER, 0, {});
    info().SetHit(true);
    info().SetHitResult(HitResult::Homerun);
    // The same runner is used to the end, and the first three reports must each leave him in: a
    // fly catch on a home run, a fly catch with three out, and the catch of an error ball with
    // none out.
    ActState::OnJudgeReport(R::eAR_FLY_CATCH, P::ePP_CF, B::None);
    EXPECT_FALSE(batterRunner->isOut);
    info().SetHitResult(HitResult::FlyOut);
    info().SetOutCount(3);
    ActState::OnJudgeReport(R::eAR_FLY_CATCH, P::ePP_CF, B::None);
    EXPECT_FALSE(batterRunner->isOut);
    info().SetOutCount(0);
    ActState::OnJudgeReport(R::eAR_ERRORBALL_CATCH, P::ePP_CF, B::None);
    EXPECT_FALSE(batterRunner->isOut);
    // The counter-check: with a FlyOut result and none out, the same fly catch does put him out,
    // so the earlier reports were refused for their circumstances and not for a faulty setup. It
    // has to come last, since it leaves him out.
    ActState::OnJudgeReport(R::eAR_FLY_CATCH, P::ePP_CF, B::None);
    EXPECT_TRUE(batterRunner->isOut);
}

// A home run with two on: the judge reports of the trot change nothing, and the plate appearance
// is one home run with three runs.
TEST_F(ActStateTest, AHomeRunWithRunnersOn) {
    info().SetHit(true);
    info().SetHitResult(HitResult::Homerun);
    Runner(P::ePP_RUNNER_1B, 1, {B::BaseH, false, true});
    Runner(P::ePP_RUNNER_2B, 2, {B::BaseH, false, true});
    Runner(P::ePP_BATTER, 0, {B::BaseH, false, true});
    ActState::OnJudgeReport(R::eAR_ATTACKER_BASE_REACH, P::ePP_RUNNER_1B, B::BaseH);
    // On a ball in play a tag report against a runner who has not made his base is an out; here
    // the home run result overrides it and the out count stays at 0.
    ActState::OnJudgeReport(R::eAR_DEFENDER_BASE_TAG, P::ePP_RUNNER_2B, B::BaseH);
    EXPECT_EQ(info().outCount, 0);
    Match::PlayRecording::OnRecording(*gm);
    ASSERT_EQ(gm->gameSituation->count(), 1);
    EXPECT_EQ(gm->gameSituation->Item(0)->situation, Match::GameSituationType::HR);
    // Two runners and the batter make three runs, and the same three are charged to the home
    // pitcher below.
    EXPECT_EQ(gm->gameSituation->Item(0)->extraValue, 3);
    EXPECT_EQ(batter->recorder->GetRecord(BatterRecord::Type::Homerun), 1);
    EXPECT_EQ(home().pitcher()->recorder->GetRecord(PitcherRecord::Type::PRuns), 3);
}

TEST_F(ActStateTest, TheErrorAngleIsDrawnBetweenItsBounds) {
    using C = AIDefenseConstantsType;
    const float low = AIDefenseConstTBL::GetData(C::ERR_BOUNCE_DIGREE_MIN);
    const float high = AIDefenseConstTBL::GetData(C::ERR_BOUNCE_DIGREE_MAX);
    // Bounds that were equal or swapped would make the range checks below meaningless, so the test
    // stops here.
    ASSERT_LT(low, high);
    // The values are drawn at random, so one call proves little; 200 draws give a value outside
    // the bounds a fair chance to show.
    for (int i = 0; i < 200; ++i) {
        ActState::SetErrorChance();
        EXPECT_GE(info().errorLRDegeree, low);
        EXPECT_LE(info().errorLRDegeree, high);
        EXPECT_GE(info().errorLHDegeree, 5.0f);
        EXPECT_LE(info().errorLHDegeree, 30.0f);
        EXPECT_GE(info().errorTunnelChance, 0.0f);
        EXPECT_LE(info().errorFumbleChance, 100.0f);
    }
}

TEST_F(ActStateTest, TieBreakRunnersComeFromTheEightWhoBatInTurn) {
    {
        engine::LogCapture quiet;
        Match::Instance::Loading();  // the characters the runners are made of
    }
    // The limit is raised so that the tenth and eleventh innings used below lie within the game.
    info().gameScore->inningLimit = 12;
    struct Case {
        int order, second, first;
    };
    // The runners are the two who bat just before the current order, counted round a cycle of
    // eight: second base is order - 2 and first base is order - 1. Order 5 gives 3 and 4; order 0
    // wraps to 6 and 7; order 1 wraps to 7 and 0.
    for (const Case& c : {Case{2, 0, 1}, Case{0, 6, 7}, Case{1, 7, 0}, Case{5, 3, 4}}) {
        SCOPED_TRACE(c.order);
        info().SetInning(11);
        away().SetBattingOrder(c.order);
        ActState::SetTieBreakingRunner();
        const Zelt::Mechanism::Actor* second = Zelt::Mechanism::Instance::GetActor(P::ePP_RUNNER_2B);
        const Zelt::Mechanism::Actor* first = Zelt::Mechanism::Instance::GetActor(P::ePP_RUNNER_1B);
        ASSERT_NE(second, nullptr);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(second->cardTID, away().batters[static_cast<size_t>(c.second)]->playerTID());
        EXPECT_EQ(first->cardTID, away().batters[static_cast<size_t>(c.first)]->playerTID());
    }
    info().SetInning(10);
    away().SetBattingOrder(6);
    ActState::SetTieBreakingRunner();
    // In the tenth inning the call also changes the batting order itself: 6 goes in and 2 comes
    // out.
    EXPECT_EQ(away().curBattingOrder, 2);
}

// The scene a shortcut played, as the directing logs it; empty when none played.
std::string Scene(const engine::LogCapture& log) {
    // The prefix is 12 characters with its space, and what follows it is the scene's name. The
    // first matching line wins, so a test that plays several scenes needs a fresh capture for
    // each.
    for (const auto& line : log.lines())
        if (line.text.rfind("[DIRECTION] ", 0) == 0) return line.text.substr(12);
    return {};
}

TEST_F(ActStateTest, TheStealsSceneIsTheLeadRunnersBaseAsTheUsersSideSeesIt) {
    struct Case {
        std::vector<BaseType> steals;
        bool userAttacks;
        const char* scene;
    };
    // The steal furthest along picks the scene, so second and home together give the home scene,
    // and second and third give the third-base one. For second and third base the ending tells
    // whether the user's side attacks or defends.
    const Case cases[] = {
        {{BaseType::Base_2, BaseType::Base_H}, true, "ThrowEnd_StealHB (1)"},
        {{BaseType::Base_2, BaseType::Base_3}, true, "ThrowEnd_Steal3B_Att (1)"},
        {{BaseType::Base_3}, false, "ThrowEnd_Steal3B_Def (1)"},
        {{BaseType::Base_2}, true, "ThrowEnd_Steal2B_Att (1)"},
        {{BaseType::Base_2}, false, "ThrowEnd_Steal2B_Def (1)"},
        {{}, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Steal flags stay set until they are cleared, and a base left over from an earlier case
        // could outrank the one under test.
        for (BaseType base : {BaseType::Base_2, BaseType::Base_3, BaseType::Base_H})
            info().SetStealBase(base, false, 0.0f);
        for (BaseType base : c.steals) info().SetStealBase(base, true, 0.0f);
        away().teamInfo->myTeam = c.userAttacks;
        home().teamInfo->myTeam = !c.userAttacks;
        engine::LogCapture log;
        ActState::OnDirectionSteal();
        EXPECT_EQ(Scene(log), c.scene);
    }
}

TEST_F(ActStateTest, TheStrikeOutsSceneIsAsTheUsersSideSeesIt) {
    const bool leftHit = batter->playerBase->isLeftHit();
    const Match::Player* thrower = home().pitcher();
    const bool leftArm = thrower->playerBase->IsLeftThrowHand(true);
    // Taken from the batter's own data, so the expected names hold whichever hand he bats with.
    // The pitcher's arm matters only for the scene at the change of sides.
    const std::string bat = leftHit ? "_L (1)" : "_R (1)";
    struct Case {
        bool userAttacks, userFields, swung;
        int outs;
        std::string scene;
        int catchDetail;  // -1: the catcher is not told; 0: told only with his arm in the shot
    };
    // With the user at bat, a swing or none picks the scene. With the user in the field the out
    // count does: before the third out the pitcher's scene is played and the catcher is told how
    // to finish, and on the third the change scene is played and he is not. With two computer
    // sides no scene is played at all.
    const Case cases[] = {
        {true, false, true, 1, "StrikeOut" + bat, 0},
        {true, false, false, 3, "Looking_StrikeOut" + bat, 0},
        {false, true, true, 2, "StrikeOut_Pitcher" + bat, leftHit ? 102 : 100},
        {false, true, false, 3, std::string("StrikeOut_Change") + (leftArm ? "_L (1)" : "_R (1)"), -1},
        {false, false, true, 1, "", -1},
    };
    engine::LogCapture quiet;
    Zelt::Mechanism::DPlayer* catcher = FieldersSetUp(P::ePP_C);
    ASSERT_NE(catcher, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene.empty() ? "two computer sides" : c.scene);
        away().teamInfo->myTeam = c.userAttacks;
        home().teamInfo->myTeam = c.userFields;
        info().SetOutCount(c.outs);
        info().SetSwingMotion(c.swung ? batter_swing::miss : batter_swing::none, strikezoneArea::mid_center,
                              1.0f, 0.0f);
        catcher->SetParameterBool("bCatcherCatchEnd", false);
        // The catcher is reset to a value that no expected reaction uses, so a detail still at -1
        // afterwards shows that he was not told anything.
        catcher->SetParameter("CatcherCatchDetailType", -1);
        engine::LogCapture log;
        ActState::OnDirectionSO();
        EXPECT_EQ(Scene(log), c.scene);
        const int detail = catcher->GetParameter("CatcherCatchDetailType");
        if (c.catchDetail == 0) {
            // Without a camera the arm counts as not in the shot. The end-of-catch flag must then
            // stay false, and the detail is left unchecked.
            const bool armInShot = gm->gameCamera && gm->gameCamera->isActiveCatcherArm();
            EXPECT_EQ(catcher->GetParameterBool("bCatcherCatchEnd"), armInShot);
            // With nobody on, half of these end in the catcher's own celebration.
            if (armInShot) {
                EXPECT_TRUE(detail == 101 || detail == (leftHit ? 102 : 100)) << detail;
            }
        } else {
            EXPECT_EQ(catcher->GetParameterBool("bCatcherCatchEnd"), c.catchDetail > 0);
            EXPECT_EQ(detail, c.catchDetail);
        }
    }
}

// Before the third out the pitcher reacts to the strike-out by the score, whichever side the user
// plays: a trailing pitcher always the one way, a leading one either of two.
TEST_F(ActStateTest, AStrikeOutBeforeTheThirdOutGetsThePitchersReactionByTheScore) {
    struct Case {
        const char* name;
        int inning, homeRuns, awayRunsThisHalf, outs;
        std::vector<int> reactions;  // the pitcher's situation details that may follow; none: no situation
    };
    // The pitcher is on the home side, so trailing means 0-3. A score level at 2-2 is answered
    // like a deficit, with reaction 1 only; a 5-0 lead allows 1 or 2. A 4-1 lead in the ninth gets
    // no reaction, and neither does the third out.
    const Case cases[] = {
        {"trailing", 3, 0, 3, 1, {1}},
        {"leading", 3, 5, 0, 2, {1, 2}},
        {"caught up this half", 4, 2, 2, 0, {1}},
        {"leading late", 9, 4, 1, 1, {}},
        {"third out", 3, 0, 3, 3, {}},
    };
    engine::LogCapture quiet;
    Zelt::Mechanism::DPlayer* pitcher = FieldersSetUp(P::ePP_P);
    ASSERT_NE(pitcher, nullptr);
    away().teamInfo->myTeam = false;
    home().teamInfo->myTeam = false;
    info().gameScore->inningLimit = 12;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        info().gameScore->SetInning(c.inning);
        info().gameScore->SetInningScore(1, InningType::Bottom, c.homeRuns);
        info().gameScore->SetInningScore(c.inning, InningType::Top, c.awayRunsThisHalf);
        info().SetOutCount(c.outs);
        std::set<int> seen;
        // Repeated because a leading pitcher's reaction is drawn at random. The set must come out
        // equal to the expected one, so both details have to turn up within the 40 draws and no
        // other may.
        for (int draw = 0; draw < 40; ++draw) {
            pitcher->SetParameter("SituationType", 0);
            pitcher->SetParameter("SituationDetailType", 0);
            ActState::OnDirectionSO();
            const int type = pitcher->GetParameter("SituationType");
            const int detail = pitcher->GetParameter("SituationDetailType");
            if (c.reactions.empty()) {
                EXPECT_EQ(type, 0);
                EXPECT_EQ(detail, 0);
            } else {
                // The situation type is 3 whenever he reacts at all; only the detail varies with
                // the score.
                EXPECT_EQ(type, 3);
                seen.insert(detail);
            }
        }
        EXPECT_EQ(seen, std::set<int>(c.reactions.begin(), c.reactions.end()));
        // Runs are stored by inning, and the next case may use another one. Left in place, the 2
        // away runs of the fourth would turn the 4-1 of the following case into 4-3.
        info().gameScore->SetInningScore(1, InningType::Bottom, 0);
        info().gameScore->SetInningScore(c.inning, InningType::Top, 0);
    }
}

TEST_F(ActStateTest, TheClosePlaysScenesAtFirstAndAtHomeOnTheRunner) {
    {
        engine::LogCapture log;
        ActState::OnDirectionContendBase1();
        EXPECT_EQ(Scene(log), "Contend_base1 (1)");
    }
    Runner(P::ePP_RUNNER_3B, 3, {});
    // The first capture has ended with its block. This new one holds only the scene at home, which
    // Scene would otherwise miss behind the line for first base.
    engine::LogCapture log;
    ActState::OnDirectionContendHome(P::ePP_RUNNER_3B);
    EXPECT_EQ(Scene(log), "Contend_home (1)");
    ASSERT_NE(gm->gameCamera, nullptr);
    EXPECT_EQ(gm->gameCamera->cameraType(), "CAM_CONTEND_HOME");
}

}  // namespace
