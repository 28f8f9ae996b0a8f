#pragma once

enum class E_PLAYER_POSITION;

namespace Zelt::Mechanism {

// A rounding toss as the peer is told of it: who tosses to whom, when (defence clock) and with
// which motion.
struct DThrowRoundingInfo {
    DThrowRoundingInfo(E_PLAYER_POSITION throwPlayer, E_PLAYER_POSITION targetPlayer, float time,
                       int motionParam)
        : throwPlayer(throwPlayer), targetPlayer(targetPlayer), time(time), motionParam(motionParam) {}

    E_PLAYER_POSITION throwPlayer;
    E_PLAYER_POSITION targetPlayer;
    float time;
    int motionParam;
};

}  // namespace Zelt::Mechanism
