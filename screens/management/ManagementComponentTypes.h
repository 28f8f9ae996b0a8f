#pragma once

// Registers the team management screens' panels and widgets under their class names, so their
// templates can carry them. Running it again changes nothing.
class ManagementComponentTypes {
  public:
    static void Register();
};
