/*
 * Picks catch-motion ids from small tables, with the row chosen by side and the column by ball
 * height.
 */
#include "match/fielding/acts/DActFunc.h"

#include "match/situation/DDefine.h"

namespace Zelt::Mechanism {

namespace {

// 0 low, 1 waist high, 2 high.
int HeightBand(float ballHeight) {
    // Both limits belong to the band above: a ball exactly at the low limit is waist high.
    if (ballHeight < DDefine::Low_Catch_Height) return 0;
    return ballHeight < DDefine::Waist_Hight_Catch_Height ? 1 : 2;
}

}  // namespace

int DActFunc::GetHustleCatchParameter(float ballHeight, int runType) {
    static constexpr int kForeHand[] = {204, 105, 106};
    static constexpr int kFront[] = {112, 102, 103};
    static constexpr int kBackHand[] = {107, 108, 109};
    int band = HeightBand(ballHeight);
    // Run type 33 ends in 3, so a waist-high ball gives 102.
    switch (runType % 10) {
        case 1:
            return kForeHand[band];
        case 3:
            return kFront[band];
        default:
            return kBackHand[band];
    }
}

int DActFunc::GetLineDriveCatchParameter(float ballHeight, float playerXPos, float ballXPos,
                                         bool isLeftHand) {
    static constexpr int kForeHand[] = {3002, 3001, 3000};
    static constexpr int kBackHand[] = {3005, 3004, 3003};
    // With the player at x 1 and the ball at x 2, a left-hander gets true != true, the backhand.
    // At equal x a right-hander gets the backhand and a left-hander the forehand.
    bool foreHand = (playerXPos < ballXPos) != isLeftHand;
    return (foreHand ? kForeHand : kBackHand)[HeightBand(ballHeight)];
}

}  // namespace Zelt::Mechanism
