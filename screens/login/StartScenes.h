#pragma once

// Registers the engine scenes of the start-up road: "LoginScene" and "BreakScene", each one
// object carrying its scene component.
class StartScenes {
  public:
    static void Register();
};
