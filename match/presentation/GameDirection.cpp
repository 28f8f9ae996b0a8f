/*
 * Picks a scene's table rows, checks them against the match and turns them into camera shots and
 * events for the simulated players. A scene name goes through the string overload of
 * PlayDirection, which filters groups with GroupPasses, draws one and hands its rows to the row
 * overload; that one aims the camera and calls PlayDirectionMotion for each row. The scene length
 * and the pending follow-up name are kept in members, and Update reads both to chain the next
 * scene. The throw and hit directing slow the animators on entry and rely on their OnExit methods
 * to bring the speed back to 1.
 */
#include "match/presentation/GameDirection.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "foundation/EnumNames.h"
#include "foundation/ParseEnum.h"
#include "match/ball/BallManager.h"
#include "match/characters/IGameManager.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerManager.h"
#include "match/characters/Team.h"
#include "match/presentation/GameCamera.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/actors/E_CATCHER_SITUATION.h"
#include "match/sim/actors/E_DEFENDER_SITUATION.h"
#include "match/sim/actors/E_PITCHER_SITUATION.h"
#include "match/sim/actors/offense_event.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Utility.h"
#include "match/sim/offence/AIFunc.h"
#include "match/situation/GameInfo.h"
#include "match/situation/InningType.h"
#include "model/PlayerBase.h"
#include "tables/HitImpactCameraTBL.h"
#include "tables/IngameDirectionConditionTBL.h"

namespace {

using P = E_PLAYER_POSITION;
namespace Sim = Zelt::Mechanism;

// The seed of the directing's own draws: the match's, turned so no other source runs alike.
constexpr uint32_t kDirectionStream = 0xD1EC7100u;
// A camera target code, compared with a row's camTarget only; PlayerTID below has the same number
// but is a condition code from another column.
constexpr int kBall = 99;

// Table rows carry these as plain ints that are cast to this type, so the numbers must stay in
// step with the table.
enum class DirectionConditionType {
    Always = 0,
    AboveDistance = 1,
    BelowDistance = 2,
    AboveLR = 3,
    BelowLR = 4,
    StadiumTID = 5,
    PlayerTID = 99,
};

void Defense(Sim::DEFENSE_EVENT_TYPE type) {
    if (Sim::EventManager* events = Sim::Instance::EVENT_MANAGER()) events->OnEvent_Defense(type, -1);
}

void Offense(Sim::OFFENSE_EVENT_TYPE type) {
    if (Sim::EventManager* events = Sim::Instance::EVENT_MANAGER()) events->OnEvent_Offense(type, -1);
}

// Used for the pitcher, the catcher and the fielders; batter and runner motions go through
// AIFunc::SetSituation instead.
void SituationDefense(E_PLAYER_POSITION position, int situation, int variant) {
    if (Sim::EventManager* events = Sim::Instance::EVENT_MANAGER())
        events->OnSituation_Defense(position, situation, variant, true);
}

void SetSpeed(Match::Player* player, float speed) {
    if (player) player->SetAnimatorSpeed(speed);
}

// The member's name, under which the table files its scenes (empty for no member): made once
// rather than for every scene played.
const std::string& SceneName(IngameDirectionType type) {
    using Names = EnumNames<IngameDirectionType>;
    // One slot past the highest member value, worked out at compile time. Members valued 0, 1 and
    // 5 would give 6 slots, with 2 to 4 left as empty strings.
    static constexpr std::size_t count = [] {
        std::size_t past = 0;
        for (const auto& [member, name] : Names::entries)
            past = std::max(past, static_cast<std::size_t>(member) + 1);
        return past;
    }();
    // Filled on the first call and kept for good, so the references handed out stay valid. Where
    // two members share a value, the first name listed wins.
    static const auto names = [] {
        std::array<std::string, count> all;
        for (const auto& [member, name] : Names::entries)
            if (std::string& kept = all[static_cast<std::size_t>(member)]; kept.empty()) kept = name;
        return all;
    }();
    static const std::string none;
    const auto index = static_cast<std::size_t>(type);
    // A value past the last slot gets the empty name rather than an access outside the array.
    return index < count ? names[index] : none;
}

}  // namespace

GameDirection::GameDirection() : random_(engine::Random::seed() ^ kDirectionStream) { Initialize(); }

float GameDirection::PlayDirection(IngameDirectionType type, E_PLAYER_POSITION position) {
    return PlayDirection(SceneName(type), position);
}

// Every row of the group must pass, not just the first. A situationID of 0 or less asks for no
// situation; a positive one fails when there is no game manager to ask.
bool GameDirection::GroupPasses(const std::vector<IngameDirectionConditionData>& rows,
                                E_PLAYER_POSITION position, int scoreType, int scoreUnit) const {
    const IGameManager* gm = gameMgr();
    for (const IngameDirectionConditionData& row : rows) {
        if (row.situationID > 0 && !(gm && gm->IsEqualSituation(row.situationID, scoreType, scoreUnit)))
            return false;
        // Each condition is paired with the value at the same index, so the two columns need equal
        // lengths.
        for (size_t i = 0; i < row.condition.size(); ++i)
            if (!isDirectionCondition(row.condition[i], row.conditionValue[i], position)) return false;
    }
    return true;
}

float GameDirection::PlayDirection(const std::string& type, E_PLAYER_POSITION position) {
    // Cleared before any early return, so a scene that plays nothing leaves no follow-up of an
    // earlier one behind.
    nextDirectionType.clear();
    const IngameDirectionConditionTBL::Sequences* groups = IngameDirectionConditionTBL::GetData(type);
    if (!groups) return 0.0f;
    const Match::GameInfo* info = gameInfo();
    // Without match info the scene is judged as the top of an inning at 0 to 0, that is, as a tie.
    const bool top = !info || info->inningType() == InningType::Top;
    const int attack = info ? (top ? info->awayScore() : info->homeScore()) : 0;
    const int field = info ? (top ? info->homeScore() : info->awayScore()) : 0;
    const int scoreUnit = attack - field;
    // Seen from the batting side: 0 level, 1 ahead, 2 behind. In the bottom half with away 3 and
    // home 5, attack is 5, field 3, scoreUnit 2 and scoreType 1.
    const int scoreType = scoreUnit == 0 ? 0 : scoreUnit > 0 ? 1 : 2;

    const std::vector<IngameDirectionConditionData>* leadIn = nullptr;
    candidates_.clear();
    int total = 0;
    for (const auto& [link, rows] : *groups) {
        if (rows.empty() || !GroupPasses(rows, position, scoreType, scoreUnit)) continue;
        const int weight = rows.front().probability;
        if (weight <= 0) continue;
        // The lead-in stays out of the draw and adds nothing to the total. It still needs a
        // positive weight, and if several pass, the last one visited is kept.
        if (link < 0) {
            leadIn = &rows;
            continue;
        }
        candidates_.emplace_back(link, &rows);
        total += weight;
    }
    // A passing lead-in does not play on its own: without a candidate the whole scene is dropped.
    if (candidates_.empty()) return 0.0f;
    int r = random_.Range(0, std::max(total, 100));
    // Taken out before anything plays: a scene may ask for another, which refills the candidates.
    const Candidate* chosen = nullptr;
    // Takes each weight off the draw until it falls below zero. With weights 30 and 50 the draw
    // runs from 0 to 99: 0 to 29 picks the first, 30 to 79 the second, and 80 to 99 picks none.
    for (const Candidate& candidate : candidates_) {
        r -= candidate.second->front().probability;
        if (r < 0) {
            chosen = &candidate;
            break;
        }
    }
    if (!chosen) return 0.0f;
    const auto [link, rows] = *chosen;
    // The lead-in's length is ignored, and its follow-up name holds only if the chosen group sets
    // none.
    if (leadIn) PlayDirection(*leadIn, position);
    engine::Log::Debug("[DIRECTION] {0} ({1})", type, link);
    directionTime = PlayDirection(*rows, position);
    return directionTime;
}

float GameDirection::PlayDirection(const std::vector<IngameDirectionConditionData>& rows,
                                   E_PLAYER_POSITION position) {
    float result = 0.0f;
    bool cameraTaken = false;
    Sim::Actor* actor = nullptr;
    for (const IngameDirectionConditionData& row : rows) {
        result = std::max(result, row.directionTime);
        // The first row whose camTarget resolves fixes the actor for the rest of the group, so a
        // later row's camera may aim at a player found by an earlier row.
        if (!actor) actor = GetDirectionTargetPlayer(row.camTarget, position);
        if (!cameraTaken && row.camType.size() >= 6) {
            // Set even if no target is found below; the camera is then activated with a null
            // target and later rows can't replace it.
            cameraTaken = true;
            engine::GameObject* target = nullptr;
            if (row.camTarget == kBall) {
                if (BallManager* ball = ballMgr()) target = ball->ballObject();
            } else if (actor && actor->model) {
                target = actor->model->body ? actor->model->body.get() : actor->model->gameObject.get();
            }
            if (GameCamera* camera = gameCamera()) camera->ActiveCamera(row.camType, target);
        }
        // The motion has its own target column, so the player who moves need not be the one the
        // camera shows.
        PlayDirectionMotion(row.motionPlayer, position, row.motion, row.motionMin, row.motionMax);
        if (row.nextDirection.size() > 3) nextDirectionType = row.nextDirection;
    }
    return result;
}

void GameDirection::PlayDirectionMotion(int target, E_PLAYER_POSITION position, const std::string& motion,
                                        int min, int max) {
    Sim::Actor* actor = GetDirectionTargetPlayer(target, position);
    if (!actor) return;
    // Drawn before the name is parsed, so a motion that starts nothing still advances the random
    // stream. The + 1 makes max itself a possible result.
    const int variant = random_.Range(min, max + 1);
    // The actor's own role, not the target code, decides which list of names the motion is looked
    // up in.
    const P role = actor->playerRole;
    if (role == P::ePP_P) {
        if (auto situation = ParseEnum<E_PITCHER_SITUATION>(motion))
            SituationDefense(P::ePP_P, static_cast<int>(*situation), variant);
    } else if (role == P::ePP_C) {
        auto situation = ParseEnum<E_CATCHER_SITUATION>(motion);
        if (!situation) return;
        SituationDefense(P::ePP_C, static_cast<int>(*situation), variant);
        Sim::Actor* thrower = Sim::Instance::GetActor(P::ePP_P);
        if (*situation != E_CATCHER_SITUATION::Mound || !thrower || !thrower->model || !actor->model) return;
        // Both models must exist by now. The catcher is moved first, and ResetPosition then runs
        // for him and for the pitcher.
        actor->model->SetPosition(thrower->model->GetPosition(), true);
        Sim::Utility::ResetPosition(actor);
        Sim::Utility::ResetPosition(thrower);
    } else if (role >= P::ePP_1B && role <= P::ePP_RF) {
        // The range tests on the role depend on the order of the enum's members, here and for the
        // batter and runners.
        if (auto situation = ParseEnum<E_DEFENDER_SITUATION>(motion))
            SituationDefense(position, static_cast<int>(*situation), variant);
    } else if (role >= P::ePP_BATTER && role <= P::ePP_RUNNER_3B) {
        // The batter is addressed by his own role because target 13 finds him whatever `position`
        // holds; a runner is addressed by `position`.
        if (auto event = ParseEnum<offense_event>(motion))
            Sim::AIFunc::SetSituation(role == P::ePP_BATTER ? P::ePP_BATTER : position,
                                      static_cast<int>(*event), variant, true);
    }
}

// The limits are inclusive, so a distance of exactly 100 passes both AboveDistance 100 and
// BelowDistance 100. A condition whose match data is absent fails.
bool GameDirection::isDirectionCondition(int condition, int value, E_PLAYER_POSITION position) const {
    // Most rows' conditions are Always: the match is not asked for them.
    if (static_cast<DirectionConditionType>(condition) == DirectionConditionType::Always) return true;
    const Match::GameInfo* info = gameInfo();
    switch (static_cast<DirectionConditionType>(condition)) {
        case DirectionConditionType::Always:
            return true;
        case DirectionConditionType::AboveDistance:
            return info && info->impactDistance >= static_cast<float>(value);
        case DirectionConditionType::BelowDistance:
            return info && info->impactDistance <= static_cast<float>(value);
        case DirectionConditionType::AboveLR:
            return info && info->hitInfo().LRValue >= static_cast<float>(value);
        case DirectionConditionType::BelowLR:
            return info && info->hitInfo().LRValue <= static_cast<float>(value);
        case DirectionConditionType::StadiumTID: {
            const IGameManager* gm = gameMgr();
            return gm && gm->stadiumTID() == value;
        }
        case DirectionConditionType::PlayerTID: {
            const PlayerManager* players = playerMgr();
            const Match::Player* player = players ? players->GetPlayer(position) : nullptr;
            return player && player->playerTID() == value;
        }
    }
    // Reached by a code that matches no case, such as 6; the group holding that row is then
    // rejected.
    engine::Log::Output(fmt::format("not exist direction condition : {0}", condition));
    return false;
}

Sim::Actor* GameDirection::GetDirectionTargetPlayer(int target, E_PLAYER_POSITION position) {
    switch (target) {
        case 11:
            return Sim::Instance::GetActor(P::ePP_P);
        case 12:
            return Sim::Instance::GetActor(P::ePP_C);
        case 13:
            return Sim::Instance::GetActor(P::ePP_BATTER);
        case 14:
        case 15:
            // Follow-up scenes are played with TOTAL, so codes 14 and 15 find nobody in them.
            return position == P::TOTAL ? nullptr : Sim::Instance::GetActor(position);
        default:
            return nullptr;
    }
}

void GameDirection::Update() {
    directionPlayTime += engine::Time::unscaledDeltaTime();
    // Names under 4 characters count as no follow-up, matching the size test that stores them. The
    // comparison is strict: at a length of 3.0 the follow-up waits until the clock has passed 3.0.
    if (nextDirectionType.size() < 4 || directionPlayTime <= directionTime) return;
    PlayNextDirection();
}

void GameDirection::PlayNextDirection() {
    directionPlayTime = 0.0f;
    // A copy is needed: PlayDirection clears nextDirectionType first, which would empty the name
    // it was given by reference.
    const std::string next = nextDirectionType;
    // When the follow-up plays nothing, PlayDirection returns before setting directionTime, so
    // this assignment is what brings it to 0.
    directionTime = PlayDirection(next, P::TOTAL);
}

void GameDirection::PlayPitchAdmissionDirection() {
    // The general scene comes first; the one for the throwing hand is the fallback when it returns
    // no length. A missing pitcher or missing player data counts as right-handed.
    if (PlayDirection(IngameDirectionType::PitcherAdmission, P::ePP_P) > 0.0f) return;
    const Match::Player* thrower = pitcher();
    const bool left = thrower && thrower->playerBase && thrower->playerBase->IsLeftThrowHand(true);
    PlayDirection(left ? IngameDirectionType::PitcherAdmission_L : IngameDirectionType::PitcherAdmission_R,
                  P::ePP_P);
}

void GameDirection::PlayBatterAdmissionDirection() {
    // Same fallback as for the pitcher, chosen here by the batting side, with right as the
    // default.
    if (PlayDirection(IngameDirectionType::BatterAdmission, P::ePP_BATTER) > 0.0f) return;
    const Match::Player* hitter = batter();
    const bool left = hitter && hitter->playerBase && hitter->playerBase->isLeftHit();
    PlayDirection(left ? IngameDirectionType::BatterAdmission_L : IngameDirectionType::BatterAdmission_R,
                  P::ePP_BATTER);
}

void GameDirection::PlayThrowDirectingDirection() {
    if (GameCamera* camera = gameCamera()) camera->ForceAction(CameraActionType::PitcherThrow, nullptr);
    // Half speed lasts until OnExitThrowDirecting, so leaving this state by any path must call it.
    SetSpeed(pitcher(), 0.5f);
    Defense(Sim::DEFENSE_EVENT_TYPE::SetFormation);
    Defense(Sim::DEFENSE_EVENT_TYPE::PitcherThrowWait);
    Offense(Sim::OFFENSE_EVENT_TYPE::PitcherThrowMotionStart);
    Defense(Sim::DEFENSE_EVENT_TYPE::PitcherThrowMotionStart);
}

void GameDirection::OnUpdateThrowDirecting(float time) {
    if (time < throwDirectingTime) return;
    if (IGameManager* gm = gameMgr()) gm->SetGameState(GameStateType::ThrowDirectingEnd, true);
}

void GameDirection::OnExitThrowDirecting() { SetSpeed(pitcher(), 1.0f); }

void GameDirection::PlayHitDirectingDirection() {
    // The same table speed drives the ball in HitImpactCamera, which keeps players and ball slowed
    // alike.
    const float freeze = HitImpactCameraTBL::GetData(HitImpactCameraDataType::Freeze_Speed);
    SetSpeed(pitcher(), freeze);
    SetSpeed(catcher(), freeze);
    SetSpeed(batter(), freeze);
    if (GameCamera* camera = gameCamera()) camera->ForceAction(CameraActionType::HitImpact, nullptr);
}

void GameDirection::OnUpdateHitDirecting(float time) {
    IGameManager* gm = gameMgr();
    const Match::Team* defence = gm ? gm->defenseTeam() : nullptr;
    // Only an AI defence lets the time limit end this state from here; with any other defence this
    // method does nothing.
    if (!defence || !defence->isAI() || time < hitDirectingTime) return;
    // The state changes before OnHitBall is called, so whatever that call does already sees the
    // request made.
    gm->SetGameState(GameStateType::HitDirectingEnd, true);
    gm->OnHitBall();
}

// Covers the same three players that PlayHitDirectingDirection slowed; a player added there must
// be restored here too.
void GameDirection::OnExitHitDirecting() {
    SetSpeed(pitcher(), 1.0f);
    SetSpeed(catcher(), 1.0f);
    SetSpeed(batter(), 1.0f);
}
