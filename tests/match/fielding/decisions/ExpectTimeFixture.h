#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/LayerMask.h"
#include "match/ball/BallPhysics.h"
#include "match/ball/BallPhysicsConstantsTBL.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/decisions/DFieldFormationManager.h"
#include "match/fielding/decisions/DTimeExpectManager.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorAttribute.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/core/InfoContainer.h"
#include "match/sim/core/Instance.h"
#include "match/sim/offence/OffenseManager.h"
#include "match/sim/offence/RunnerAI.h"
#include "tests/support/World.h"

namespace expecttest {

using namespace Zelt::Mechanism;
using P = E_PLAYER_POSITION;
using B = MBaseType;
using engine::Vector3;

// Nine fielders without models at a standard alignment, facing home plate, with the same arm
// (34 m/s, no deviation, full speed to every side) and legs, the usual base owners, the thrown
// ball decelerating at 6 m/s^2, and runners made on demand.
class ExpectTimeTest : public testsupport::WorldTest {
  public:
    static constexpr std::array<Vector3, 9> kAlignment = {{{0, 0, 18.4f},
                                                           {0, 0, -1},
                                                           {19.1f, 0, 19.4f},
                                                           {9, 0, 36},
                                                           {-17, 0, 26},
                                                           {-10, 0, 33},
                                                           {-30, 0, 76},
                                                           {0, 0, 60},
                                                           {30, 0, 76}}};

    void SetUp() override {
        WorldTest::SetUp();
        engine::LayerMask::Reload();
        engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
        savedDecrease = BallPhysicsConstantsTBL::GetData(BallPhysicsConstantsType::ThrowBallSpeedDecrease);
        SetDecrease(6);
        Instance::Initialize(false);
        for (int role = 1; role <= 9; ++role) {
            Actor* actor = Instance::CreateActor(true, role, nullptr, static_cast<P>(role), false,
                                                 PlayerPitcherHand::R_Over, nullptr, 0, role, role);
            Instance::SetupAI(actor);
        }
        defence = Instance::DEFENSE_MANAGER();
        defence->SetupDefensePlayer();
        for (int role = 1; role <= 9; ++role) {
            DPlayer* fielder = Fielder(static_cast<P>(role));
            Place(fielder, kAlignment[role - 1]);
            fielder->Base_Throw_Speed = 34;
            fielder->Throw_Speed_Deviation = 0;
            fielder->Throw_Front_Speed_Rate = fielder->Throw_Back_Speed_Rate = 100;
            fielder->Throw_ForeHand_Speed_Rate = fielder->Throw_BackHand_Speed_Rate = 100;
            fielder->Safe_Zone_Start_Speed = 3;
            fielder->Safe_Zone_Speed = 7;
            fielder->Full_Speed_Reach_Dist = 10;
        }
        Own(B::Base1, P::ePP_1B);
        Own(B::Base2, P::ePP_2B);
        Own(B::Base3, P::ePP_3B);
        Own(B::BaseH, P::ePP_C);
        Own(B::Relay, P::ePP_P);
    }
    void TearDown() override {
        Instance::Destroy();
        SetDecrease(savedDecrease);
        WorldTest::TearDown();
        engine::LayerMask::Reload();
    }

    static void SetDecrease(float value) {
        BallPhysicsConstantsTBL::Inst().AddData(
            static_cast<int>(BallPhysicsConstantsType::ThrowBallSpeedDecrease), value);
    }
    DPlayer* Fielder(P role) const { return defence->GetDPlayer(role); }
    DTimeExpectManager& Expect() const { return *defence->TIME_EXPECT_MANAGER(); }
    InfoContainer& Info() const { return *Instance::INFO_CONTAINER(); }
    void Own(B base, P role) { defence->FIELD_FORMATION_MANAGER()->SetBaseOwner(base, Fielder(role)); }
    // Stands the fielder at pos; without a model he faces home plate.
    static void Place(DPlayer* fielder, Vector3 pos) { fielder->SetPosition_Force(pos); }
    // The fielder holds the ball where he stands, ready to act at once.
    void Holds(P role) {
        DPlayer* holder = Fielder(role);
        holder->State = DEFENSE_STATE_TYPE::HaveBall;
        holder->CatchDelayEndTime = defence->CurTime();
        defence->SetBallHavePlayer(role);
    }
    // A runner (or the batter-runner) at pos running at speed (m/s) for target.
    RunnerAI* Runner(P role, Vector3 pos, float speed, B target, bool forced) {
        const int id = static_cast<int>(role);
        // A body with the pelvis the model takes its foot point from.
        engine::GameObject* go = engine::GameObject::Create(std::string(EnumToName(role)));
        engine::GameObject* root = engine::GameObject::Create("Root_Dummy");
        root->transform()->SetParent(go->transform(), false);
        engine::GameObject::Create("Bip001 Pelvis")->transform()->SetParent(root->transform(), false);
        Actor* actor =
            Instance::CreateActor(false, id, go, role, false, PlayerPitcherHand::R_Over, nullptr, 0, id, 0);
        actor->actorAttrib.SetPositionStat(ActorAttributeType::R_Default_Speed, speed);
        actor->actorAttrib.SetPositionStat(ActorAttributeType::R_AddRun_Normal, 0);
        Instance::SetupAI(actor);
        RunnerAI* runner = actor->aiRunner.get();
        runner->model()->SetPosition(pos, true);
        runner->SetForce(forced);
        runner->targetBase = target;
        runner->isBaseReach = false;
        OffenseManager& offence = *Instance::OFFENSE_MANAGER();
        if (role == P::ePP_BATTER) {
            runner->SetRunDirection(runDirection::RunTo1B);
        } else if (target == B::BaseH) {
            runner->SetRunDirection(runDirection::RunToH);
        } else {
            offence.aheadBaseRunner[static_cast<int>(target)] = role;
        }
        return runner;
    }
    static void Move(RunnerAI* runner, Vector3 pos) { runner->model()->SetPosition(pos, true); }

    DefenseManager* defence = nullptr;
    float savedDecrease = 0;
};

}  // namespace expecttest
