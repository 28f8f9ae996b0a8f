#pragma once
#include <cstdint>
#include <string>

#include "tables/Terms.h"

// One pitch a pitcher can throw: names, conditions, the break indicator's shape, ball animation
// and spin.
struct PlayerDefinePitch {
    int TID = 0;
    std::string korName;
    int stringTID = 0;
    int commonStrTID = 0;
    std::uint8_t ballType = 0;  // 1: fastball
    Terms pitchTerms;
    std::uint8_t pitchTurn = 0;
    std::uint8_t pitchTurnCount4055 = 0;
    std::uint8_t pitchTurnCount5670 = 0;
    std::uint8_t pitchTurnCount7185 = 0;
    float pitchStartX100 = 0.0f;
    float pitchStartX40 = 0.0f;
    float pitchStartY100 = 0.0f;
    float pitchStartY40 = 0.0f;
    float pitchDistanceOffset = 0.8f;
    float pitchStartAngle = 0.0f;
    std::string pitchAniName;
    float ballRotateZ = 0.0f;
    float ballRotateSpeed = 0.0f;

    bool isFastBall() const { return ballType == 1; }
    HandType handType() const { return pitchTerms.handType(); }
    KindType kindType() const { return pitchTerms.kindType(); }
    MotionType motionType() const { return pitchTerms.motionType(); }
    // Every pitch but the four-seam fastball moves the indicator's start point.
    bool isPitchMove() const { return kindType() != KindType::_4FB; }
    bool IsPitchMove() const { return isPitchMove(); }
};
