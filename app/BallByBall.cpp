/*
 * Gathers per-side pitch and batted-ball figures from a running match. Observe polls the game
 * state and acts when it changes, while the delegate set by Attach pushes each turn result into
 * OnTurnResult. Both paths share the per-pitch flags, which a new Throw resets. A fair ball is
 * held as pending from the moment it is noted until its turn ends, when the play log supplies its
 * result. Attach must come first, because the other calls use gameMgr unchecked, and Fill last,
 * because it moves the data out.
 */
#include "app/BallByBall.h"

#include <algorithm>
#include <any>
#include <utility>

#include "foundation/EnumName.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerManager.h"
#include "match/characters/Team.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/fielders/DHitCatchManager.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameSituation.h"
#include "match/flow/GameUtil.h"
#include "match/sim/core/Instance.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/GameInfo.h"
#include "match/situation/InningType.h"
#include "match/situation/TurnResult.h"

namespace {

const char* FielderName(E_PLAYER_POSITION role) {
    // The role's number is the index: 8 gives "CF", while 0 or 10 gives an empty string.
    static constexpr const char* names[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    const int n = static_cast<int>(role);
    return n >= 1 && n <= 9 ? names[n] : "";
}

E_PLAYER_POSITION ChosenFielder() {
    const Zelt::Mechanism::DefenseManager* defense = Zelt::Mechanism::Instance::DEFENSE_MANAGER();
    const Zelt::Mechanism::DHitCatchManager* hitCatch = defense ? defense->HIT_CATCH_MANAGER() : nullptr;
    return hitCatch ? hitCatch->CatchPlayerRole() : E_PLAYER_POSITION::ePP_NONE;
}

// The third strike and ball four count as the plain strike and ball they were thrown as. Null
// means that the result adds nothing to the pitch counts through this path, as with PassedBall.
const char* PitchResultOf(TurnResult result) {
    switch (result) {
        case TurnResult::Strike:
        case TurnResult::StrikeOut:
            return "strike";
        case TurnResult::Ball:
        case TurnResult::BaseOnBalls:
            return "ball";
        case TurnResult::Foul:
            return "foul";
        case TurnResult::HitByPitch:
            return "hitByPitch";
        default:
            return nullptr;
    }
}

using P = E_PLAYER_POSITION;

constexpr P kRunnerOn[] = {P::ePP_RUNNER_1B, P::ePP_RUNNER_2B, P::ePP_RUNNER_3B};

const Zelt::Mechanism::RunnerAI* RunnerOn(const GameManager& gm, P role) {
    const Zelt::Mechanism::RunnerAI* runner = Zelt::Mechanism::Instance::GetRunner(role);
    // A runner counts only when the simulation has him, the player manager has a player in that
    // role and he is not out.
    const bool onBase = runner && gm.playerMgr && gm.playerMgr->GetRunner(role) && !runner->isOut;
    return onBase ? runner : nullptr;
}

}  // namespace

void BallByBall::Attach(GameManager& gm) {
    gameMgr = &gm;
    gm.gameInterface->uiDelegaters.AttachDelegate(
        "OnTurnResult", this, [this](const Match::UIDelegaters::Args& args) { OnTurnResult(args); });
}

Match::MatchReport::Side& BallByBall::batting() {
    return gameMgr->gameInfo->inningType() == InningType::Top ? away : home;
}

void BallByBall::Observe() {
    const GameStateType state = gameMgr->GetGameState();
    // Everything below runs once per change of state, not once per frame, and that includes the
    // fair ball check at the end.
    if (state == lastState) return;
    lastState = state;
    if (state == GameStateType::BatterAdmission) {
        // Must run before paAway is overwritten, since the finished appearance belongs to the side
        // that paAway still names. Fill closes the last one, which no further admission follows.
        EndPlateAppearance();
        paAway = gameMgr->gameInfo->inningType() == InningType::Top;
    } else if (state == GameStateType::Throw) {
        ++paPitches;
        pitchCounted = false;
        ballNoted = false;
    } else if (state == GameStateType::TurnEnd) {
        FinishBall();
    }
    if (!ballNoted && Match::MatchReport::PlayingFairBall(*gameMgr)) NoteFairBall();
}

void BallByBall::OnTurnResult(const Match::UIDelegaters::Args& args) {
    if (args.empty()) return;
    const TurnResult result = std::any_cast<TurnResult>(args[0]);
    // A foul fly caught is an out on a fouled pitch.
    if (result == TurnResult::Out && gameMgr->gameInfo->isHit() && gameMgr->gameInfo->isFoul()) Count("foul");
    const Match::GameInfo& info = *gameMgr->gameInfo;
    // This local hides the member of the same name. It says that the away side is batting, so even
    // passed balls and wild pitches are booked under the batting side.
    const bool away = info.inningType() == InningType::Top;
    const bool strike = result == TurnResult::Strike || result == TurnResult::StrikeOut;
    // Count stands before the swing test so that a result reported twice for one pitch adds no
    // second swinging strike. A swinging third strike adds one "strike" and one "swingingStrikes";
    // a called one adds only the "strike" here.
    if (const char* kind = PitchResultOf(result); kind && Count(kind) && strike && info.isSwing)
        Measure(away, "swingingStrikes");
    if (result == TurnResult::StrikeOut && !info.isSwing) Measure(away, "strikeoutsLooking");
    // The catcher should have held a pitch over the plate; one in the dirt is the pitcher's.
    if (result == TurnResult::PassedBall)
        Measure(away, GameUtil::IsStrike(info.wildPitchInfo.pos) ? "passedBalls" : "wildPitches");
}

// The flag starts out true, so a result that arrives before the first Throw is not counted.
bool BallByBall::Count(const char* result) {
    if (pitchCounted) return false;
    pitchCounted = true;
    ++batting().pitchResults[result];
    return true;
}

void BallByBall::Measure(bool away, const char* kind) { ++(away ? this->away : home).measures[kind]; }

void BallByBall::EndPlateAppearance() {
    Match::MatchReport::Side& side = paAway ? away : home;
    // Appearances of 5, 7 and 4 pitches leave 7.
    side.longestPA = std::max(side.longestPA, paPitches);
    paPitches = 0;
}

void BallByBall::NoteFairBall() {
    // Set before the launch is looked up: a ball without launch data still counts as "inPlay" but
    // is not tried again before the next Throw.
    ballNoted = true;
    Count("inPlay");
    std::optional<Match::MatchReport::BallInPlay> ball = Match::MatchReport::LaunchedBall(*gameMgr);
    if (!ball) return;
    // Closes a ball that is still pending, which the assignment below would otherwise discard.
    FinishBall();
    ball->fielder = FielderName(ChosenFielder());
    const Match::Player* batter = gameMgr->attackTeam()->curBatter();
    // The batter, the outs and the bases are copied now because the play can change them before
    // FinishBall reads them. The log size marks where this play begins: with 12 entries logged,
    // the search starts at index 12.
    pending = Pending{std::move(*ball), gameMgr->gameInfo->inningType() == InningType::Top,
                      batter ? batter->playerTID() : 0, gameMgr->gameSituation->count(),
                      gameMgr->gameInfo->outCount};
    for (int base = 0; base < 3; ++base)
        pending->onBase[base] = RunnerOn(*gameMgr, kRunnerOn[base]) != nullptr;
}

void BallByBall::FinishBall() {
    if (!pending) return;
    const Match::GameSituation& log = *gameMgr->gameSituation;
    // Takes the batter's first entry since the ball left the bat, passing over other players'
    // entries and steals. The enumerator's name becomes the result, such as "HIT_2B", and
    // MeasureRunners compares against that spelling. Without a matching entry the result stays as
    // it was.
    for (int i = pending->firstEntry; i < log.count(); ++i) {
        const Match::GameSituationInfo& entry = *log.Item(i);
        if (entry.playerTID != pending->batterTID || entry.situation == Match::GameSituationType::SB ||
            entry.situation == Match::GameSituationType::CS)
            continue;
        pending->ball.result = std::string(EnumToName(entry.situation));
        break;
    }
    // Has to come before the push, which moves the ball and with it the result and fielder read
    // here.
    MeasureRunners(*pending);
    (pending->away ? away : home).ballsInPlay.push_back(std::move(pending->ball));
    // Makes a second call harmless: both TurnEnd and Fill call FinishBall.
    pending.reset();
}

void BallByBall::MeasureRunners(const Pending& ball) {
    using Zelt::Mechanism::Instance;
    const std::string& result = ball.ball.result;
    const bool single = result == "HIT", hit = single || result == "HIT_2B" || result == "HIT_3B";
    const bool outfield = ball.ball.fielder == "LF" || ball.ball.fielder == "CF" || ball.ball.fielder == "RF";
    // Books the chance itself, then its outcome under a suffixed name. A runner on second who
    // scores on a two-out single adds one to "secondOnTwoOutSingle" and one to
    // "secondOnTwoOutSingleScored"; if he merely stops at third, only the first grows.
    const auto chance = [&](int base, const std::string& kind) {
        Measure(ball.away, kind.c_str());
        const Zelt::Mechanism::RunnerAI* runner = Instance::GetRunner(kRunnerOn[base]);
        if (runner && runner->isScore) Measure(ball.away, (kind + "Scored").c_str());
        if (runner && runner->isOut) Measure(ball.away, (kind + "Out").c_str());
    };
    if (single && ball.outs == 2 && ball.onBase[1]) chance(1, "secondOnTwoOutSingle");
    if (result == "HIT_2B" && ball.onBase[0]) chance(0, "firstOnDouble");
    if ((result == "AO" || result == "SF") && outfield && ball.outs < 2 && ball.onBase[2])
        chance(2, "thirdOnOutfieldFly");
    // From here on only hits played by an outfielder matter. The batter is checked as well as the
    // runners who were on base at contact.
    if (!hit || !outfield) return;
    const auto thrownOut = [&](const Zelt::Mechanism::RunnerAI* runner) {
        if (!runner || !runner->isOut) return;
        Measure(ball.away, "outOnOutfieldHit");
        if (runner->targetBase == Zelt::Mechanism::MBaseType::BaseH)
            Measure(ball.away, "outAtHomeOnOutfieldHit");
    };
    thrownOut(Instance::GetRunner(P::ePP_BATTER));
    for (int base = 0; base < 3; ++base)
        if (ball.onBase[base]) thrownOut(Instance::GetRunner(kRunnerOn[base]));
}

void BallByBall::Fill(Match::MatchReport& report) {
    // Both calls must precede the moves, or the last ball and the last plate appearance would be
    // missing from the report.
    FinishBall();
    EndPlateAppearance();
    for (auto [from, to] : {std::pair{&away, &report.away}, std::pair{&home, &report.home}}) {
        // The containers are moved out, so Fill is meant to be called once, at the end.
        to->ballsInPlay = std::move(from->ballsInPlay);
        to->pitchResults = std::move(from->pitchResults);
        to->longestPA = from->longestPA;
        to->measures = std::move(from->measures);
    }
}
