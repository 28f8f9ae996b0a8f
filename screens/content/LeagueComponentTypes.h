#pragma once

// Registers the league screens' panels and widgets under their class names, so their templates
// can carry them. Running it again changes nothing.
class LeagueComponentTypes {
  public:
    static void Register();
};
