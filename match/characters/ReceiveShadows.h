#pragma once
#include "engine/Object.h"
#include "match/characters/DataTable.h"
#include "match/characters/IActive.h"

namespace engine {
class Renderer;
}

namespace Zelt::Models {

// Whether a renderer receives shadows, switched at once or half-way through a change time.
class ReceiveShadows : public Graphics::IActive {
  public:
    explicit ReceiveShadows(engine::Renderer* rd);
    bool GetActive() const override;
    void SetActive(bool value, float chgTime) override;
    void Update(float deltaTime) override;

  private:
    engine::Handle<engine::Renderer> rd;
    Graphics::BoolLerp lerp;
};

}  // namespace Zelt::Models
