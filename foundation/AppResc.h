#pragma once
#include "engine/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

// The two shared card widgets, loaded from "UI/Common" when first asked for.
class AppResc {
  public:
    static engine::GameObject* smallCard();
    static engine::GameObject* largeCard();
};
