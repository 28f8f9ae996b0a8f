#pragma once
#include <memory>

struct CommonData;

// Match-rule switches set at start-up, and the common configuration of the run.
class Config {
  public:
    static inline int gameMaxInning = 9;
    static inline bool isWithoutDH = false;
    // The records are read from the app's built-in resources, not from the content server.
    static inline bool isLocalConfig = true;
    // The common configuration read at login; none before (or after a failed read).
    static inline std::shared_ptr<const CommonData> commonConfig;

    static void OnGameMaxInning(int value);
    static void OnWithoutDH(bool value);

    // A common configuration exists and its patchMode is set.
    static bool isPatchMode();
    static bool isMaintance();
    // The configuration's service value; 0 without one.
    static int serviceType();
};
