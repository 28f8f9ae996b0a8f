#pragma once
#include <vector>

#include "match/sim/offence/RunnerAIMove.h"
#include "tables/RunPathData.h"

namespace Zelt::Mechanism {

// A leg along one built run-path section: its straight stretch, then its Bézier by arc length at
// even speed, using the chord lengths stored with the section. The sections are the runner's own
// (his run paths); the mover only refers to them and never changes or empties them.
class RunnerAIMove_Curve : public RunnerAIMove {
  public:
    using RunnerAIMove::RunnerAIMove;

    void SetPath(const RunPathData* section, bool isForcePlay, float moveStartTime);
    void SetForecastPath(const std::vector<RunPathData>* sections) { forecastPath = sections; }

    engine::Vector3 GetStartPos() const override {
        return currPath ? currPath->startPos : RunnerAIMove::GetStartPos();
    }
    engine::Vector3 GetEndPos() const override {
        return currPath ? currPath->endPos : RunnerAIMove::GetEndPos();
    }
    float GetReachTime() const override { return currPath ? currPath->reachTime : 0.0f; }
    float GetRemainTime(float t) const override { return currPath ? currPath->reachTime - t : 0.0f; }
    // Ends the leg state and drops the reference to the runner's section list.
    void Reset() override;
    // The point of the section at leg time t (0 < t <= reach time), without moving anyone.
    static engine::Vector3 PointAt(const RunPathData& section, float t);

    const std::vector<RunPathData>* forecastPath = nullptr;  // the runner's sections of the whole run
    const RunPathData* currPath = nullptr;                   // the section being run

  protected:
    bool HasLeg() const override { return currPath != nullptr; }
    void Place(float t) override;
};

}  // namespace Zelt::Mechanism
