#include "app/BallByBall.h"

#include <algorithm>
#include <any>
#include <utility>

#include "match/characters/Player.h"
#include "match/characters/Team.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/fielders/DHitCatchManager.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameSituation.h"
#include "match/sim/core/Instance.h"
#include "match/situation/GameInfo.h"
#include "match/situation/InningType.h"
#include "match/situation/TurnResult.h"

namespace {

const char* FielderName(E_PLAYER_POSITION role) {
    static constexpr const char* names[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    const int n = static_cast<int>(role);
    return n >= 1 && n <= 9 ? names[n] : "";
}

E_PLAYER_POSITION ChosenFielder() {
    const Zelt::Mechanism::DefenseManager* defense = Zelt::Mechanism::Instance::DEFENSE_MANAGER();
    const Zelt::Mechanism::DHitCatchManager* hitCatch = defense ? defense->HIT_CATCH_MANAGER() : nullptr;
    return hitCatch ? hitCatch->CatchPlayerRole() : E_PLAYER_POSITION::ePP_NONE;
}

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
    if (state == lastState) return;
    lastState = state;
    if (state == GameStateType::BatterAdmission) {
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
    if (const char* kind = PitchResultOf(result)) Count(kind);
}

void BallByBall::Count(const char* result) {
    if (pitchCounted) return;
    pitchCounted = true;
    ++batting().pitchResults[result];
}

void BallByBall::EndPlateAppearance() {
    Match::MatchReport::Side& side = paAway ? away : home;
    side.longestPA = std::max(side.longestPA, paPitches);
    paPitches = 0;
}

void BallByBall::NoteFairBall() {
    ballNoted = true;
    Count("inPlay");
    std::optional<Match::MatchReport::BallInPlay> ball = Match::MatchReport::LaunchedBall(*gameMgr);
    if (!ball) return;
    FinishBall();
    ball->fielder = FielderName(ChosenFielder());
    const Match::Player* batter = gameMgr->attackTeam()->curBatter();
    pending = Pending{std::move(*ball), gameMgr->gameInfo->inningType() == InningType::Top,
                      batter ? batter->playerTID() : 0, gameMgr->gameSituation->count()};
}

void BallByBall::FinishBall() {
    if (!pending) return;
    const Match::GameSituation& log = *gameMgr->gameSituation;
    for (int i = pending->firstEntry; i < log.count(); ++i) {
        const Match::GameSituationInfo& entry = *log.Item(i);
        if (entry.playerTID != pending->batterTID || entry.situation == Match::GameSituationType::SB ||
            entry.situation == Match::GameSituationType::CS)
            continue;
        pending->ball.result = std::string(EnumToName(entry.situation));
        break;
    }
    (pending->away ? away : home).ballsInPlay.push_back(std::move(pending->ball));
    pending.reset();
}

void BallByBall::Fill(Match::MatchReport& report) {
    FinishBall();
    EndPlateAppearance();
    for (auto [from, to] : {std::pair{&away, &report.away}, std::pair{&home, &report.home}}) {
        to->ballsInPlay = std::move(from->ballsInPlay);
        to->pitchResults = std::move(from->pitchResults);
        to->longestPA = from->longestPA;
    }
}
