#pragma once
#include <memory>

#include "engine/Authored.h"
#include "engine/Component.h"
#include "engine/Vector3.h"
#include "engine/Vector4.h"

namespace engine {
class Graphic;
class Material;
}  // namespace engine

// Scrolls a UI graphic's texture through its material's "_TexScrollX" and "_TexScrollY" at
// uvAnimationRate per second of game time, from offset; disabling (or ResetData) puts it back at
// offset. A graphic or material missing when it is made is reported once and it stays idle.
class ScrollingUV : public engine::Component, public engine::Authored {
  public:
    engine::Vector2 offset;
    engine::Vector2 uvAnimationRate{1, 0};
    engine::Vector4 mTiling{1, 1, 1, 1};

    bool mInit() const { return mInit_; }
    engine::Vector2 mUVOffset() const { return mUVOffset_; }
    void ResetData();
    void UpdateMaterial();

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    engine::Handle<engine::Graphic> graphic;
    std::shared_ptr<engine::Material> mtrl;
    bool mInit_ = false;
    engine::Vector2 mUVOffset_;
};
