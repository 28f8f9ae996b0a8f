#pragma once

// Registers the costume screen's panels and widgets under their class names (with the 3D viewer's
// and the characters' types its preview shows), so their templates can carry them, and the engine
// scene "CostumeScene". Running it again changes nothing.
class CostumeComponentTypes {
  public:
    static void Register();
};
