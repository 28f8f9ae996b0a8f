#pragma once
#include <memory>

#include "engine/Authored.h"
#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {
class Graphic;
class Material;
}  // namespace engine

// A component that writes values into the material of the graphic on its object, found when it
// starts. Reads answer 0 (a colour of zeros) and writes do nothing without a material.
class UIMaterialDriver : public engine::Component, public engine::Authored {
  public:
    engine::Graphic* graphic() const { return graphic_.get(); }
    std::shared_ptr<engine::Material> animat() const { return animat_.lock(); }

  protected:
    void Start() override;

    float Get(const char* property) const;
    void Set(const char* property, float value);
    engine::Color GetColor(const char* property) const;
    void SetColor(const char* property, engine::Color value);

  private:
    engine::Handle<engine::Graphic> graphic_;
    std::weak_ptr<engine::Material> animat_;
};
