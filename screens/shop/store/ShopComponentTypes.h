#pragma once

// Registers the shop's panels and widgets under their class names, so their templates can carry
// them, and the engine scene "ShopScene". Running it again changes nothing.
class ShopComponentTypes {
  public:
    static void Register();
};
