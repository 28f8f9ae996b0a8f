#pragma once

// The shared tables and managers of the lobby and the match: brought up in a fixed order, torn
// down in an order of their own, and the per-frame shared work.
class AppData {
  public:
    static bool isValid() { return isValid_; }
    static void SetIsValid(bool valid) { isValid_ = valid; }

    // Loads every table, then creates the managers. Runs again after every return to the login
    // scene; a failing step leaves the next ones to run. Always true.
    static bool Initialize();
    static void Destroy();
    // Every frame, from the app root.
    static void Update();

  private:
    static inline bool isValid_ = false;
};
