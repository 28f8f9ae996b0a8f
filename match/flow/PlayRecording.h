#pragma once

class GameManager;

namespace Match {

// The statistics of one ended pitch, handed to the match recorder and the situation log at every
// turn end: the pitch, the batter's guess, each runner's advance, out, run, steal or caught
// stealing, and the batter's result. A plate appearance is classified once: by the pitch's result
// first (home run, walk, hit by pitch, strikeout, sacrifice, fly out, double on a bounce over the
// fence), else by the base the batter reached, so no result is counted twice. Runs batted in are
// credited where the runs score, not here.
class PlayRecording {
  public:
    // Reads the simulation's runners and the shared state of the running match gm.
    static void OnRecording(GameManager& gm);
};

}  // namespace Match
