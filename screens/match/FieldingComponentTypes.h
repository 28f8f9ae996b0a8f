#pragma once

// Makes the fielding user's panels (the pitching controls and the minimap) known to the template
// loader by name.
class FieldingComponentTypes {
  public:
    static void Register();
};
