#pragma once
#include "engine/GameObject.h"

// The two shared card widgets, loaded from "UI/Common" when first asked for.
class AppResc {
  public:
    static engine::GameObject* smallCard();
    static engine::GameObject* largeCard();
};
