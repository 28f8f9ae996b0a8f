#pragma once

// The two match-rule switches set at start-up.
class AppConfig {
  public:
    // Matches are played with the designated hitter and end after 12 innings at the latest.
    static void Setting();
};
