#pragma once
#include <cstdint>

#include "tables/ITerms.h"

// The conditions of a pitch as stored: hand, kind (group) and motion; all 0 when new.
class Terms : public ITerms {
  public:
    std::uint8_t pitchHand = 0;
    std::uint8_t pitchGroup = 0;
    int pitchMotion = 0;

    HandType handType() const override { return static_cast<HandType>(pitchHand); }
    KindType kindType() const override { return static_cast<KindType>(pitchGroup); }
    MotionType motionType() const override { return static_cast<MotionType>(pitchMotion); }
    void SetHandType(HandType type) { pitchHand = static_cast<std::uint8_t>(type); }
    void SetKindType(KindType type) { pitchGroup = static_cast<std::uint8_t>(type); }
    // Keeps the low 8 bits.
    void SetMotionType(MotionType type) { pitchMotion = static_cast<int>(type) & 0xFF; }

    // Hand, kind and motion each equal; None matches only None.
    bool IsSatisfy(const ITerms& terms) const {
        return handType() == terms.handType() && kindType() == terms.kindType() &&
               motionType() == terms.motionType();
    }
};
