/*
 * Runs a skill's cut scene as a list of timed steps while the throw or the hit waits. SetDirection
 * must come first: it takes the steps, finds the actor and adds up the length. The OnUpdate
 * methods start step 0 on their first call and move the game state on once their timer reaches
 * that length, while Update plays the later steps on its own clock.
 */
#include "match/skill/SkillDirection.h"

#include "engine/GameObject.h"
#include "match/ball/BallManager.h"
#include "match/characters/IGameManager.h"
#include "match/characters/Player.h"
#include "match/presentation/GameCamera.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/actors/AniParamFunc.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Utility.h"
#include "match/sim/core/batter_hitstep.h"
#include "match/sim/offence/AIFunc.h"
#include "match/skill/GameEffect.h"

namespace {

namespace Sim = Zelt::Mechanism;
using P = E_PLAYER_POSITION;

void SetSpeed(Match::Player* player, float speed) {
    if (player) player->SetAnimatorSpeed(speed);
}

}  // namespace

void SkillDirection::SetDirection(const SkillCutSceneInfo& info) {
    nextOrder = 0;
    isPlay = isUpdate = false;
    cutSceneInfo = info;
    const P role = info.player ? info.player->actorPosition() : P::ePP_NONE;
    // Only the pitcher and the batter can be the target. For any other role it is null, and
    // PlayDirection then plays nothing.
    targetPlayer = role == P::ePP_P || role == P::ePP_BATTER ? Sim::Instance::GetActor(role) : nullptr;
    lstDirData = info.dirDatas();
    // Worked out last, because GetPlayTime reads both the target and the step list set above.
    time = GetPlayTime();
}

bool SkillDirection::TargetIsPitcher() const {
    return targetPlayer && targetPlayer == Sim::Instance::GetActor(P::ePP_P);
}

float SkillDirection::GetPlayTime() const {
    if (lstDirData.empty()) return 0.0f;
    // A pitcher's last step is not counted: steps of 1.0, 2.0 and 0.5 last 3.0 for him and 3.5 for
    // a batter. The empty check above keeps size() - 1 from wrapping around.
    const size_t counted = TargetIsPitcher() ? lstDirData.size() - 1 : lstDirData.size();
    float total = 0.0f;
    for (size_t i = 0; i < counted; ++i) total += lstDirData[i].directionTime;
    return total;
}

float SkillDirection::PlayDirection(int order) {
    if (lstDirData.empty() || order < 0 || order >= static_cast<int>(lstDirData.size()) || !targetPlayer)
        return 0.0f;
    // Nothing follows the last step, so Update has no more to do after it.
    if (order == static_cast<int>(lstDirData.size()) - 1) isPlay = false;
    const SkillDirectionData& step = lstDirData[static_cast<size_t>(order)];
    directionTime = step.directionTime;
    // The steps' shots follow the owner: aimed at nothing, a tracing shot would look past him.
    if (step.camType != "None")
        if (GameCamera* camera = gameCamera())
            camera->ActiveCamera(step.camType, !targetPlayer->model ? nullptr
                                               : targetPlayer->model->body
                                                   ? targetPlayer->model->body.get()
                                                   : targetPlayer->model->gameObject.get());
    // The animation follows the step's place in the list, not its order column. The pitcher has
    // cues for the first two steps, the batter for the first four.
    if (TargetIsPitcher()) {
        if (order == 0) Sim::AniParamFunc::SetTrigger(targetPlayer, "tCutScene");
        if (order == 1) Sim::AniParamFunc::SetTrigger(targetPlayer, "tCutSceneNext");
    } else {
        switch (order) {
            case 0:
                Sim::AIFunc::SetBatterHitStep(batter_hitstep::ready, false);
                break;
            case 1:
                Sim::AniParamFunc::SetTrigger(targetPlayer, "tCutScene");
                break;
            case 2:
                Sim::AIFunc::SetBatterHitStep(batter_hitstep::hit, false);
                break;
            case 3:
                Sim::AIFunc::SetBatterHitStep(batter_hitstep::swing, false);
                break;
            default:
                break;
        }
    }
    IGameManager* gm = gameMgr();
    if (GameEffect* effects = gm ? gm->GetGameEffect() : nullptr; effects && cutSceneInfo)
        for (const SkillFXData& row : cutSceneInfo->GetFxData(step.order))
            effects->OnSkillEffect(row, cutSceneInfo->player, cutSceneInfo->key());
    if (step.isActiveUI && cutSceneInfo && gm) gm->OnSkillCutSceneUI(*cutSceneInfo);
    ++nextOrder;
    return step.directionTime;
}

void SkillDirection::Update(float unscaledDeltaTime) {
    if (lstDirData.empty() || !isPlay) return;
    if (nextOrder < static_cast<int>(lstDirData.size())) {
        directionPlayTime += unscaledDeltaTime;
        // At most one step starts per call, and the time left over is dropped: with a step of 1.0
        // and calls of 0.4, the next one starts at 1.2 and its clock begins at 0, not 0.2.
        if (nextOrder > 0 && directionPlayTime > directionTime) {
            directionPlayTime = 0.0f;
            PlayDirection(nextOrder);
        }
    }
    // Once the last step has begun the scene's data is let go, but the total length stays in time,
    // so the OnUpdate methods still wait it out. With the target null, ResetTarget does nothing
    // from here on.
    if (nextOrder >= static_cast<int>(lstDirData.size())) {
        cutSceneInfo.reset();
        targetPlayer = nullptr;
        lstDirData.clear();
    }
}

void SkillDirection::StartSteps() {
    // Set before step 0 is played: in a scene of one step PlayDirection clears isPlay again, and
    // setting it afterwards would undo that. isUpdate keeps the OnUpdate methods from starting the
    // scene twice.
    isPlay = isUpdate = true;
    ResetTarget();
    PlayDirection(0);
}

void SkillDirection::ResetTarget() const {
    if (!targetPlayer || !targetPlayer->model) return;
    // The hand is passed on because the default place can depend on it.
    const bool left = cutSceneInfo && cutSceneInfo->player && cutSceneInfo->player->isLeftHand;
    targetPlayer->model->SetPosition(
        Sim::Utility::GetDefaultPosition(TargetIsPitcher() ? P::ePP_P : P::ePP_BATTER, left), true);
}

void SkillDirection::PlayThrowDirectingDirection() {
    Clear();
    if (!targetPlayer) return;
    Sim::AniParamFunc::SetInt(targetPlayer, "nPitcherThrowType", 3);
    Sim::AniParamFunc::SetBool(targetPlayer, "bPitcherThrow", true);
}

void SkillDirection::OnUpdateThrowDirecting(float timer) {
    // With a length of 0 this branch is never taken, and the throw goes ahead without any step
    // being played.
    if (timer < time) {
        if (!isUpdate) StartSteps();
        return;
    }
    isUpdate = false;
    if (IGameManager* gm = gameMgr()) gm->SetGameState(GameStateType::ThrowDirectingEnd, true);
    if (BallManager* ball = ballMgr()) {
        const Sim::Actor* thrower = Sim::Instance::GetActor(P::ePP_P);
        engine::GameObject* hand = thrower && thrower->model ? thrower->model->throwHand.get() : nullptr;
        ball->CatchTheBall(hand, thrower && thrower->model && thrower->model->gameObject
                                     ? thrower->model->gameObject->transform()
                                     : nullptr);
    }
    ResetTarget();
    if (Sim::EventManager* events = Sim::Instance::EVENT_MANAGER()) {
        events->OnEvent_Defense(Sim::DEFENSE_EVENT_TYPE::PitcherThrowWait, -1);
        events->OnEvent_Offense(Sim::OFFENSE_EVENT_TYPE::PitcherThrowMotionStart, -1);
        events->OnEvent_Defense(Sim::DEFENSE_EVENT_TYPE::PitcherThrowMotionStart, -1);
    }
}

void SkillDirection::PlayHitDirectingDirection() {
    // Both stay at a tenth of their speed until OnExitHitDirecting, the one place here that sets
    // it back to 1, so leaving the state has to call it.
    SetSpeed(pitcher(), 0.1f);
    SetSpeed(catcher(), 0.1f);
    Clear();
    if (BallManager* ball = ballMgr()) ball->SetBallType(BallType::None);
    if (targetPlayer) Sim::AniParamFunc::SetInt(targetPlayer, "nBatterValue", 1);
}

void SkillDirection::OnUpdateHitDirecting(float timer) {
    if (timer >= time) {
        isUpdate = false;
        if (IGameManager* gm = gameMgr()) {
            gm->SetGameState(GameStateType::HitDirectingEnd, true);
            gm->OnHitBall();
        }
    } else if (!isUpdate) {
        StartSteps();
    }
    // Runs on every call, not just at the start and end as for the throw, so the batter is held at
    // his default place while he is still the target.
    ResetTarget();
}

void SkillDirection::OnExitHitDirecting() {
    SetSpeed(pitcher(), 1.0f);
    SetSpeed(catcher(), 1.0f);
}
