#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>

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
#include "match/sim/core/Instance.h"
#include "match/sim/offence/OffenseManager.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/InfoContainer.h"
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

    void SetUp() override;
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
    RunnerAI* Runner(P role, Vector3 pos, float speed, B target, bool forced);
    static void Move(RunnerAI* runner, Vector3 pos) { runner->model()->SetPosition(pos, true); }

    DefenseManager* defence = nullptr;
    float savedDecrease = 0;
};

}  // namespace expecttest
