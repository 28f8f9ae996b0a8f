/*
 * Joins a player card, its lineup placement and an actor for the length of a match. The
 * constructor prepares the card's side; Initialize later binds the actor and, if it has a model,
 * dresses it. Queries go through whichever of card, actor, dressing or recorder holds the answer
 * and fall back to null or a default when that link is absent. Destroy cuts these links again.
 */
#include "match/characters/Player.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "match/ball/BatterSwingSpeedTBL.h"
#include "match/characters/ETCActiveUnits.h"
#include "match/characters/IGameManager.h"
#include "match/characters/PlayerAnimation.h"
#include "match/characters/PlayerAttribute.h"
#include "match/characters/PlayerObject.h"
#include "match/characters/PlayerParts.h"
#include "match/characters/PlayerPitchUseRate.h"
#include "match/characters/PlayerRecorder.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorObject.h"
#include "model/PitcherRecord.h"
#include "model/PlayerBase.h"
#include "tables/AppString.h"
#include "tables/E_PLAYER_POSITION.h"

namespace Match {

// playerBase is declared before lineupData, so it already holds the card when the placement is
// read from it. The card parameter has been moved from by then and must not be used in the body.
Player::Player(std::shared_ptr<PlayerBase> card, bool tool)
    : playerBase(std::move(card)), bTool(tool), lineupData(playerBase.get()) {
    if (playerBase) {
        playerBase->playerStatus->Add(PlayerBase::Status::AddInGame, true);
        playerBase->playerStatus->Add(PlayerBase::Status::Skill, true);
        playerBase->playerStatus->Add(PlayerBase::Status::InningBuff, true);
        // Without a card the maximum stays 0, and the clamps below then hold stamina at 0.
        staminaMaxVal = static_cast<float>(playerBase->GetStat(PlayerDetailStat::R_StaminaBase));
    }
    playerAttribute = std::make_unique<PlayerAttribute>();
    // This first Init has no actor block to point at; Initialize calls it again with the actor's.
    playerAttribute->Init(this);
    pitchUseRate = std::make_unique<PlayerPitchUseRate>(this);
}

Player::~Player() = default;

bool Player::Initialize(bool bLeft, Zelt::Mechanism::Actor* player, bool isTool) {
    if (!player) return false;
    actor = player;
    isLeftHand = bLeft;
    playerAttribute->Init(this, &actor->actorAttrib);
    playerAttribute->RefreshAttributes();
    // An existing tally is kept, so binding another actor does not reset the pitch use counts.
    if (!pitchUseRate) pitchUseRate = std::make_unique<PlayerPitchUseRate>(this);
    // An actor without a model is still bound successfully, only without a dressing.
    if (!actor->model) return true;
    if (!playerObject) playerObject = std::make_unique<PlayerObject>();
    playerObject->Setting(this, isTool);
    // The actor receives a plain pointer while playerObject keeps ownership, so the dressing must
    // outlive the actor's use of it.
    actor->SetActorGraphic(playerObject.get());
    return true;
}

void Player::ActiveErrorMark(CarelessPitchType type) {
    if (playerObject) playerObject->ActiveErrorMark(type);
}

void Player::SetStamina(float val) {
    // Only the first change after a clear records the old value. Going 80, 75, 70 leaves
    // staminaPrevVal at 80, so the whole drop can be shown at once.
    if (staminaPrevVal == -1.0f) staminaPrevVal = staminaCurrVal;
    staminaCurrVal = std::clamp(val, 0.0f, staminaMaxVal);
}

void Player::ApplyStamina(float val) {
    staminaCurrVal = staminaPrevVal = std::clamp(val, 0.0f, staminaMaxVal);
}

// The setters keep the current value at or below the maximum, so a positive current value means a
// positive divisor. The test therefore also covers a maximum of 0.
float Player::staminaRate() const { return staminaCurrVal > 0.0f ? staminaCurrVal / staminaMaxVal : 0.0f; }

int Player::pitchCount() const { return playerBase ? playerBase->pitchCount : 0; }

void Player::IncPitchCount(int count, int pitchTID) {
    if (count == 0 || !playerBase) return;
    // The kind's tally gets one call whatever count is, while the card's total grows by the full
    // count.
    if (pitchUseRate) pitchUseRate->AddPitchCount(playerBase->GetPitchKind(pitchTID));
    SetPitchCount(playerBase->pitchCount + count);
}

void Player::SetPitchCount(int count) {
    if (!playerBase) return;
    playerBase->pitchCount = count;
    // The card holds the running count and the record mirrors it, so changes should come through
    // here to keep the two equal.
    if (recorder && recorder->pitcherRecord) recorder->pitcherRecord->SetPitchCount(playerBase->pitchCount);
}

void Player::Destroy() {
    // Remove comes first, while the actor and card are still set; the dressing itself is freed
    // further down.
    if (playerObject) playerObject->Remove();
    recorder = nullptr;
    lineupData.Clear();
    actor = nullptr;
    playerBase.reset();
    playerObject.reset();
    playerAnimation.reset();
    playerAttribute.reset();
    pitchUseRate.reset();
}

bool Player::isLineupPitcher() const {
    return lineupData.pitcher_pos == PlayerPosition::ePP_P ||
           lineupData.pitcher_pos == PlayerPosition::ePP_SubP;
}

E_PLAYER_POSITION Player::actorPosition() const {
    return actor ? actor->playerRole : E_PLAYER_POSITION::ePP_NONE;
}

bool Player::isPitcher() const { return actorPosition() == E_PLAYER_POSITION::ePP_P; }

// Either the role on the field or the lineup placement is enough. A substitute pitcher without an
// actor thus still gets his pitching position and slot from position() and slotIndex().
bool Player::PitchesNow() const { return actorPosition() == E_PLAYER_POSITION::ePP_P || isLineupPitcher(); }

void Player::SetActorPosition(E_PLAYER_POSITION role) {
    if (actor) actor->SetPlayerPosition(role);
}

void Player::SetAnimatorSpeed(float speed) {
    // Both a missing actor and an actor without an animator end in null here, and the call does
    // nothing.
    if (engine::Animator* animator = actor ? actor->animator() : nullptr) animator->SetSpeed(speed);
}

void Player::SetActiveShadow(E_PLAYER_POSITION role) {
    if (Unit::Character::ETCActiveUnits::ShadowPlanUnit* shadow = unit_ShadowPlan()) shadow->Apply(role);
}

void Player::RefreshShadow() {
    if (playerObject) playerObject->RefreshShadow(actorPosition());
}

BatterRecord* Player::batterRec() const { return recorder ? recorder->batterRecord.get() : nullptr; }

PitcherRecord* Player::pitcherRec() const { return recorder ? recorder->pitcherRecord.get() : nullptr; }

TotalRecord* Player::totalRec() const { return recorder ? recorder->totalRecord.get() : nullptr; }

Zelt::Mechanism::ActorObject* Player::model() const { return actor ? actor->model.get() : nullptr; }

Zelt::Mechanism::ActorAnimation* Player::actorAnim() const {
    return actor ? actor->actorAnim.get() : nullptr;
}

engine::Animator* Player::animator() const { return actor ? actor->animator() : nullptr; }

Zelt::Mechanism::ActorAnimation::ISetter* Player::animSetter() const {
    const Zelt::Mechanism::ActorAnimation* animation = actorAnim();
    return animation ? animation->setter() : nullptr;
}

Unit::CharacterControllerUnits* Player::unit_Controller() const {
    // The dressing and its parts can each be absent, so both are tested before the unit is asked
    // for. The two getters below follow the same path.
    PlayerParts* parts = playerObject ? playerObject->playerParts() : nullptr;
    return parts ? parts->unit_Controller() : nullptr;
}

Unit::Character::PartsActiveUnits* Player::unit_PartsActive() const {
    PlayerParts* parts = playerObject ? playerObject->playerParts() : nullptr;
    return parts ? parts->unit_PartsActive() : nullptr;
}

Unit::Character::ETCActiveUnits* Player::unit_ETCActive() const {
    PlayerParts* parts = playerObject ? playerObject->playerParts() : nullptr;
    return parts ? parts->unit_ETCActive() : nullptr;
}

Unit::Character::ETCActiveUnits::ShadowPlanUnit* Player::unit_ShadowPlan() const {
    Unit::Character::ETCActiveUnits* etc = unit_ETCActive();
    // The shadow unit is a member of the ETC units, so the pointer is good only as long as they
    // live.
    return etc ? &etc->shadowPlan : nullptr;
}

engine::Vector3 Player::GetPitchHandPos() const {
    if (actor && actor->model && actor->model->throwHand)
        return actor->model->throwHand->transform()->position();
    return {0.0f, 1.7f, 18.44f};
}

int Player::playerTID() const { return playerBase ? playerBase->playerTID() : 0; }

int Player::costumeNo() const { return playerBase ? playerBase->costumeID() : 0; }

std::string Player::name() const {
    return playerBase && playerBase->playerData ? AppString::GetString(playerBase->playerData->name_string)
                                                : std::string();
}

PlayerPosition Player::mainPosition() const {
    // Max stands for no card, so callers must not treat the result as a real position without
    // checking.
    return playerBase ? playerBase->position() : PlayerPosition::Max;
}

bool Player::IsSwitchBatter() const {
    if (!playerBase) return false;
    const PlayerHand hand = playerBase->playerHand();
    return hand == PlayerHand::RTBH || hand == PlayerHand::LTBH;
}

const SwingData* Player::GetSwingData() const {
    // The card's swing speed is the row's key. The three getters below each look the row up again
    // and use their own default when there is none.
    return playerBase ? BatterSwingSpeedTBL::GetData(playerBase->swingSpeed()) : nullptr;
}

float Player::getSwingAniSpeed() const {
    const SwingData* data = GetSwingData();
    return data ? data->aniSpeed : 1.0f;
}

float Player::getHitTiming() const {
    const SwingData* data = GetSwingData();
    return data ? data->hitTiming : 0.045f;
}

float Player::getHitDelay() const {
    const SwingData* data = GetSwingData();
    return data ? data->hitDelay : 0.15f;
}

bool Player::isChangable() const { return recorder && recorder->isChangable; }

int Player::gameOverall() const {
    if (!playerBase) return 0;
    PlayerBase::Status& status = *playerBase->playerStatus;
    // The lineup placement decides, not the actor's role: a player who has the pitcher's role but
    // is not placed as a pitcher is rated as a batter.
    return isLineupPitcher() ? status.GetPitcherOverall(status.statusFlag())
                             : status.GetBatterOverall(status.statusFlag());
}

}  // namespace Match
