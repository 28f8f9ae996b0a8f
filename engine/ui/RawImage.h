#pragma once
#include <memory>

#include "engine/Rect.h"
#include "engine/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A texture drawn in the rectangle; uvRect (0..1 of the texture) chooses the part shown.
class RawImage : public Graphic {
  public:
    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect r) { uvRect_ = r; }

    // Sizes the rectangle to the shown part of the texture (nothing without a texture).
    void SetNativeSize() override;
    void Fields(FieldVisitor& v) override;

  private:
    std::shared_ptr<const Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
