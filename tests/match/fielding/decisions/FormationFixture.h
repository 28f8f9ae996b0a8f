#pragma once
#include <array>
#include <string>
#include <vector>

#include "app/AppTables.h"
#include "engine/Transform.h"
#include "foundation/AssetLoader.h"
#include "match/ball/BallManager.h"
#include "match/ball/BallPhysics.h"
#include "match/fielding/acts/DActAnimation.h"
#include "match/fielding/acts/D_ACT_TYPE.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/decisions/DFieldFormationBehaviour.h"
#include "match/fielding/decisions/DFieldFormationManager.h"
#include "match/fielding/fielders/DHitCatchManager.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/core/CallBackManager.h"
#include "match/sim/core/Instance.h"
#include "match/sim/offence/OffenseManager.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/InfoContainer.h"
#include "tables/PlayerTypes.h"
#include "tests/support/ShippedField.h"

namespace formationtest {

using namespace Zelt::Mechanism;
using P = E_PLAYER_POSITION;
using B = FIELD_FORMATION_BEHAVIOUR;
using FE = FIELD_FORMATION_EVENT;
using engine::Vector3;

// A field with ground and a fence 100 m out, the shipped tables, the nine fielders as rigged
// characters standing on the shipped normal shift of stadium 1, runners made on demand, this
// client deciding the defence, and every behaviour sent to the peer recorded.
class FormationTest : public testsupport::ShippedField, public CallBackManager::ISender {
  protected:
    void SetUp() override;

    // A character root with the rig's standing point (its pelvis) right under it.
    static engine::GameObject* Rig(int role);
    static InfoContainer& Info() { return *Instance::INFO_CONTAINER(); }
    DFieldFormationManager& Formation() const { return *defence->FIELD_FORMATION_MANAGER(); }
    DPlayer* Fielder(P role) const { return defence->GetDPlayer(role); }
    BallPhysics* MatchBall() const { return Instance::BALL_MANAGER()->ballPhysics(); }

    // A runner standing on his start base, registered with the offence.
    RunnerAI* AddRunner(P role) {
        const int id = 20 + static_cast<int>(role);
        Actor* actor = Instance::CreateActor(false, id, nullptr, role, false, PlayerPitcherHand::R_Over,
                                             nullptr, 0, id, 0);
        Instance::SetupAI(actor);
        return actor->aiRunner.get();
    }
    // The shift of that group, placed as the match layer places it before a pitch.
    void Shift(int group) { defence->SetFormationShift(group, false); }
    // The batted ball on the match's ball, its catch decided, and the hit's values.
    bool Hit(float speed, float elevation, float heading, HITBALL_CATCH_TYPE type) {
        BallPhysics* ball = MatchBall();
        if (!Launch(ball, speed, elevation, heading)) return false;
        defence->HIT_CATCH_MANAGER()->OnHit(*ball);
        Info().SetHitBallCatchType(type);
        Info().LRValue = heading;
        Info().LHValue = elevation;
        return defence->HIT_CATCH_MANAGER()->SetupDone;
    }
    // The pitch up to contact, then the ball in play: the events the coordinator raises.
    void PitchAndHit() {
        defence->OnEnterThrowWait();
        defence->OnEnterThrowStart({0, 0.8f, 0});
        defence->OnHit();
        Formation().OnEvent(FE::Batter_Hit);
        Formation().OnEvent(FE::Hit_Ball_Expect_Done);
    }
    B Action(P role) const {
        const DFieldFormationBehaviour* behav = Formation().GetFormationBehaviour(Fielder(role));
        return behav ? behav->actionType : B::None;
    }
    B Reserved(P role) const {
        const DFieldFormationBehaviour* behav = Formation().GetReserveFormationBehaviour(Fielder(role));
        return behav ? behav->actionType : B::None;
    }
    P Owner(MBaseType base, bool second = false) const {
        const DPlayer* owner = Formation().GetBaseOwner(base, second);
        return owner ? owner->DefenseRole() : P::ePP_NONE;
    }
    Vector3 Feet(P role) const { return Fielder(role)->GetFootStepPos(); }
    // The not yet ended animation act with that trigger, or null.
    static const DActAnimation* Animation(const DPlayer* fielder, const std::string& trigger) {
        for (const auto& act : fielder->ActList())
            if (act->type == D_ACT_TYPE::Animation && !act->End) {
                auto* a = static_cast<const DActAnimation*>(act.get());
                if (a->Trigger == trigger) return a;
            }
        return nullptr;
    }

    void OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(OChangeToBaseInfo) override {}
    void OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(const DRunToBaseInfo&) override {}
    void OnSend_N_MATCH_DEFENDER_THROW(const DThrowInfo&, const DThrowCatchInfo&) override {}
    void OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(const DThrowRoundingInfo&) override {}
    void OnSend_N_MATCH_TAG(const DTagInfo&, BASE_TAG_TYPE) override {}
    void OnSend_N_MATCH_FORMATION_BEHAV(const DFieldFormationBehaviour& behav) override {
        sent.push_back(behav);
    }

    DefenseManager* defence = nullptr;
    std::vector<DFieldFormationBehaviour> sent;
};

}  // namespace formationtest
