/*
 * Carries the player's input into the match and the match's news out to the UI. News goes through
 * uiDelegaters, which finds its listeners by event name. Input is checked against the game state:
 * a pitch is chosen in Ready2Hit, its release moves the match to ThrowWait, and a swing counts as
 * a real one only in Throw. In net play, the pitch, swing and preparation handlers also send what
 * was decided here to the other client. Pauses and substitutions by the user are left to matches
 * that are not network games.
 */
#include "match/flow/GameInterface.h"

#include <array>

#include "engine/Time.h"
#include "foundation/GameSetting.h"
#include "foundation/g_AppManager.h"
#include "match/ball/BallManager.h"
#include "match/ball/BallPhysics.h"
#include "match/ball/BallUtility.h"
#include "match/characters/Player.h"
#include "match/characters/Team.h"
#include "match/flow/ActState.h"
#include "match/flow/AppIEnumerator.h"
#include "match/flow/GameAct.h"
#include "match/flow/GameData.h"
#include "match/flow/GameManager.h"
#include "match/flow/MatchProtocol.h"
#include "match/presentation/CatcherLeadData.h"
#include "match/presentation/GameSound.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Utility.h"
#include "match/sim/offence/AIFunc.h"
#include "match/situation/GameInfo.h"
#include "match/situation/InfoContainer.h"
#include "match/skill/SkillInfo.h"
#include "match/skill/SkillManager.h"
#include "tables/GameGlobal.h"

namespace Match {

namespace Sim = Zelt::Mechanism;
using GS = GameStateType;

// These accessors turn a missing game manager into null, so a caller can test the part it needs
// without testing gameMgr first.
GameInfo* GameInterface::gameInfo() const { return gameMgr ? gameMgr->gameInfo.get() : nullptr; }
GameAct* GameInterface::gameAct() const { return gameMgr ? gameMgr->gameAct.get() : nullptr; }
BallManager* GameInterface::ballMgr() const { return gameMgr ? gameMgr->ballMgr : nullptr; }
PlayerManager* GameInterface::playerMgr() const { return gameMgr ? gameMgr->playerMgr.get() : nullptr; }
Team* GameInterface::defenseTeam() const { return gameMgr ? gameMgr->defenseTeam() : nullptr; }
Team* GameInterface::attackTeam() const { return gameMgr ? gameMgr->attackTeam() : nullptr; }

// Tells OnSwing whether to work out the swing itself or to play one whose outcome already stands
// in the game info. False without an attacking team.
bool GameInterface::AttackJudgedHere() const {
    const Team* attack = attackTeam();
    return attack && (attack->isControl() || attack->isAI());
}

void GameInterface::OnTurnResult(TurnResult result, Player* player) {
    // Stored before the listeners run, so one that reads the game info already finds the new
    // result.
    if (GameInfo* info = gameInfo()) info->turnResult = result;
    uiDelegaters.ExeDelegate("OnTurnResult", {result, player});
}

void GameInterface::OnRefreshScoreBoard() { uiDelegaters.ExeDelegate("OnRefreshScoreBoard"); }

void GameInterface::OnGameEnd(GameMode mode, GameSubMode subMode, PlayModuleType type) {
    uiDelegaters.ExeDelegate("OnGameEnd", {mode, subMode, type});
}

void GameInterface::OnGameExit() { uiDelegaters.ExeDelegate("OnGameExit"); }
void GameInterface::OnGamePause() { uiDelegaters.ExeDelegate("OnGamePause"); }
void GameInterface::OnRefreshStamina() { uiDelegaters.ExeDelegate("OnRefreshStamina"); }
// The event name differs from the method name here, as it does for OnAdjustOptionUI,
// OnShieldEffect, OnBurningEffect and OnHRResult. Listeners are found by the string, so renaming a
// method must not change it.
void GameInterface::OnRefreshBatterPredict() { uiDelegaters.ExeDelegate("OnBatterPitchPredict"); }
void GameInterface::OnRefreshBatterSwingResult() { uiDelegaters.ExeDelegate("OnRefreshBatterSwingResult"); }
void GameInterface::OnRefreshFormShift() { uiDelegaters.ExeDelegate("OnRefreshFormShift"); }
void GameInterface::OnAdjustOptionUI() { uiDelegaters.ExeDelegate("OnAdjustOption"); }

void GameInterface::OnSkillEffectUI(const SkillInfo& info) {
    // The copy of the record is for the listeners alone: with none, none is made.
    if (uiDelegaters.Count("OnSkillEffectUI") == 0) return;
    uiDelegaters.ExeDelegate("OnSkillEffectUI", {info});
}

void GameInterface::OnSkillCutSceneUI(const SkillInfo& info) {
    uiDelegaters.ExeDelegate("OnSkillCutSceneUI", {info});
}

void GameInterface::OnPlayerChange(const std::vector<ChangeData>& list) {
    uiDelegaters.ExeDelegate("OnPlayerChange", {list});
}

void GameInterface::OnShowPitchError(Player* player, bool bPitcher, CarelessPitchType pitchType) {
    // The listener gets the pitch type second and the side last, as 0 for the pitcher and 1
    // otherwise, unlike this method's own parameter order.
    uiDelegaters.ExeDelegate("OnShowPitchError", {player, pitchType, bPitcher ? 0 : 1});
}

void GameInterface::OnShowEmoticon(int ID, bool bAttackTeam) {
    uiDelegaters.ExeDelegate("OnShowEmoticon", {ID, bAttackTeam});
}
void GameInterface::OnChangeSimulation() { uiDelegaters.ExeDelegate("OnChangeSimulation"); }
void GameInterface::OnResizeStrikeZone() { uiDelegaters.ExeDelegate("OnResizeStrikeZone"); }
void GameInterface::OnShieldEffect() { uiDelegaters.ExeDelegate("OnShield"); }
void GameInterface::OnSpecialBall(int ballID) { uiDelegaters.ExeDelegate("OnSpecialBall", {ballID}); }
void GameInterface::OnStartTime(int time) { uiDelegaters.ExeDelegate("OnStartTime", {time}); }
void GameInterface::OnBullsEye(bool isL, bool isC, bool isR) {
    uiDelegaters.ExeDelegate("OnBullsEye", {isL, isC, isR});
}
void GameInterface::OnBurningEffect() { uiDelegaters.ExeDelegate("OnBurningStart"); }
void GameInterface::OnStadiumHR(bool isL, bool isC, bool isR) {
    uiDelegaters.ExeDelegate("OnStadiumHR", {isL, isC, isR});
}
void GameInterface::OnHRResult(HRGameResult hrGameResult, int value, int subValue, int ratio) {
    uiDelegaters.ExeDelegate("OnHRHitResult", {hrGameResult, value, subValue, ratio});
}

void GameInterface::OnPitchStart() {
    if (GameInfo* info = gameInfo()) info->isPitchStart = true;
}

void GameInterface::OnPitch(engine::Vector2 indicatorPos, int pitchTID, PitchRelease releaseType, float,
                            float) {
    // Outside Ready2Hit the choice is ignored, so a late tap cannot alter a pitch already on its
    // way. The two trailing floats are not used.
    if (!gameMgr || gameMgr->GetGameState() != GS::Ready2Hit) return;
    gameAct()->pitching.SelectPitch(pitchTID, indicatorPos, releaseType);
}

void GameInterface::OnCatcherLead(const CatcherLeadTerms& terms) {
    Team* defense = defenseTeam();
    Player* catcher = defense ? defense->catcher() : nullptr;
    Player* pitcher = defense ? defense->pitcher() : nullptr;
    Player* batter = attackTeam() ? attackTeam()->curBatter() : nullptr;
    if (!catcher || !pitcher || !batter) return;
    // The old predictions go first, or the new slots would be added behind them.
    gameInfo()->pitchingPredictionList().Reset();
    std::shared_ptr<CatcherLeadData>& kept = GameGlobal::Inst().catcherLeadData;
    // A lead held nowhere else is made again in place, its lists keeping their room: SetData sets
    // every member, as a new lead's constructor does.
    if (kept && kept.use_count() == 1)
        kept->SetData(catcher, pitcher, batter, terms);
    else
        kept = std::make_shared<CatcherLeadData>(catcher, pitcher, batter, terms);
    // This second reference keeps the lead alive during the loop even if the shared one is
    // replaced or reset meanwhile.
    const std::shared_ptr<CatcherLeadData> lead = kept;
    for (const CatcherLeadSlotData& slot : lead->slots) gameAct()->pitching.AddPitchingPrediction(slot);
}

void GameInterface::OnCatcherLead() { OnCatcherLead(CatcherLeadTerms{}); }

void GameInterface::OnRerollCatcherLead() {
    std::shared_ptr<CatcherLeadData>& lead = GameGlobal::Inst().catcherLeadData;
    if (!lead) return;
    const std::vector<CatcherLeadSlotData>& slots = lead->Refresh();
    // An empty refresh leaves the present predictions standing.
    if (!slots.empty()) {
        gameInfo()->pitchingPredictionList().Reset();
        for (const CatcherLeadSlotData& slot : slots) gameAct()->pitching.AddPitchingPrediction(slot);
    }
    // Released only after the loop has read the slots. With the lead gone, another reroll does
    // nothing until OnCatcherLead stores a new one, so each lead can be rerolled once.
    lead.reset();
}

void GameInterface::OnPitchRelease() {
    if (!gameMgr) return;
    // The pitch is settled before the state changes, so the message and the throw that follows
    // rest on the same decision.
    const PitchInfo& pitch = gameAct()->pitching.OnPitchInfo();
    // In net play the other client throws the pitch this one decided.
    if (gameMgr->matchProtocol) gameMgr->matchProtocol->OnSend_N_MATCH_PITCH_INFO(pitch);
    gameMgr->SetGameState(GS::ThrowWait, true);
}

void GameInterface::OnBatterPredictPitch(int direction) {
    // Areas 0 to 3 are kept; anything else, such as -1 or 4, becomes Max.
    const PitchDirectionType area = direction >= 0 && direction <= 3
                                        ? static_cast<PitchDirectionType>(direction)
                                        : PitchDirectionType::Max;
    if (GameInfo* info = gameInfo()) info->battingInfo.SetPredictPitchDirection(area);
    OnRefreshBatterPredict();
}

void GameInterface::OnSwing(engine::Vector2 indicatorPos, bool force) {
    if (!gameMgr || gameMgr->GetGameState() != GS::Throw) return;
    // Set before the swing is worked out, so that this swing uses the new position and not the
    // previous one.
    gameAct()->batting.SetHitIndicatorPos(indicatorPos);
    OnSwing(force);
}

// Plays one swing from decision to events. A swing judged here is first computed by the batting
// act, which fills in the hit info; one judged elsewhere arrives with that info set. From there
// both take the same path: a hit launches the ball and alerts the defence, and the batter's event
// follows in either case.
void GameInterface::OnSwing(bool force) {
    GameInfo* info = gameInfo();
    BallManager* ball = ballMgr();
    if (!info || !ball) return;
    const bool judgedHere = AttackJudgedHere();
    // A pitch that went by may still be in flight out of sight; a swing decided here at it is over
    // either way. The other's batted ball is played even when its swing came after the pitch here
    // had passed the plate and was put away: the fielding starts from it.
    const bool pitchGone = ball->ballType() != BallType::PitchBall || ball->IsPitchOver();
    // Once the pitch is gone, a swing judged here is dropped, and so is the other client's miss;
    // only the other client's hit goes on.
    if (pitchGone && (judgedHere || !info->isHit())) return;
    // A pitch ruled Balls cannot be swung at, even with force. Otherwise force lets a swing
    // through although one was already made at this pitch.
    if (info->hitResult() == HitResult::Balls || (!force && info->isSwing)) return;
    if (judgedHere) {
        ActState::SetErrorChance();
        // Must precede the isHit test below, which reads the outcome decided here.
        gameAct()->batting.OnSwing(ball->pitchTiming(), *ball);
    }
    Sim::EventManager* events = Sim::Instance::EVENT_MANAGER();
    if (info->isHit()) {
        const HitInfo hit = info->hitInfo();
        ball->MakeHitBall(hit.hitPos, hit.LHValue, hit.LRValue, hit.hitForce, hit.hitSlice, hit.sliceAngle,
                          hit.slicePoint);
        // Fetched after MakeHitBall, so that the foul check, the distance and the result are taken
        // from the batted ball. Without physics the ball counts as fair, and distance and result
        // stay as they were.
        BallPhysics* physics = ball->ballPhysics();
        info->SetFoul(physics && Zelt::BallUtility::CheckFoulBall(physics, -1));
        if (physics) info->SetHitDistance(physics->GetImpactPosition(0).magnitude());
        // Comes after the foul flag and the distance, because info is handed over with both
        // already in it.
        if (physics) info->SetHitResult(Pitching::CalcHitResult(*info, *physics));
        if (events) events->OnEvent_Defense(Sim::DEFENSE_EVENT_TYPE::Hit, -1);
        ball->ResetPhysics();
    }
    if (judgedHere) gameAct()->batting.OnSwingMotion();
    // Sent for a miss as well as a hit, since the batter swings in both cases.
    if (events) events->OnEvent_Offense(Sim::OFFENSE_EVENT_TYPE::BatterHit, -1);
    // In net play the other client replays the swing this one decided.
    if (judgedHere && gameMgr->matchProtocol) gameMgr->matchProtocol->OnSend_N_MATCH_SWING();
}

// Handles the swing button: the area and the gauge are turned into a batting result, then OnSwing
// plays it. The direction is stored before the state is tested because a free swing sends it to
// the other client too.
void GameInterface::OnPlaySwing(int area) {
    GameInfo* info = gameInfo();
    if (!gameMgr || !info) return;
    info->battingInfo.SetSwingDirection(area >= 0 && area <= 3 ? static_cast<PitchDirectionType>(area)
                                                               : PitchDirectionType::Max);
    // With no pitch in the air the batter only swings for show, and the gauge is not read.
    if (gameMgr->GetGameState() != GS::Throw) {
        OnPlayFreeSwing();
        return;
    }
    const BattingGaugeInfo& gauge = info->battingGaugeInfo();
    // Result and pull are both taken from the same gauge value, and both must be stored before
    // OnSwing judges the swing.
    info->battingInfo.SetBattingResult(gauge.GetBattingResult(gauge.gaugeVal));
    info->battingInfo.SetIsPull(gauge.IsPull(gauge.gaugeVal));
    if (gameMgr->skillMgr) gameMgr->skillMgr->OnEffectSkill(GS::HitDirecting);
    OnRefreshBatterSwingResult();
    // Without force, pressing again during the same pitch has no effect.
    OnSwing(false);
}

void GameInterface::OnPlayFreeSwing() {
    // Two functions share this name: the member starts the motion and sends the events at once,
    // while the one in AppIEnumerator runs on as a coroutine.
    OnFreeSwing();
    g_AppManager::root()->OnStartCoroutine(AppIEnumerator::OnFreeSwing());
}

// Swings without touching the ball or the hit result. The simulation gets the same BatterHit event
// as for a real swing, and the shared swing type is set to none.
void GameInterface::OnFreeSwing() {
    if (GameAct* act = gameAct()) act->batting.OnFreeSwingMotion();
    if (gameMgr && gameMgr->matchProtocol)
        if (const GameInfo* info = gameInfo())
            gameMgr->matchProtocol->OnSend_N_MATCH_PREPARE_SWING(
                static_cast<std::uint8_t>(info->battingInfo.enum_swingDirection));
    if (Sim::EventManager* events = Sim::Instance::EVENT_MANAGER())
        events->OnEvent_Offense(Sim::OFFENSE_EVENT_TYPE::BatterHit, -1);
    if (Sim::InfoContainer* shared = Sim::Instance::INFO_CONTAINER())
        shared->SetSwingType(batter_swing::none);
}

void GameInterface::OnPredictPitchInfo(int type) {
    if (gameMgr && gameMgr->matchProtocol)
        gameMgr->matchProtocol->OnSend_N_MATCH_PREPARE_PITCH(static_cast<std::uint8_t>(type));
}

void GameInterface::OnFreeSwingEnd() {
    // Only the side that judges the attack here puts its batter back to waiting.
    if (!AttackJudgedHere()) return;
    if (Sim::EventManager* events = Sim::Instance::EVENT_MANAGER())
        events->OnEvent_Offense(Sim::OFFENSE_EVENT_TYPE::BatterWait, -1);
}

void GameInterface::OnRun(BaseType baseType, bool isAdvance) {
    const GameInfo* info = gameInfo();
    // Runners take no orders once the turn has ended or the simulation is ready to end it.
    if (!gameMgr || !info || gameMgr->GetGameState() == GS::TurnEnd || Sim::Utility::IsEnableTurnEnd())
        return;
    const HitResult result = info->hitResult();
    // On these two results the rules of baseball fix how far the runners go, so there is nothing
    // to steer.
    if (result == HitResult::GroundDouble || result == HitResult::Homerun) return;
    Sim::AIFunc::IsEnableRunManual(static_cast<Sim::MBaseType>(baseType), isAdvance);
}

void GameInterface::OnRunAll(bool isAdvance) {
    // Each base passes through the checks in OnRun again, so an order that ends the play also
    // stops the ones after it.
    for (BaseType base : {BaseType::Base_H, BaseType::Base_3, BaseType::Base_2, BaseType::Base_1})
        OnRun(base, isAdvance);
}

void GameInterface::OnThrow(BaseType baseType) {
    const int param = static_cast<int>(baseType);
    // The value goes into the event as a plain number, so 0 or 6 is stopped here.
    if (param < 1 || param > 5) return;
    if (Sim::EventManager* events = Sim::Instance::EVENT_MANAGER())
        events->OnEvent_Defense(Sim::DEFENSE_EVENT_TYPE::DefenseBase, param);
}

void GameInterface::OnStealThrow() {
    const GameInfo* info = gameInfo();
    if (!info) return;
    // The steal closest to scoring is answered first: with runners going from first and second
    // together, the throw goes to third.
    if (info->steal3BtoHB())
        OnThrow(BaseType::Base_H);
    else if (info->steal2Bto3B())
        OnThrow(BaseType::Base_3);
    else if (info->steal1Bto2B())
        OnThrow(BaseType::Base_2);
}

void GameInterface::OnIBBThrow() {
    GameInfo* info = gameInfo();
    if (!info || !gameMgr) return;
    Player* pitcher = defenseTeam() ? defenseTeam()->pitcher() : nullptr;
    // Fills the count up to three balls, charging the pitcher one pitch for each. From a count of
    // 1 the loop runs twice and adds two pitches; from 3 it does not run. The last ball is not
    // counted here but set as the result below. The loop ends only because IncBallCount raises
    // ballCount.
    while (info->ballCount < 3) {
        if (pitcher) pitcher->IncPitchCount(1, info->pitchTID());
        info->IncBallCount();
    }
    info->SetHitResult(HitResult::Balls);
    gameMgr->SetGameState(GS::ThrowWait, true);
}

void GameInterface::OnSteal(E_PLAYER_POSITION runnerType, bool isActive) {
    if (GameAct* act = gameAct()) act->steal.SetStealRunner(runnerType, isActive);
}

void GameInterface::OnPause(bool bPause) {
    GameInfo* info = gameInfo();
    // A network game cannot be paused from one side, so the request is ignored there.
    if (!info || !gameMgr || gameMgr->isNetworkGame()) return;
    info->pause = bPause;
    if (bPause) {
        if (gameMgr->gameSound) gameMgr->gameSound->Pause();
        Sim::Instance::Pause();
    } else {
        // Takes the speed from GameGlobal and not a fixed 1, so a match played at another speed
        // resumes at that speed.
        engine::Time::SetTimeScale(GameGlobal::timeScale());
        if (gameMgr->gameSound) gameMgr->gameSound->UnPause();
        Sim::Instance::UnPause();
    }
}

// Opens a substitution: the match is marked as paused by this user, halted and put in the Pause
// state. It ends through OnChangePlayerComplete or OnChangePlayerCancel, and both clear the mark.
void GameInterface::OnChangePlayer() {
    if (GameInfo* info = gameInfo()) info->isMyPause = true;
    OnPause(true);
    if (gameMgr) gameMgr->SetGameState(GS::Pause, true);
}

void GameInterface::OnChangePlayerComplete(const std::vector<ChangeData>& datas) {
    GameInfo* info = gameInfo();
    if (!info || !gameMgr || gameMgr->isNetworkGame()) return;
    info->isMyPause = false;
    Team* attack = attackTeam();
    // The user's side is the attack if that is their team, and otherwise the defence.
    Team* mine = attack && attack->isMyTeam() ? attack : defenseTeam();
    // Collected before the substitution, so the list names the runners as they stood before anyone
    // was replaced.
    const std::array<int, 3> runners = Change::RunnerIDs();
    gameAct()->change.ChangePlayer(mine, datas, {runners.begin(), runners.end()});
    // The lineup is changed while the match still stands still; only then does time run on and the
    // state move to ChangePlayer.
    OnPause(false);
    gameMgr->SetGameState(GS::ChangePlayer, true);
}

void GameInterface::OnChangePlayerCancel() {
    if (!gameMgr || gameMgr->isNetworkGame()) return;
    OnPause(false);
    if (GameInfo* info = gameInfo()) info->isMyPause = false;
    // Back to the state in which OnPitch accepts a choice, with the lineup untouched.
    gameMgr->SetGameState(GS::Ready2Hit, false);
}

void GameInterface::OnAdjustOption() {
    OnAdjustOptionUI();
    // The options may affect the catcher's lead, so it is made again, but only while the pitch is
    // still open.
    if (gameMgr && gameMgr->GetGameState() == GS::Ready2Hit) gameAct()->pitching.CatcherLead();
}

void GameInterface::OnSwitchDefenseFormation(int formTID) {
    GameAct* act = gameAct();
    if (!act) return;
    // The formation has to be set before OnDefenseFormation puts it into effect.
    act->shift.SetShiftFormationTID(formTID);
    act->shift.OnDefenseFormation();
    // gameMgr needs no test of its own, because gameAct gives null without it.
    if (!gameMgr->isNetworkGame()) OnRefreshFormShift();
}

void GameInterface::OnAutoContact() {
    GameSetting::UpdateSetting(SettingType::PlayOptionAutoTracking, false, true);
}

void GameInterface::OnCancleModuleChange() {
    // Naming the running module as the next one replaces whatever change was requested before.
    if (gameMgr && gameMgr->gameModule) gameMgr->gameModule->SetNextModule(gameMgr->curModuleType());
}

}  // namespace Match
