#pragma once
#include "match/fielding/acts/DActRotation.h"
#include "match/fielding/fielders/DPlayer.h"

namespace fielderacts {

// The fielder's acts still to have their effect: animations not fired, moves not ended, turns
// reserved or under way.
inline int PendingActs(const Zelt::Mechanism::DPlayer* fielder) {
    using T = Zelt::Mechanism::D_ACT_TYPE;
    int pending = 0;
    for (const auto& act : fielder->ActList()) {
        if (act->End) continue;
        if (act->type == T::Animation || act->type == T::Parameter) pending += !act->Start();
        if (act->type == T::Move) ++pending;
        if (act->type == T::Rotation)
            pending += static_cast<const Zelt::Mechanism::DActRotation&>(*act).Reserve || act->Start();
    }
    return pending;
}

}  // namespace fielderacts
