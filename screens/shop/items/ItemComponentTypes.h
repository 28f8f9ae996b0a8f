#pragma once

// Registers the panels and widgets of items and item boxes under their class names, so their
// templates can carry them. Running it again changes nothing.
class ItemComponentTypes {
  public:
    static void Register();
};
