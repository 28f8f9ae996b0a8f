#pragma once

// Registers the engine scenes of the start-up road: "LoginScene", "BreakScene" and
// "TeamCreateScene", each one object carrying its scene component.
class StartScenes {
  public:
    static void Register();
};
