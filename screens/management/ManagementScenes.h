#pragma once

// Registers the engine scenes of the team management screens: "LineUpScene" and "RosterScene",
// each one object carrying its scene component.
class ManagementScenes {
  public:
    static void Register();
};
