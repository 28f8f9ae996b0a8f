#pragma once

class DataManager;

namespace Match {

// The running match's facade; nothing is running outside a match.
class Instance {
  public:
    // Makes a running match's game camera reload its camera tables; nothing outside a match.
    static void ReloadTBL();
    // The data the running match is built from: that of the current game mode, or null.
    static DataManager* dataMgr();
};

}  // namespace Match
