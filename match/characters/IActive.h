#pragma once
#include "match/characters/Graphics.h"

namespace Zelt::Models {

// What the active setter shows and hides: at once, or as a fade advanced by Update.
class Graphics::IActive {
  public:
    virtual ~IActive() = default;
    virtual bool GetActive() const = 0;
    virtual void SetActive(bool value, float chgTime) = 0;
    virtual void Update(float deltaTime) = 0;
};

}  // namespace Zelt::Models
