#pragma once

class BallPhysics;

namespace Zelt {

// The foul judgement of a computed path.
class BallUtility {
  public:
    // True when the path is a foul ball: it first lands behind home plate, or its judging point is
    // not strictly inside the fair wedge z > |x|. The judging point is the end of flight segment
    // checkBoundIdx, or for a negative index where the ball is when it has covered the distance of
    // first base (its final point when it never gets that far). A ball over the fence from its
    // first flight is fair. No ball: logs an error and answers false.
    static bool CheckFoulBall(const BallPhysics* ball, int checkBoundIdx);
};

}  // namespace Zelt
