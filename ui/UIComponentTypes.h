#pragma once

// Registers the UI framework's panels and widgets under their class names, so panel templates
// can carry them. Runs before the first panel template loads; running it again changes nothing.
class UIComponentTypes {
  public:
    static void Register();
};
