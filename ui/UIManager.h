#pragma once
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Object.h"

// Root manager of a scene's panels; its object's transform node is the root of that scene's UI.
class UIManager : public engine::Component {
  public:
    // The lobby's UI root manager, or null outside the lobby.
    static UIManager* uiMainMgr();
    // Asks each active panel in order to close itself; true at the first that does.
    bool Shuts();

    engine::Handle<engine::Camera> uiCamera;  // the camera the panels are drawn with
};
