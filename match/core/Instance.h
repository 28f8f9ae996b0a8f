#pragma once

namespace Match {

// The running match's facade; nothing is running outside a match.
class Instance {
public:
    // Makes a running match's game camera reload its camera tables; nothing outside a match.
    static void ReloadTBL();
};

}  // namespace Match
