#pragma once
#include "match/sim/offence/AccelRunData.h"
#include "match/sim/offence/RunnerAIMove.h"

namespace Zelt::Mechanism {

// A start from rest under constant acceleration. A runner accelerates along the line to his
// target (15° off it when a curved leg follows) for the acceleration distance, or to the target
// when it is nearer. The batter-runner first accelerates to the compare point in front of the
// plate, on at full speed when it lies beyond the acceleration distance.
class RunnerAIMove_Accel : public RunnerAIMove {
  public:
    using RunnerAIMove::RunnerAIMove;

    void SetPath(float moveStartTime, engine::Vector3 start, engine::Vector3 end, const AccelRunData& data,
                 bool _nextIsCurve, bool isBatter);

    engine::Vector3 GetStartPos() const override { return startPos; }
    engine::Vector3 GetEndPos() const override { return endPos; }
    float GetReachTime() const override { return totalReachTime; }
    float GetRemainTime(float t) const override { return totalReachTime - t; }

    using Step = void (RunnerAIMove_Accel::*)(float);
    Step UpdateAccelMove = nullptr;
    engine::Vector3 accelDirection;
    AccelRunData accelData;
    float totalReachTime = 0;  // s
    float path1ReachTime = 0;  // s
    bool nextIsCurve = false;
    bool needMoreAccel = false;  // (batter) the compare point lies beyond the acceleration distance

  protected:
    bool HasLeg() const override { return UpdateAccelMove != nullptr; }
    void Place(float t) override { (this->*UpdateAccelMove)(t); }

  private:
    void SetRunnerAccel(engine::Vector3 end);
    void SetBatterAccel();
    void RunnerStep(float t);
    void BatterStep(float t);
};

}  // namespace Zelt::Mechanism
