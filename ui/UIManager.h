#pragma once

// Root manager of a scene's panels.
class UIManager {
public:
    // The lobby's UI root manager, or null outside the lobby.
    static UIManager* uiMainMgr();
    // Asks each active panel in order to close itself; true at the first that does.
    bool Shuts();
};
