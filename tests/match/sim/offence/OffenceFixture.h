#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "match/ball/BallPhysics.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorAttribute.h"
#include "match/sim/core/CallBackManager.h"
#include "match/sim/core/Instance.h"
#include "match/sim/offence/OffenseManager.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/InfoContainer.h"
#include "tables/DefaultRunnerConstTBL.h"
#include "tables/RunnerMotionConstTBL.h"
#include "tests/support/World.h"

namespace engine {
class GameObject;
}

namespace offencetest {

using namespace Zelt::Mechanism;

// A fresh simulation with the offence's runners made on demand, the judge reports and change
// notices recorded, and the offence clock stepped by hand.
class OffenceTest : public testsupport::WorldTest,
                    public CallBackManager::IAction,
                    public CallBackManager::ISender {
  protected:
    using P = E_PLAYER_POSITION;

    void SetUp() override;
    void TearDown() override {
        Instance::Destroy();
        RunnerMotionConstTBL::Inst().data = savedMotion;
        DefaultRunnerConstTBL::Inst().lstData = savedRunner;
        WorldTest::TearDown();
        engine::LayerMask::Reload();
    }

    static void SetMotion(RunnerMotionConstType type, float value) {
        RunnerMotionConstTBL::Inst().data[static_cast<int>(type)] = value;
    }
    static void SetRunner(DefaultRunnerConstType type, float value) {
        DefaultRunnerConstTBL::Inst().lstData[static_cast<std::size_t>(type)] = value;
    }
    static InfoContainer& Info() { return *Instance::INFO_CONTAINER(); }
    static OffenseManager& Offense() { return *Instance::OFFENSE_MANAGER(); }

    // A batter or runner at the given speed (m/s), set up and registered as the match layer does.
    RunnerAI* Add(P role, float speed = 8);
    // The state between pitches, then a restarted clock.
    static void NewPitch() {
        Offense().Reset(true);
        Offense().StartTimer();
    }
    // Runs the offence clock in 1/60 s frames.
    static void Run(float seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Offense().curTime += 1.0f / 60;
            for (RunnerAI* runner : Offense().runnerAI)
                if (runner) runner->Update(Offense().curTime);
        }
    }
    // Runs until the runner stands on the base, at most limit seconds.
    static void RunUntilOn(RunnerAI* runner, MBaseType base, float limit = 20) {
        const float start = Offense().curTime;
        while (runner->currentBase != base && Offense().curTime - start < limit) Run(1.0f / 60);
    }
    // Runs until the runner reaches a base (his state becomes reach), at most limit seconds; the
    // clock time it took.
    static float RunUntilReach(RunnerAI* runner, float limit = 20) {
        const float start = Offense().curTime;
        while (runner->currState != runnerState::reach && Offense().curTime - start < limit) Run(1.0f / 60);
        return Offense().curTime - start;
    }
    int BaseReaches(P role) const {
        int n = 0;
        for (P reported : reaches) n += reported == role;
        return n;
    }

    void OnJudgeReport(AI_REPORT report, P position, MBaseType) override {
        if (report == AI_REPORT::eAR_ATTACKER_BASE_REACH) reaches.push_back(position);
    }
    void OnSetCamTarget(engine::GameObject*) override {}
    void OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(OChangeToBaseInfo info) override { changes.push_back(info); }
    void OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(const DRunToBaseInfo&) override {}
    void OnSend_N_MATCH_DEFENDER_THROW(const DThrowInfo&, const DThrowCatchInfo&) override {}
    void OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(const DThrowRoundingInfo&) override {}
    void OnSend_N_MATCH_TAG(const DTagInfo&, BASE_TAG_TYPE) override {}
    void OnSend_N_MATCH_FORMATION_BEHAV(const DFieldFormationBehaviour&) override {}

    std::vector<P> reaches;
    std::vector<OChangeToBaseInfo> changes;
    std::array<float, static_cast<int>(RunnerMotionConstType::Max)> savedMotion{};
    std::vector<float> savedRunner;
};

}  // namespace offencetest
