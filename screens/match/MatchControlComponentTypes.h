#pragma once

// Registers the component types of the match's control panels and their module UI's panels (the
// boards' types too), once.
class MatchControlComponentTypes {
  public:
    static void Register();
};
