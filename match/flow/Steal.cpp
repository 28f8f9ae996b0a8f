/*
 * Holds the steal orders for the three bases and hands them on. SetStealRunner sets a runner's
 * flag and draws his delay, SetStealDelay may then replace that delay, and OnStealRunner copies
 * the three pairs into the shared GameInfo. OnLeadRunner clears the orders before it places the
 * leads, so orders given earlier do not outlast it.
 */
#include "match/flow/Steal.h"

#include "engine/Random.h"
#include "match/ball/BatterLeadTBL.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"
#include "match/characters/Team.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/core/Instance.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/BaseType.h"
#include "match/situation/GameInfo.h"
#include "match/situation/InfoContainer.h"
#include "tables/DefaultRunnerConstTBL.h"
#include "tables/StatUnit.h"

namespace Match {

namespace {

constexpr E_PLAYER_POSITION runnerSlots[] = {
    E_PLAYER_POSITION::ePP_RUNNER_1B, E_PLAYER_POSITION::ePP_RUNNER_2B, E_PLAYER_POSITION::ePP_RUNNER_3B};

}  // namespace

bool* Steal::FlagOf(E_PLAYER_POSITION position) {
    switch (position) {
        case E_PLAYER_POSITION::ePP_RUNNER_1B:
            return &isSteal1Bto2B;
        case E_PLAYER_POSITION::ePP_RUNNER_2B:
            return &isSteal2Bto3B;
        case E_PLAYER_POSITION::ePP_RUNNER_3B:
            return &isSteal3BtoHB;
        default:
            return nullptr;
    }
}

float* Steal::DelayOf(E_PLAYER_POSITION position) {
    switch (position) {
        case E_PLAYER_POSITION::ePP_RUNNER_1B:
            return &delayTime1Bto2B;
        case E_PLAYER_POSITION::ePP_RUNNER_2B:
            return &delayTime2Bto3B;
        case E_PLAYER_POSITION::ePP_RUNNER_3B:
            return &delayTime3BtoHB;
        default:
            return nullptr;
    }
}

void Steal::SetStealRunner(E_PLAYER_POSITION position, bool steal) {
    bool* flag = FlagOf(position);
    // FlagOf and DelayOf accept the same three positions, so this one check also covers the
    // unchecked dereference of DelayOf below. The delay is drawn again on every call, also when
    // the steal is switched off.
    if (!flag) return;
    *flag = steal;
    *DelayOf(position) = CalcStealDelayTime(position);
}

void Steal::SetStealDelay(E_PLAYER_POSITION position, float time) {
    if (float* delay = DelayOf(position)) *delay = time;
}

void Steal::OnResetRunner() {
    isSteal1Bto2B = isSteal2Bto3B = isSteal3BtoHB = false;
    delayTime1Bto2B = delayTime2Bto3B = delayTime3BtoHB = 0.0f;
    if (Zelt::Mechanism::InfoContainer* info = Zelt::Mechanism::Instance::INFO_CONTAINER())
        info->ResetStealInfo();
}

void Steal::OnLeadRunner() {
    OnResetRunner();
    SetLead();
}

void Steal::OnStealRunner() {
    GameInfo& info = *gameInfo();
    // All three bases are passed, not only those with a steal, so an order taken back reaches the
    // shared state as false.
    info.SetStealBase(BaseType::Base_2, isSteal1Bto2B, delayTime1Bto2B);
    info.SetStealBase(BaseType::Base_3, isSteal2Bto3B, delayTime2Bto3B);
    info.SetStealBase(BaseType::Base_H, isSteal3BtoHB, delayTime3BtoHB);
}

float Steal::CalcStealDelayTime(E_PLAYER_POSITION position) {
    const Zelt::Mechanism::Actor* actor = Zelt::Mechanism::Instance::GetActor(position);
    if (!actor) return 0.0f;
    const float d =
        DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::Steal_DelayTime) +
        actor->actorAttrib.GetAttrib(Zelt::Mechanism::ActorAttributeType::R_AddStat_Steal_DelayTime);
    // The spread is a share of the summed delay: with d = 0.5 the result lies between 0.35 and
    // 0.65.
    return d + d * engine::Random::Range(-0.3f, 0.3f);
}

void Steal::SetLead() {
    Team* offence = attackTeam();
    for (E_PLAYER_POSITION slot : runnerSlots) {
        Zelt::Mechanism::RunnerAI* runner = Zelt::Mechanism::Instance::GetRunner(slot);
        const Zelt::Mechanism::Actor* actor = runner ? runner->GetActor() : nullptr;
        const Player* player = actor && offence ? offence->FindPlayer(actor->cardTID) : nullptr;
        // An empty base, a missing attacking team or a card the team does not have ends up here,
        // and that slot's lead is left untouched.
        if (!player) continue;
        const BatterLeadData* band =
            BatterLeadTBL::GetData(player->playerAttribute->GetStat(PlayerStat::R_Sense));
        if (band) runner->SetLeadPosition(engine::Random::Range(band->lead_min, band->lead_max), false);
    }
}

}  // namespace Match
