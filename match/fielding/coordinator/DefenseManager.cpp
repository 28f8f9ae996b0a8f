#include "match/fielding/coordinator/DefenseManager.h"

#include "match/ball/BallManager.h"
#include "match/fielding/decisions/DTimeExpectManager.h"
#include "match/sim/core/InfoContainer.h"
#include "match/sim/core/Instance.h"

namespace Zelt::Mechanism {

DefenseManager::DefenseManager() { Initialize(); }

DefenseManager::~DefenseManager() = default;

void DefenseManager::Initialize() { timeExpectManager = std::make_unique<DTimeExpectManager>(this); }

void DefenseManager::SetupDefensePlayer() {}
void DefenseManager::Reset() {}
void DefenseManager::SetFormationShift(int, bool) {}
void DefenseManager::OnEnterThrowWait() {}
void DefenseManager::OnHold_Event() {}
void DefenseManager::OnHold_Throw(MBaseType) {}
void DefenseManager::OnEnterThrowStart(engine::Vector3) {}
void DefenseManager::AttachBall(E_PLAYER_POSITION, BallAttachType) {}
void DefenseManager::OnSteal() {}
void DefenseManager::OnCatcherCatchSetup() {}
void DefenseManager::OnCatcherReturnBall(int) {}
void DefenseManager::OnStrikeOut() {}
void DefenseManager::OnWildPitch() {}
void DefenseManager::OnHit() {}
void DefenseManager::OnHitDefenseSetup() {}
void DefenseManager::OnRewind(DEFENSE_REWIND_TIMING) {}
void DefenseManager::OnRunnerRun(MBaseType) {}
void DefenseManager::OnRunnerArrive(MBaseType) {}
void DefenseManager::OnHomeRun() {}
void DefenseManager::OnBaseButton(MBaseType) {}
void DefenseManager::DUpdate() {}

bool DefenseManager::IsMyClientControl() const {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    if (!info) return false;
    const MControlType type = info->DefenseControlType;
    return type == MControlType::AI || type == MControlType::Player || type == MControlType::Replay_Recording;
}

bool DefenseManager::IsEnableTurnEnd() const { return true; }

engine::Vector3 DefenseManager::GetBallPos_For_Camera() const {
    const BallManager* ball = BALL_MANAGER();
    return ball ? ball->GetBallPos() : engine::Vector3{};
}

BallManager* DefenseManager::BALL_MANAGER() const { return Instance::BALL_MANAGER(); }

BallPhysics* DefenseManager::Ball() const {
    const BallManager* ball = BALL_MANAGER();
    return ball ? ball->ballPhysics() : nullptr;
}

}  // namespace Zelt::Mechanism
