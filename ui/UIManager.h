#pragma once
#include "engine/Component.h"

// Root manager of a scene's panels; its object's transform node is the root of that scene's UI.
class UIManager : public engine::Component {
  public:
    // The lobby's UI root manager, or null outside the lobby.
    static UIManager* uiMainMgr();
    // Asks each active panel in order to close itself; true at the first that does.
    bool Shuts();
};
