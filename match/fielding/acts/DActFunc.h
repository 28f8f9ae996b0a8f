#pragma once

namespace Zelt::Mechanism {

// The catch-motion parameter ids of the hustle and line-drive catches, by ball height in cm
// (below 75 low, below 150 waist high, else high).
class DActFunc {
  public:
    // By the last digit of the run type: 1 a forehand run (204, 105, 106), 3 a front run
    // (112, 102, 103), any other a backhand run (107, 108, 109); low, waist and high.
    static int GetHustleCatchParameter(float ballHeight, int runType);
    // 3000 to 3005: forehand high, centre, low, then backhand high, centre, low. A right-hander
    // left of the ball takes it on the forehand; a left-hander there on the backhand.
    static int GetLineDriveCatchParameter(float ballHeight, float playerXPos, float ballXPos,
                                          bool isLeftHand);
};

}  // namespace Zelt::Mechanism
