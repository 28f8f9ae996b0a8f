#pragma once

// Registers the engine scenes of the team management screens: "LineUpScene", one object
// carrying the lineup scene.
class ManagementScenes {
  public:
    static void Register();
};
