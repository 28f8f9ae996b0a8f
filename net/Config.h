#pragma once

// Match-rule switches set at start-up.
class Config {
  public:
    static inline int gameMaxInning = 9;
    static inline bool isWithoutDH = false;

    static void OnGameMaxInning(int value);
    static void OnWithoutDH(bool value);
};
