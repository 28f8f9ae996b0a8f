/*
 * Turns reports from the animations, the ball and the simulation into changes of the running
 * match. The entry points look the match up through Manager and then act on the shared GameInfo,
 * the simulation's event manager, the turn results, the sounds and the game state. A pitch runs
 * through OnPitching and then either OnThrowEnd, when it is not put in play, or OnHitBall, which
 * launches the ball. After a hit, OnBallReport and OnJudgeReport follow the play, and outs from
 * both meet in OnJudgeRunnerOut. The result in GameInfo has to be settled before these methods
 * run, since they branch on it.
 */
#include "match/flow/ActState.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "foundation/EnumNames.h"
#include "foundation/GameSetting.h"
#include "match/ball/BallManager.h"
#include "match/ball/BallPhysics.h"
#include "match/characters/MatchUtility.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerManager.h"
#include "match/characters/Team.h"
#include "match/flow/GameAct.h"
#include "match/flow/GameForceSystem.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/flow/Instance.h"
#include "match/flow/MatchProtocol.h"
#include "match/presentation/GameCamera.h"
#include "match/presentation/GameDirection.h"
#include "match/presentation/GameSound.h"
#include "match/sim/actors/E_PARAMETER_DEFENDER.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Option.h"
#include "match/sim/offence/AIFunc.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/GameInfo.h"
#include "match/situation/InningType.h"
#include "model/PlayerBase.h"
#include "tables/AIDefenseConstTBL.h"
#include "tables/AISituationTBL.h"

namespace Match {

namespace {

using P = E_PLAYER_POSITION;
using Zelt::Mechanism::AI_REPORT;
using Zelt::Mechanism::AIFunc;
using Zelt::Mechanism::DEFENSE_EVENT_TYPE;
using Zelt::Mechanism::MBaseType;
using Zelt::Mechanism::OFFENSE_EVENT_TYPE;
using Zelt::Mechanism::RunnerAI;
using Sim = Zelt::Mechanism::Instance;

// A manager without its GameInfo counts as no match, so callers that get a non-null result may
// dereference gameInfo without checking it again. The other parts, such as ballMgr or playerMgr,
// still need their own checks.
GameManager* Manager() {
    GameManager* gm = Match::Instance::gameMgr();
    return gm && gm->gameInfo ? gm : nullptr;
}

// Without an event manager the event is dropped silently. The param carries a role or base as an
// int; -1 goes out when the event has none.
void Offense(OFFENSE_EVENT_TYPE type, int param = -1) {
    if (Zelt::Mechanism::EventManager* events = Sim::EVENT_MANAGER()) events->OnEvent_Offense(type, param);
}

void Defense(DEFENSE_EVENT_TYPE type, int param = -1) {
    if (Zelt::Mechanism::EventManager* events = Sim::EVENT_MANAGER()) events->OnEvent_Defense(type, param);
}

// Sounds play only in a match built with presentation.
void Sound(const GameManager& gm, EffectSoundType type) {
    if (gm.gameSound) gm.gameSound->PlaySound(type);
}

void Direct(const GameManager& gm, IngameDirectionType type, P position = P::TOTAL) {
    if (gm.gameDirection) gm.gameDirection->PlayDirection(type, position);
}

// A missing player or player record answers false, so it is handled as a right-handed hitter.
bool LeftHit(const Player* player) { return player && player->playerBase && player->playerBase->isLeftHit(); }

// The steal's scene: of home the same for both sides; of third or second as the user's side
// sees it, attacking or fielding.
void DirectSteal(const GameManager& gm) {
    using D = IngameDirectionType;
    const GameInfo& info = *gm.gameInfo;
    const Team* attack = gm.attackTeam();
    const bool attacking = attack && attack->isMyTeam();
    // The order decides when several runners steal on one pitch: with steals of both third and
    // second, only the scene of third plays.
    if (info.steal3BtoHB())
        Direct(gm, D::ThrowEnd_StealHB);
    else if (info.steal2Bto3B())
        Direct(gm, attacking ? D::ThrowEnd_Steal3B_Att : D::ThrowEnd_Steal3B_Def);
    else if (info.steal1Bto2B())
        Direct(gm, attacking ? D::ThrowEnd_Steal2B_Att : D::ThrowEnd_Steal2B_Def);
}

void StopCheer(const GameManager& gm, float fadeTime) {
    if (gm.gameSound) gm.gameSound->StopCheer(fadeTime);
}

// A ground ball that hit the fence on the fly sounds it; one landing wide of the lines and deep
// gets the umpire's fair call.
void ImpactSound(const GameManager& gm) {
    // No ball manager or no physics means there is nothing to measure, so no sound is played.
    const BallPhysics* physics = gm.ballMgr ? gm.ballMgr->ballPhysics() : nullptr;
    if (!physics) return;
    engine::Vector3 at;
    int segment = -1;
    // Only a collision in segment 0, the first stretch of the flight, counts as reaching the fence
    // on the fly. It returns here, so the fence sound and the fair call never play together.
    if (physics->IsCollision(at, segment) && segment == 0) return Sound(gm, EffectSoundType::FenceHit);
    // Both limits must be passed, and abs makes the first the same for either side. An LRValue of
    // -45 with a first impact 35 from the origin gets the call; the same angle at 25 gets none.
    if (std::abs(gm.gameInfo->hitInfo().LRValue) > 40.0f && physics->GetImpactPosition(0).magnitude() > 30.0f)
        Sound(gm, EffectSoundType::CallFair);
}

void ReportTurnResult(GameManager& gm, TurnResult result, Player* player = nullptr) {
    if (gm.gameInterface) gm.gameInterface->OnTurnResult(result, player);
}

void RefreshScoreBoard(GameManager& gm) {
    if (gm.gameInterface) gm.gameInterface->OnRefreshScoreBoard();
}

// This client decides for the fielding side: it plays it, or the computer does.
bool DecidesDefense(const GameManager& gm) {
    const Team* defense = gm.defenseTeam();
    return defense && (defense->isControl() || defense->isAI());
}

// The inning from which a run in the bottom half can end the match at once.
int WalkOffInning(const GameInfo& info) {
    // A limit of zero or less means none is set, so the regulation inning stands. A limit shorter
    // than regulation moves the walk-off forward, while a longer one leaves it at regulation.
    const int limit = info.inningLimit();
    return limit > 0 ? std::min(GameScoreboard::regulationInning, limit) : GameScoreboard::regulationInning;
}

// Judge reports about a play that has no more judgements to make are dropped.
bool IgnoresJudgement(const GameManager& gm, AI_REPORT report) {
    const GameInfo& info = *gm.gameInfo;
    const HitResult result = info.hitResult();
    // The check on three outs also keeps a late report from adding a fourth to the same half.
    if (info.IsGameEnd() || info.outCount >= 3) return true;
    // A foul ends the play for the runners, but a fly out or a bunt out on a foul ball still has
    // an out to judge.
    if (info.isFoul() && result != HitResult::FlyOut && result != HitResult::BuntOut) return true;
    if (result == HitResult::GroundDouble || result == HitResult::Homerun) return true;
    // This is a range test on the enumerators' order: the reports handled in OnJudgeReport must
    // stay between these two, or they are dropped here before reaching its switch.
    return report < AI_REPORT::eAR_FLY_CATCH || report > AI_REPORT::eAR_DEFENDER_BASE_TAG;
}

void OnAttackerBaseReach(GameManager& gm, P position) {
    // The base reach credits the runs of the runners ahead; the batter-runner who comes all the
    // way home on his own ball in play scores here.
    if (position == P::ePP_BATTER && AIFunc::IsValidScore(position))
        if (RunnerAI* batter = Sim::GetRunner(P::ePP_BATTER)) batter->SetScore(true);
    // The score mark above is set on every client, but from here on only the side that decides for
    // the fielders goes on, so the reach is not told or acted on by both.
    if (!DecidesDefense(gm)) return;
    if (gm.isNetworkGame()) {
        // Back on the base the pitch found him on with no play on the field, the runner only ran
        // back from his lead, which the other's runner was sent on as well: nothing to tell. After
        // a walk or a hit batsman the server moves the runners on by force alone, and both clients
        // take its bases at the turn end, which may come before a runner stealing on the pitch is
        // there: nothing to tell either.
        const RunnerAI* runner = Sim::GetRunner(position);
        const HitResult result = gm.gameInfo->hitResult();
        const bool forcedOnly = result == HitResult::Balls || result == HitResult::HitByPitch;
        // In the Control state the ball is in play and the reach is sent whatever the runner did.
        // Outside it, a missing runner does not stop the message either; only the two cases above
        // do.
        if (gm.GetGameState() != GameStateType::Control && runner &&
            (runner->currentBase == runner->startBase() || forcedOnly))
            return;
        if (gm.matchProtocol) gm.matchProtocol->OnSend_N_MATCH_ATTACKER_BASE_REACH(position);
        return;
    }
    // Only a match without a network gets this far and checks for the walk-off itself.
    const GameInfo& info = *gm.gameInfo;
    // Runs of this play are not yet in homeScore, so the runners marked as scoring are added for
    // the comparison. With away 4 and home 3, one scoring runner gives 4 against 4 and play goes
    // on; two give 5 and the match moves to Score.
    const int scoring = AIFunc::GetRunnerCount(Zelt::Mechanism::RunnerCountType::score);
    if (info.inning() < WalkOffInning(info) || info.inningType() != InningType::Bottom ||
        info.awayScore() >= info.homeScore() + scoring)
        return;
    // The batter is given first only when his plate appearance ended on the play: a run home on a
    // pitch that got away or a steal leaves him at the plate, with no hit and no at-bat.
    if (RunnerAI* batter = Sim::GetRunner(P::ePP_BATTER);
        batter && batter->currentBase == MBaseType::None && info.IsNextBatter())
        batter->SetCurrentBase(MBaseType::Base1);
    gm.SetGameState(GameStateType::Score, true);
}

}  // namespace

void ActState::OnPitching() {
    GameManager* gm = Manager();
    if (!gm) return;
    const GameStateType state = gm->GetGameState();
    // When the user's side fields, this is reached twice for one pitch: ThrowStart leads to
    // ThrowDirecting, and a later call in ThrowDirectingEnd leads to Throw. In other states the
    // report is ignored.
    if (state == GameStateType::ThrowStart) {
        const Team* defense = gm->defenseTeam();
        gm->SetGameState(
            defense && defense->isMyTeam() ? GameStateType::ThrowDirecting : GameStateType::Throw, true);
        Sound(*gm, EffectSoundType::PitchBall);
    } else if (state == GameStateType::ThrowDirectingEnd) {
        gm->SetGameState(GameStateType::Throw, true);
        Sound(*gm, EffectSoundType::PitchBall);
    }
}

// Outside Throw the catch is ignored, so a ball already hit or a pitch still being directed does
// not ready the catcher.
void ActState::OnCatcherCatch() {
    GameManager* gm = Manager();
    if (gm && gm->GetGameState() == GameStateType::Throw)
        Defense(DEFENSE_EVENT_TYPE::Pitching_Catcher_Catch_Ready);
}

void ActState::CatcherReturn(int base) {
    if (Manager()) Defense(DEFENSE_EVENT_TYPE::Pitching_Catcher_Return, base);
}

void ActState::OnRunToFirstBase() {
    if (Manager()) Offense(OFFENSE_EVENT_TYPE::ChangeBatter2Runner);
}

void ActState::LaunchHitBall() {
    GameManager* gm = Manager();
    if (!gm || !gm->ballMgr) return;
    // The launch takes its values from the shared hit record, which must be filled beforehand. A
    // rewind calls this again and gets the same flight parameters as long as the record is
    // unchanged.
    const HitInfo hit = gm->gameInfo->hitInfo();
    gm->ballMgr->OnHit(hit.hitPos);
    gm->ballMgr->MakeHitBall(hit.hitPos, hit.LHValue, hit.LRValue, hit.hitForce, hit.hitSlice, hit.sliceAngle,
                             hit.slicePoint);
}

void ActState::OnHitBall() {
    GameManager* gm = Manager();
    if (!gm) return;
    GameInfo& info = *gm->gameInfo;
    // The contact moment of a swing that missed ends here, with no ball launched and no state
    // changed.
    if (!info.isHit()) return;
    const Team* attack = gm->attackTeam();
    // A fair ball of a controlled batting side may need two calls. The first, in Throw, only
    // enters HitDirecting; while that state lasts further calls return. Once it is left, the
    // launch still waits until the defence is the computer's or isReceiveHit is set. Fouls and
    // hits of a side not controlled here skip the whole block.
    if (!info.isFoul() && attack && attack->isControl()) {
        const GameStateType state = gm->GetGameState();
        if (state == GameStateType::Throw) {
            gm->SetGameState(GameStateType::HitDirecting, true);
            return;
        }
        const Team* defense = gm->defenseTeam();
        // Against a defence that is not the computer's, isReceiveHit holds the launch back until
        // it is set; a call made before that has no effect and has to be repeated.
        if (state == GameStateType::HitDirecting || !((defense && defense->isAI()) || info.isReceiveHit))
            return;
    }
    // The launch comes before the reading of the impact below, which must describe this ball's
    // flight and not the one before it.
    LaunchHitBall();
    if (gm->gameAct) gm->gameAct->batting.OnPreDefense();
    if (info.isFoul() && gm->gameForce) gm->gameForce->End();
    const BallPhysics* physics = gm->ballMgr ? gm->ballMgr->ballPhysics() : nullptr;
    // Without active physics the impactDistance keeps its former value.
    if (physics && physics->IsActive()) info.impactDistance = physics->GetImpactPosition(0).magnitude();
    // The state changes last, so whatever reacts to Hit finds the ball launched and impactDistance
    // updated.
    gm->SetGameState(GameStateType::Hit, true);
}

void ActState::OnHitRewindStart() {
    if (!Manager()) return;
    const Zelt::Mechanism::Option* option = Sim::OPTION();
    // With no option object the rewind still runs; only a set flag turns it off.
    if (option && option->GetFlag(Zelt::Mechanism::Option::Flag::Disable_HitRewind)) return;
    // The ball is relaunched before the two events, so fielders and runners rewind to a ball
    // already at its contact.
    LaunchHitBall();
    Defense(DEFENSE_EVENT_TYPE::HitRewind);
    Offense(OFFENSE_EVENT_TYPE::HitRewind);
}

void ActState::OnThrowEnd() {
    GameManager* gm = Manager();
    if (!gm) return;
    GameInfo& info = *gm->gameInfo;
    // A batter who swung has no pending hit to cancel, so BatterHitCancel goes out only for a
    // pitch he took.
    const bool swung = info.swingType() != batter_swing::none;
    switch (info.hitResult()) {
        case HitResult::Strike:
            if (!swung) Offense(OFFENSE_EVENT_TYPE::BatterHitCancel);
            info.IncStrikeCount();
            ReportTurnResult(*gm, TurnResult::Strike);
            Sound(*gm, EffectSoundType::CatcherCatch);
            // The call is chosen after the count went up: a count now at 1 gets CallStrike, any
            // other gets CallStrike2. A third strike comes as StrikeOut and does not pass here.
            Sound(*gm, info.strikeCount == 1 ? EffectSoundType::CallStrike : EffectSoundType::CallStrike2);
            break;
        case HitResult::Ball:
            if (!swung) Offense(OFFENSE_EVENT_TYPE::BatterHitCancel);
            Sound(*gm, EffectSoundType::CatcherCatch);
            // Unlike the strike, the call is chosen before the count goes up: a standing count of
            // 1 means this is the second ball and gets CallBall2. Moving the increment above this
            // line would shift each call by one.
            Sound(*gm, info.ballCount <= 0   ? EffectSoundType::CallBall
                       : info.ballCount == 1 ? EffectSoundType::CallBall2
                                             : EffectSoundType::CallBall3);
            info.IncBallCount();
            ReportTurnResult(*gm, TurnResult::Ball);
            break;
        case HitResult::HitByPitch:
            StopCheer(*gm, 0.0f);
            Sound(*gm, EffectSoundType::HitByPitch);
            Sound(*gm, EffectSoundType::CallHitByPitch);
            Offense(OFFENSE_EVENT_TYPE::HitByPitch);
            ReportTurnResult(*gm, TurnResult::HitByPitch);
            Direct(*gm, IngameDirectionType::HitByPitch, P::ePP_BATTER);
            break;
        case HitResult::Balls:
            Sound(*gm, EffectSoundType::CatcherCatch);
            // The steal is reset before the walk is announced, so the BaseOnBalls event moves
            // runners who are no longer handled as stealing.
            if (gm->gameAct) gm->gameAct->steal.OnResetRunner();
            if (!info.isIBB) Sound(*gm, EffectSoundType::CallBaseOnBalls);
            Offense(OFFENSE_EVENT_TYPE::BaseOnBalls);
            ReportTurnResult(*gm, info.isIBB ? TurnResult::IntentionalWalk : TurnResult::BaseOnBalls);
            Direct(*gm, IngameDirectionType::Balls, P::ePP_BATTER);
            break;
        case HitResult::StrikeOut: {
            Sound(*gm, EffectSoundType::CatcherCatch);
            Sound(*gm, EffectSoundType::CallStrikeOut);
            // The strikeout takes the common path for outs, which raises the out count and reports
            // Out before the StrikeOut result below. The batter therefore needs both a player and
            // a runner in the simulation for the out to count.
            OnJudgeRunnerOut(P::ePP_BATTER, true);
            const Team* defense = gm->defenseTeam();
            // The pitcher is named only when the user's side fields; otherwise the result carries
            // null.
            ReportTurnResult(*gm, TurnResult::StrikeOut,
                             defense && defense->isMyTeam() ? defense->pitcher() : nullptr);
            break;
        }
        // Other results, such as a ball put in play, change no count here and only refresh the
        // scoreboard.
        default:
            break;
    }
    RefreshScoreBoard(*gm);
}

void ActState::OnBallReport(ObjectReportType type) {
    GameManager* gm = Manager();
    // The counter goes up for every report while a match runs, even for a ball that was not
    // batted, so it must stay ahead of the return below.
    if (gm) ++gm->ballReports;
    if (!gm || !gm->ballMgr || gm->ballMgr->ballType() != BallType::HitBall) return;
    const HitResult result = gm->gameInfo->hitResult();
    switch (type) {
        case ObjectReportType::BallDead:
            if (result == HitResult::Homerun) {
                gm->SetGameState(GameStateType::HomeRun, true);
            } else if (result == HitResult::GroundDouble) {
                ReportTurnResult(*gm, TurnResult::GroundRuleDouble);
                Offense(OFFENSE_EVENT_TYPE::GroundDouble);
            }
            // The ball is destroyed only after the result has been acted on, and for every batted
            // ball reported dead, not just for home runs and ground-rule doubles.
            gm->ballMgr->DestroyBall();
            break;
        case ObjectReportType::BallEnd:
            // The double is announced to the offence here as well as at BallDead, but its turn
            // result is reported only there.
            if (result == HitResult::GroundDouble) Offense(OFFENSE_EVENT_TYPE::GroundDouble);
            break;
        case ObjectReportType::BallImpact:
            // The bunt out is judged when the ball lands, not at contact.
            if (result == HitResult::BuntOut)
                OnJudgeRunnerOut(P::ePP_BATTER, true);
            else if (result == HitResult::GroundBall)
                ImpactSound(*gm);
            break;
        default:
            break;
    }
}

void ActState::OnJudgeReport(AI_REPORT report, P position, MBaseType targetBase) {
    GameManager* gm = Manager();
    // A report for a role nobody fills is dropped before it can reach a runner or the count.
    if (!gm || !gm->playerMgr || !gm->playerMgr->GetPlayer(position)) return;
    // A runner home after the half's third out scores nothing on the match server, which this
    // report comes too late to reach: in net play he scores nothing here either, or both clients
    // would count a run the server's record lacks.
    if (report == AI_REPORT::eAR_ATTACKER_BASE_REACH && gm->isNetworkGame() && gm->gameInfo->outCount >= 3)
        if (RunnerAI* runner = Sim::GetRunner(position)) runner->SetScore(false);
    if (IgnoresJudgement(*gm, report)) return;
    switch (report) {
        case AI_REPORT::eAR_FLY_CATCH:
            OnJudgeRunnerOut(P::ePP_BATTER, true);
            break;
        case AI_REPORT::eAR_ATTACKER_BASE_REACH:
            OnAttackerBaseReach(*gm, position);
            break;
        case AI_REPORT::eAR_DEFENDER_BASE_TAG:
            // JudgeRunner has already applied the out or safe locally by the time its result is
            // sent.
            if (DecidesDefense(*gm)) ReportJudgement(*gm, true, JudgeRunner(position));
            break;
        case AI_REPORT::eAR_DEFENDER_BASE_CATCH:
        case AI_REPORT::eAR_DEFENDER_BASE_REACH: {
            if (!DecidesDefense(*gm)) break;
            std::optional<Judgement> judged;
            // The fielder's report names a base, not a runner, so the runner heading for it is
            // looked up. He is judged only if holding the base puts him out; a runner who would
            // have to be tagged is left alone.
            if (const RunnerAI* runner = AIFunc::GetBaseAheadRunner(targetBase, true);
                runner && runner->isBaseCatchOutState())
                judged = JudgeRunner(runner->playerRole());
            // This runs even when judged is empty, so the other client still learns that the play
            // was looked at.
            ReportJudgement(*gm, false, judged);
            break;
        }
        default:
            break;
    }
}

std::optional<ActState::Judgement> ActState::JudgeRunner(P position) {
    const RunnerAI* runner = Sim::GetRunner(position);
    // A runner already out is not judged again, which keeps two reports on one play from counting
    // him twice.
    if (!runner || runner->isOut) return std::nullopt;
    // The verdict is taken before OnJudgeRunnerOut sends its events, and the same value is
    // returned for the other client.
    const bool out = !runner->isBaseReach;
    OnJudgeRunnerOut(position, out);
    return Judgement{position, out};
}

void ActState::ReportJudgement(GameManager& gm, bool tag, const std::optional<Judgement>& judged) {
    // A match without a network has nobody to tell; the judgement was already applied by
    // JudgeRunner.
    if (!gm.isNetworkGame() || !gm.matchProtocol) return;
    // A report that judged nobody still tells the other client the fielder's play was judged.
    const P runner = judged ? judged->runner : P::ePP_RUNNER_TOTAL;
    // With nobody judged, out is false and goes with the ePP_RUNNER_TOTAL role, so the role must
    // be read first: false alone does not mean a runner was safe.
    const bool out = judged && judged->out;
    if (tag)
        gm.matchProtocol->OnSend_N_MATCH_DEFENDER_BASE_TAG(runner, P::ePP_NONE, out);
    else
        gm.matchProtocol->OnSend_N_MATCH_DEFENDER_BASE_REACH(runner, P::ePP_NONE, out);
}

void ActState::OnJudgeRunnerOut(P position, bool isOut) {
    GameManager* gm = Manager();
    Player* player = gm && gm->playerMgr ? gm->playerMgr->GetPlayer(position) : nullptr;
    if (!player || !Sim::GetRunner(position)) return;
    // The target base is read before the out or safe event is sent, so the umpire's call fits the
    // base the runner was heading for when he was judged.
    const bool atHome = Sim::GetRunner(position)->targetBase == Zelt::Mechanism::MBaseType::BaseH;
    if (isOut) {
        Offense(OFFENSE_EVENT_TYPE::OnBaseOut, static_cast<int>(position));
        StopCheer(*gm, 1.0f);
        // The count goes up before the refresh and the turn result, so both show the new out.
        gm->gameInfo->IncOutCount();
        RefreshScoreBoard(*gm);
        ReportTurnResult(*gm, TurnResult::Out);
        Sound(*gm, atHome ? EffectSoundType::CallHomeOut : EffectSoundType::CallOut);
    } else {
        Offense(OFFENSE_EVENT_TYPE::OnBaseSafe, static_cast<int>(position));
        // Safe names the player, whereas Out above is reported without one.
        ReportTurnResult(*gm, TurnResult::Safe, player);
        Sound(*gm, atHome ? EffectSoundType::CallHomeSafe : EffectSoundType::CallSafe);
    }
}

void ActState::PlayCheer() {
    GameManager* gm = Manager();
    GameSound* sound = gm ? gm->gameSound.get() : nullptr;
    if (!sound || sound->isPlayingCheer()) return;
    const GameInfo& info = *gm->gameInfo;
    if (info.strikeCount >= 2) {
        const Team* defense = gm->defenseTeam();
        // The cheer belongs to the fielding side, so it depends on whether that side is the home
        // team and not on whether the user plays it.
        const bool homeFields = defense && defense == gm->homeTeam.get();
        sound->PlayCheer(homeFields ? CheerSoundType::StrikeOut_Home : CheerSoundType::StrikeOut_Away);
    }
    // Two strikes alone bring the strike-out cheer; the full count needs three balls too. At 2
    // strikes and 1 ball the cheer plays over the ordinary idle crowd.
    const bool fullCount = info.strikeCount == 2 && info.ballCount == 3;
    // The opposite crowd sound is stopped at once, with no fade, before the other starts, so the
    // two do not overlap when the count enters or leaves 3-2.
    sound->StopSound(fullCount ? EffectSoundType::CrowdIdle : EffectSoundType::CrowdIdleFullcount, 0.0f);
    sound->PlaySound(fullCount ? EffectSoundType::CrowdIdleFullcount : EffectSoundType::CrowdIdle);
}

void ActState::SetErrorChance() {
    GameManager* gm = Manager();
    if (!gm) return;
    GameInfo& info = *gm->gameInfo;
    using C = AIDefenseConstantsType;
    // The draws are stored rather than used here, so everything that reads them for the coming
    // ball sees the same numbers. Another call replaces the whole set.
    info.errorTunnelChance = engine::Random::Range(0.0f, 100.0f);
    info.errorFumbleChance = engine::Random::Range(0.0f, 100.0f);
    // The sideways angle and the power take their bounds from the defence table, while the upward
    // angle below has fixed bounds of 5 to 30.
    info.errorLRDegeree = engine::Random::Range(AIDefenseConstTBL::GetData(C::ERR_BOUNCE_DIGREE_MIN),
                                                AIDefenseConstTBL::GetData(C::ERR_BOUNCE_DIGREE_MAX));
    info.errorLHDegeree = engine::Random::Range(5.0f, 30.0f);
    info.errorPower = engine::Random::Range(AIDefenseConstTBL::GetData(C::ERR_BOUNCE_SPEED_MIN),
                                            AIDefenseConstTBL::GetData(C::ERR_BOUNCE_SPEED_MAX));
}

bool ActState::IsEqualSituation(int situationID, int scoreType, int scoreUnit) {
    GameManager* gm = Manager();
    const AISituationData* row = AISituationTBL::GetData(situationID);
    // Both ends of the score range are included, and -1 is no wildcard here: a row from 1 to 3
    // accepts a scoreUnit of 1, 2 or 3 and refuses 0 and 4. An unknown situationID has no row and
    // never matches.
    if (!gm || !row || scoreUnit < row->scoreUnitMin || scoreUnit > row->scoreUnitMax) return false;
    const GameInfo& info = *gm->gameInfo;
    // The cells may be enums or numbers, so the lambda takes any type and compares as int. An
    // outCount cell of 2 matches only two outs, and one of -1 matches any count.
    const auto matches = [](auto cell, int value) {
        return static_cast<int>(cell) == -1 || static_cast<int>(cell) == value;
    };
    // The cells are joined by and, so a single mismatch rejects the row, and a row of only -1
    // cells depends on the score range alone.
    return matches(row->runnerState, static_cast<int>(AIFunc::GetBaseRunnerState())) &&
           matches(row->outCount, info.outCount) && matches(row->strikeCount, info.strikeCount) &&
           matches(row->ballCount, info.ballCount) && matches(row->scoreType, scoreType);
}

void ActState::SetTieBreakingRunner() {
    GameManager* gm = Manager();
    Team* attack = gm ? gm->attackTeam() : nullptr;
    if (!attack || !gm->playerMgr) return;
    // The order is set only in the tenth; later extra innings go on from where the batting stands.
    // It must come before curBattingOrder is read below, since the runners are counted back from
    // that slot.
    if (gm->gameInfo->inning() == 10) attack->SetBattingOrder(2);
    // The eight who bat in turn; the substitute's slot never places a runner.
    constexpr int order = 8;
    const int slot = attack->curBattingOrder;
    // The bases are cleared before the new runners are created; the other way round the event
    // would follow their placing.
    Offense(OFFENSE_EVENT_TYPE::ClearRunner);
    const auto place = [&](P role, int back) {
        // Adding order before the remainder keeps the index from going negative. With slot 0, two
        // back gives (0 - 2 + 8) % 8 = 6 for second base and one back gives 7 for first. An empty
        // slot places no runner.
        if (const Player* runner = attack->batters[static_cast<size_t>((slot - back + order) % order)])
            gm->playerMgr->CreateRunner(role, runner->playerTID());
    };
    place(P::ePP_RUNNER_2B, 2);
    place(P::ePP_RUNNER_1B, 1);
}

void ActState::OnDirectionSteal() {
    if (const GameManager* gm = Manager()) DirectSteal(*gm);
}

void ActState::OnDirectionWildPitch() {
    if (const GameManager* gm = Manager()) Direct(*gm, IngameDirectionType::Wild_Pitch);
}

void ActState::OnDirectionSO() {
    using D = IngameDirectionType;
    const GameManager* gm = Manager();
    if (!gm) return;
    const Team* attack = gm->attackTeam();
    const Team* defense = gm->defenseTeam();
    const Player* hitter = attack ? attack->curBatter() : nullptr;
    const Player* thrower = defense ? defense->pitcher() : nullptr;
    if (!hitter || !thrower) return;
    const GameInfo& info = *gm->gameInfo;
    const bool left = LeftHit(hitter);
    // Both parameters go to the catcher: the flag that his catch has ended and the detail type
    // that selects how.
    const auto catchEnd = [](int detail) {
        Sim::SetParameterBool(P::ePP_C, kEnumName<E_PARAMETER_DEFENDER::bCatcherCatchEnd>, true);
        Sim::SetParameterInt(P::ePP_C, kEnumName<E_PARAMETER_DEFENDER::CatcherCatchDetailType>, detail);
    };
    // The batting side is tested first, so the swing matters only to the user's batter; the
    // pitcher's scenes depend on the outs instead.
    if (attack->isMyTeam()) {
        const bool swung = info.swingType() != batter_swing::none;
        Direct(*gm, swung ? (left ? D::StrikeOut_L : D::StrikeOut_R)
                          : (left ? D::Looking_StrikeOut_L : D::Looking_StrikeOut_R));
        if (gm->gameCamera && gm->gameCamera->isActiveCatcherArm()) {
            const bool nobodyOn = AIFunc::GetRunnerCount(Zelt::Mechanism::RunnerCountType::alive) == 0;
            // The random draw is made only with no runner alive, since the and stops at nobodyOn.
            // If it fails, or with a runner on, the detail follows the batter's side: 102 for
            // left, 100 for right.
            catchEnd(nobodyOn && MatchUtility::CheckRandomPer100(50.0f) ? 101 : (left ? 102 : 100));
        }
    } else if (defense->isMyTeam()) {
        // The count is expected to include this strikeout already, as OnThrowEnd adds it: 1 or 2
        // plays the pitcher's scene and 3 the change of sides, which leaves the catcher's
        // parameters untouched.
        if (info.outCount < 3) {
            Direct(*gm, left ? D::StrikeOut_Pitcher_L : D::StrikeOut_Pitcher_R);
            catchEnd(left ? 102 : 100);
        } else {
            // A pitcher without a player record gets the right-armed scene.
            const bool leftArm = thrower->playerBase && thrower->playerBase->IsLeftThrowHand(true);
            Direct(*gm, leftArm ? D::StrikeOut_Change_L : D::StrikeOut_Change_R);
        }
    }
    // The pitcher's own reaction is chosen only while the half goes on, and it applies between two
    // computer sides as well, since it stands outside the branches above.
    if (info.outCount <= 2) {
        const bool pitcherIsHome = defense == gm->homeTeam.get();
        const INNING_END_EMOTION_TYPE emotion = MatchUtility::GetInningEndEmotionType(
            info.homeScore(), info.awayScore(), info.inningScore(), pitcherIsHome, info.inning());
        int type = 0;
        int detail = 0;
        MatchUtility::GetPSOMotionType(emotion, info.homeScore(), info.awayScore(), pitcherIsHome, type,
                                       detail);
        // A type still at 0 means that no motion was chosen for this score and inning, so no event
        // is sent.
        if (type != 0)
            if (Zelt::Mechanism::EventManager* events = Sim::EVENT_MANAGER())
                events->OnSituation_Defense(P::ePP_P, type, detail, true);
    }
    GameSetting::PlayVibrate();
}

void ActState::OnDirectionContendBase1() {
    if (const GameManager* gm = Manager()) Direct(*gm, IngameDirectionType::Contend_base1);
}

void ActState::OnDirectionContendHome(E_PLAYER_POSITION playerRole) {
    if (const GameManager* gm = Manager()) Direct(*gm, IngameDirectionType::Contend_home, playerRole);
}

}  // namespace Match
