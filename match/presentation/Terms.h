#pragma once
#include <cstdint>

#include "match/presentation/ITerms.h"

namespace Pitch {

// The hand, kind and motion of a pitch, stored as the numbers the tables carry. A new record has
// all three at None.
class Terms : public ITerms {
public:
    std::uint8_t pitchHand = 0;
    std::uint8_t pitchGroup = 0;
    int pitchMotion = 0;

    HandType handType() const override { return static_cast<HandType>(pitchHand); }
    KindType kindType() const override { return static_cast<KindType>(pitchGroup); }
    MotionType motionType() const override { return static_cast<MotionType>(pitchMotion); }
    void SetHandType(HandType hand) { pitchHand = static_cast<std::uint8_t>(hand); }
    void SetKindType(KindType kind) { pitchGroup = static_cast<std::uint8_t>(kind); }
    // Keeps the low 8 bits, as the stored byte of the tables does.
    void SetMotionType(MotionType motion) { pitchMotion = static_cast<int>(motion) & 0xFF; }

    // True when hand, kind and motion each equal those of terms; None matches only None.
    bool IsSatisfy(const ITerms& terms) const {
        return handType() == terms.handType() && kindType() == terms.kindType() &&
               motionType() == terms.motionType();
    }
};

}  // namespace Pitch
