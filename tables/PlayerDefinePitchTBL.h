#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "match/presentation/Terms.h"
#include "tables/DictionaryTable.h"

// One pitch a pitcher can throw: its names, its conditions, the on-screen break indicator and the
// ball's look and spin.
struct PlayerDefinePitch {
    int TID = 0;
    std::string korName;  // plain name for the data authors
    int stringTID = 0;    // display name
    int commonStrTID = 0;  // short name
    std::uint8_t ballType = 0;  // 1 = fastball
    Pitch::Terms pitchTerms;
    std::uint8_t pitchTurn = 0;  // direction code of the break indicator
    std::uint8_t pitchTurnCount4055 = 0;  // indicator steps for a low, middle and high Movement
    std::uint8_t pitchTurnCount5670 = 0;
    std::uint8_t pitchTurnCount7185 = 0;
    float pitchStartX100 = 0.0f;  // indicator start offsets at Movement 100 and 40
    float pitchStartX40 = 0.0f;
    float pitchStartY100 = 0.0f;
    float pitchStartY40 = 0.0f;
    float pitchDistanceOffset = 0.8f;  // indicator distance per step
    float pitchStartAngle = 0.0f;      // indicator direction, degrees
    std::string pitchAniName;          // ball animation under "UI/GamePlay/Ball"
    float ballRotateZ = 0.0f;          // spin axis angle
    float ballRotateSpeed = 0.0f;      // spin speed

    bool isFastBall() const { return ballType == 1; }
    HandType handType() const { return pitchTerms.handType(); }
    KindType kindType() const { return pitchTerms.kindType(); }
    MotionType motionType() const { return pitchTerms.motionType(); }
    // Every pitch but the four-seam fastball moves the indicator's start point.
    bool isPitchMove() const { return kindType() != KindType::_4FB; }
    bool IsPitchMove() const { return isPitchMove(); }
};

// Every pitch by id, from "TBL/KQ/PlayerDefinePitch" (no header line). The file gives the motion
// (column 6) before the kind (column 7).
class PlayerDefinePitchTBL
    : public DictionaryTable<PlayerDefinePitchTBL, PlayerDefinePitch, &PlayerDefinePitch::TID> {
public:
    static constexpr TableInfo info{"PlayerDefinePitchTBL", "KQ", "PlayerDefinePitch"};

    static PlayerDefinePitch ParseRow(TableRow& row);

    // Null without a message for an id of 0 or less (no pitch); null with
    // "[TBL] {0} : PitchTID({1}) is not exists!" for an absent id.
    static const PlayerDefinePitch* GetData(int pitchTID);
    // Every row whose conditions equal terms exactly, in file order; logs
    // "[TBL] {0} : PitchHand({1}), PitchKind({2}), PitchMotion({3}) is not exists!" when none.
    static std::vector<const PlayerDefinePitch*> GetDataByPitch(const ITerms& terms);
};
