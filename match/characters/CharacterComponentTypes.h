#pragma once

// Registers the characters' template components (slot units, special-motion sets and the small
// display helpers) under their class names; registering again changes nothing.
class CharacterComponentTypes {
  public:
    static void Register();
};
