#pragma once
#include "foundation/Singleton.h"

// Item-box packages being opened.
class ItemManager : public Singleton<ItemManager> {
  public:
    // Leaves the manager fresh: it may run again after every return to the login scene.
    void Initialize();

  private:
    friend class Singleton<ItemManager>;
    ItemManager() = default;
};
