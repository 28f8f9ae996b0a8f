/*
 * Hands each simulation notice straight to one of two installed receivers, within the caller's own
 * call and without queueing. Judgements and camera targets go through action, the N_MATCH notices
 * through sender. Each pointer is tested on its own, so either receiver works without the other.
 * Only judgements are filtered, by the control types read from the InfoContainer at that moment.
 */
#include "match/sim/core/CallBackManager.h"

#include "match/sim/core/Instance.h"
#include "match/situation/InfoContainer.h"
#include "match/situation/MControlType.h"

namespace Zelt::Mechanism {
namespace {

// Both control types must be Replay_Playing; with one side live, or with no InfoContainer, the
// answer is false and judgements pass unfiltered.
bool ReplayPlaying() {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    return info && info->DefenseControlType == MControlType::Replay_Playing &&
           info->OffenseControlType == MControlType::Replay_Playing;
}

}  // namespace

void CallBackManager::OnJudgeReport(AI_REPORT report, E_PLAYER_POSITION position, MBaseType targetBase) {
    if (!action) return;
    if (ReplayPlaying() && report != AI_REPORT::eAR_FLY_CATCH) return;
    action->OnJudgeReport(report, position, targetBase);
}

void CallBackManager::OnSetCamTarget(engine::GameObject* target) {
    if (action) action->OnSetCamTarget(target);
}

void CallBackManager::OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(OChangeToBaseInfo Info) {
    if (sender) sender->OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(Info);
}

// The reference is passed on as received, so a receiver that needs the data after the call must
// copy it.
void CallBackManager::OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(const DRunToBaseInfo& Info) {
    if (sender) sender->OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(Info);
}

void CallBackManager::OnSend_N_MATCH_DEFENDER_THROW(const DThrowInfo& Info,
                                                    const DThrowCatchInfo& catchInfo) {
    if (sender) sender->OnSend_N_MATCH_DEFENDER_THROW(Info, catchInfo);
}

void CallBackManager::OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(const DThrowRoundingInfo& Info) {
    if (sender) sender->OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(Info);
}

void CallBackManager::OnSend_N_MATCH_TAG(const DTagInfo& Info, BASE_TAG_TYPE tagType) {
    if (sender) sender->OnSend_N_MATCH_TAG(Info, tagType);
}

void CallBackManager::OnSend_N_MATCH_FORMATION_BEHAV(const DFieldFormationBehaviour& behav) {
    if (sender) sender->OnSend_N_MATCH_FORMATION_BEHAV(behav);
}

}  // namespace Zelt::Mechanism
