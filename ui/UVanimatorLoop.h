#pragma once
#include <array>
#include <memory>
#include <string_view>

#include "engine/Authored.h"
#include "engine/Component.h"
#include "engine/Material.h"

// Slides the main texture of the mesh renderer's material back and forth between offset 0 and
// fMove along one axis, at `speed` offset units per real second; it stands still while the game
// is paused (time scale 0).
class UVanimatorLoop : public engine::Component, public engine::Authored {
  public:
    enum class UV_dir { Horizontal, Vertical };
    static constexpr std::array<std::string_view, 2> UV_dirNames{"Horizontal", "Vertical"};

    float fMove = 1.0f;
    float speed = 0.0f;
    UV_dir dir = UV_dir::Horizontal;
    bool bForward = true;

    engine::Vector2 offset() const { return offset_; }
    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    std::weak_ptr<engine::Material> mtrl;
    engine::Vector2 offset_;
};
