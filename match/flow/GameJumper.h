#pragma once
#include "match/sim/core/CustomTimer.h"
#include "match/situation/GameStateType.h"

class GameManager;

// Lets the user skip the introduction and directing states with a tap. A tap within the state's
// skip delay (from the in-game directing table) is ignored. In single play the match jumps to the
// state's skip target; in net play the client asks the match server to move on instead.
class GameJumper {
  public:
    explicit GameJumper(GameManager* gm) : gameMgr(gm) {}

    // Starts the delay timer (with no delay it stops on the first frame).
    void Initialize();
    // Every frame, the last step of the match's frame.
    void Tick();
    // On entering every state: the state's delay, and the timer restarted when there is one.
    void SetSkipDelayTime();
    float GetDelayTime() const;
    // The tap: the state's skip target; in net play the server is told the state is over.
    bool OnSkip();
    // The state a tap jumps to in single play; the state itself where there is none.
    static GameStateType OnSingleSkip(GameStateType state);
    // Net play moves the introduction on through the match server: only the inning change is
    // skipped here.
    static GameStateType OnNetworkSkip(GameStateType state);
    void SetSkipState(bool skip) { isSkip = skip; }

    bool isSkip = false;
    float delayTime = 0.0f;
    CustomTimer delayTimer;
    GameManager* gameMgr;
};
