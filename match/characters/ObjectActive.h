#pragma once
#include "engine/Object.h"
#include "match/characters/DataTable.h"
#include "match/characters/IActive.h"

namespace engine {
class GameObject;
}

namespace Zelt::Models {

// A scene object switched on or off, at once or half-way through a change time.
class ObjectActive : public Graphics::IActive {
  public:
    explicit ObjectActive(engine::GameObject* go);
    bool GetActive() const override;
    void SetActive(bool value, float chgTime) override;
    void Update(float deltaTime) override;

  private:
    engine::Handle<engine::GameObject> go;
    Graphics::BoolLerp lerp;
};

}  // namespace Zelt::Models
