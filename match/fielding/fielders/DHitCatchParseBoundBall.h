#pragma once
#include "engine/Vector3.h"
#include "match/fielding/coordinator/BOUNDBALL_LINE_TYPE.h"

namespace Zelt::Mechanism {

// One catchable stretch of one arc of a batted ball's path: where the ball is low enough to be
// caught, between two ball times. Both points lie on the ground.
class DHitCatchParseBoundBall {
  public:
    DHitCatchParseBoundBall(float start, float end, engine::Vector3 startPos, engine::Vector3 endPos,
                            int boundIdx, BOUNDBALL_LINE_TYPE lineType)
        : Start(start),
          End(end),
          vStart(startPos.x, 0, startPos.z),
          vEnd(endPos.x, 0, endPos.z),
          BoundIdx(boundIdx),
          LineType(lineType) {}

    float Start;
    float End;
    engine::Vector3 vStart;
    engine::Vector3 vEnd;
    int BoundIdx;  // 0 the flight off the bat, 1 the arc after the first bounce, ...
    BOUNDBALL_LINE_TYPE LineType;
};

}  // namespace Zelt::Mechanism
