#pragma once
#include <cstdint>

#include "foundation/ExpireTimer.h"

class PacketRead;
class PacketWriter;

// The account's league, with its two timers: apart from the other league bodies so that those do
// not bring the clock along.
namespace Net::LeagueMessages {

enum class LeagueState : std::uint8_t {
    Normal = 0,
    NeedStart = 1,
    NeedMatchOver = 2,
    NeedEnd = 3,
    NeedPlaying = 4,
    Invalid = 5
};

// A_LEAGUE (7101), after its result byte; Read starts both timers from the remaining seconds.
struct LeagueInfo {
    LeagueState leageuState = LeagueState::Normal;
    int leaugePoint = 0;
    int winGaugeCurrent = 0, winGaugeMax = 0, winGaugeRewardID = 0;
    std::uint8_t winRewardHas = 0;
    int winRewardGroupID = 0, winRewardCurrentStepCount = 0;
    int leagueRemainSecond = 0, winRewardRemainSecond = 0;
    ExpireTimer tLeagueTimer, tWinRewardTimer;

    // The gauge is full; its rate is 0 without a maximum above 0, 1 once full.
    bool hasGaugeReward() const { return winGaugeCurrent >= winGaugeMax; }
    float winGaugeRate() const {
        if (winGaugeMax <= 0) return 0.0f;
        return hasGaugeReward() ? 1.0f
                                : static_cast<float>(winGaugeCurrent) / static_cast<float>(winGaugeMax);
    }

    // A state byte beyond Invalid reads as Invalid.
    static LeagueInfo Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

}  // namespace Net::LeagueMessages
