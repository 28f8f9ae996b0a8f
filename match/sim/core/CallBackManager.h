#pragma once
#include "match/sim/core/AI_REPORT.h"
#include "match/sim/core/BASE_TAG_TYPE.h"
#include "match/sim/core/OChangeToBaseInfo.h"
#include "match/situation/MBaseType.h"

enum class E_PLAYER_POSITION;

namespace engine {
class GameObject;
}

namespace Zelt::Mechanism {

struct DRunToBaseInfo;
struct DThrowInfo;
struct DThrowCatchInfo;
struct DThrowRoundingInfo;
struct DTagInfo;
class DFieldFormationBehaviour;

// The simulation's way out: judgements and camera targets to the match layer's action object, play
// notices to its match protocol. Both are installed by the match layer; with none installed every
// forward does nothing.
class CallBackManager {
  public:
    class IAction {
      public:
        virtual ~IAction() = default;
        virtual void OnJudgeReport(AI_REPORT report, E_PLAYER_POSITION position, MBaseType targetBase) = 0;
        virtual void OnSetCamTarget(engine::GameObject* target) = 0;
    };

    class ISender {
      public:
        virtual ~ISender() = default;
        virtual void OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(OChangeToBaseInfo Info) = 0;
        virtual void OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(const DRunToBaseInfo& Info) = 0;
        virtual void OnSend_N_MATCH_DEFENDER_THROW(const DThrowInfo& Info,
                                                   const DThrowCatchInfo& catchInfo) = 0;
        virtual void OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(const DThrowRoundingInfo& Info) = 0;
        virtual void OnSend_N_MATCH_TAG(const DTagInfo& Info, BASE_TAG_TYPE tagType) = 0;
        virtual void OnSend_N_MATCH_FORMATION_BEHAV(const DFieldFormationBehaviour& behav) = 0;
    };

    // The installed objects belong to the match layer and must outlive the simulation.
    void SetAction(IAction* installed) { action = installed; }
    void SetSender(ISender* installed) { sender = installed; }

    // Forwards the judgement; while both sides replay a recording only fly catches pass.
    void OnJudgeReport(AI_REPORT report, E_PLAYER_POSITION position, MBaseType targetBase);
    void OnSetCamTarget(engine::GameObject* target);
    void OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(OChangeToBaseInfo Info);
    void OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(const DRunToBaseInfo& Info);
    void OnSend_N_MATCH_DEFENDER_THROW(const DThrowInfo& Info, const DThrowCatchInfo& catchInfo);
    void OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(const DThrowRoundingInfo& Info);
    void OnSend_N_MATCH_TAG(const DTagInfo& Info, BASE_TAG_TYPE tagType);
    void OnSend_N_MATCH_FORMATION_BEHAV(const DFieldFormationBehaviour& behav);

    IAction* action = nullptr;
    ISender* sender = nullptr;
};

}  // namespace Zelt::Mechanism
