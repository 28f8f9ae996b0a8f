#pragma once
#include "match/sim/offence/RunnerAIMove.h"

namespace Zelt::Mechanism {

// A straight leg from startPos to endPos in reachTime seconds at even speed.
class RunnerAIMove_Linear : public RunnerAIMove {
  public:
    using RunnerAIMove::RunnerAIMove;

    // isForcePlay has no effect; with isLookat the runner turns to face the end.
    void SetPath(float moveStartTime, engine::Vector3 start, engine::Vector3 end, float time,
                 bool isForcePlay, bool isLookat);

    engine::Vector3 GetStartPos() const override { return startPos; }
    engine::Vector3 GetEndPos() const override { return endPos; }
    float GetReachTime() const override { return reachTime; }
    float GetRemainTime(float t) const override { return reachTime - t; }

    float reachTime = 0;  // s

  protected:
    bool HasLeg() const override { return true; }
    void Place(float t) override;
};

}  // namespace Zelt::Mechanism
