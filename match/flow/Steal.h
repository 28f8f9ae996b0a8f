#pragma once
#include "match/flow/Act.h"

enum class E_PLAYER_POSITION;

namespace Match {

// Which runners steal on the coming pitch and with what start delay, and the runners' leads.
class Steal : public Act {
  public:
    explicit Steal(GameManager* gm) : Act(gm) {}

    // Only the runners on first, second and third: the flag and a fresh start delay.
    void SetStealRunner(E_PLAYER_POSITION position, bool steal);
    void SetStealDelay(E_PLAYER_POSITION position, float time);
    // No steals, no delays, and none in the simulation's record.
    void OnResetRunner();
    void Reset() { OnResetRunner(); }
    void OnLeadRunner();
    // The steals toward second, third and home into the shared state.
    void OnStealRunner();
    // The runner's start delay: the common delay plus his own, varied by up to 30 % either way;
    // 0 without a runner there.
    static float CalcStealDelayTime(E_PLAYER_POSITION position);
    // Each runner on base leads off by a distance drawn in his running sense's lead band.
    void SetLead();

    bool isSteal1Bto2B = false;
    bool isSteal2Bto3B = false;
    bool isSteal3BtoHB = false;
    float delayTime1Bto2B = 0.0f;
    float delayTime2Bto3B = 0.0f;
    float delayTime3BtoHB = 0.0f;

  private:
    // The flag and delay of a runner slot; null for any other position.
    bool* FlagOf(E_PLAYER_POSITION position);
    float* DelayOf(E_PLAYER_POSITION position);
};

}  // namespace Match
