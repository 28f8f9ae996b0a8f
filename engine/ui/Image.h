#pragma once
#include <array>
#include <memory>
#include <string_view>

#include "engine/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

// A sprite drawn in the rectangle. A filled image shows the part `fillAmount` (0..1) of it, by
// the fill method from the fill origin. Its preferred size is the sprite's size.
class Image : public Graphic, public ILayoutElement {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    static constexpr std::array<std::string_view, 4> TypeNames{"Simple", "Sliced", "Tiled", "Filled"};
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    static constexpr std::array<std::string_view, 5> FillMethodNames{"Horizontal", "Vertical", "Radial90",
                                                                     "Radial180", "Radial360"};

    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    // Shown instead of the sprite while set (a selectable's sprite swap); not authored.
    const std::shared_ptr<const Sprite>& overrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(std::shared_ptr<const Sprite> sprite) { overrideSprite_ = std::move(sprite); }
    const std::shared_ptr<const Sprite>& activeSprite() const {
        return overrideSprite_ ? overrideSprite_ : sprite_;
    }
    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value) { fillClockwise_ = value; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool value) { fillCenter_ = value; }

    // Sizes the rectangle to the sprite's size (nothing without a sprite).
    void SetNativeSize() override;

    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override { return sprite_ ? sprite_->size().x : 0.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override { return sprite_ ? sprite_->size().y : 0.0f; }

    void Fields(FieldVisitor& v) override;

  private:
    std::shared_ptr<const Sprite> sprite_;
    std::shared_ptr<const Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
};

}  // namespace engine
