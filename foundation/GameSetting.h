#pragma once

// The player's stored options.
class GameSetting {
public:
    // The chosen colour skin.
    static int skinNo();
};
