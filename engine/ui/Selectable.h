#pragma once
#include <array>
#include <memory>
#include <string_view>

#include "engine/Authored.h"
#include "engine/CachedCast.h"
#include "engine/Color.h"
#include "engine/Sprite.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Graphic;
class Image;

// The base of the controls (buttons, toggles, sliders, ...). It tracks the pointer and the
// selection and shows its state on its target graphic: a colour-tint transition cross-fades the
// graphic's tint to the state's colour of the colour block (times the multiplier), a sprite swap
// shows the state's sprite on a target image. A control is interactable when its own flag is set
// and every canvas group above allows interaction. Subclasses may override the handlers and the
// state transition (calling the base to keep the standard behaviour).
class Selectable : public Component,
                   public Authored,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
  public:
    enum class Transition { None, ColorTint, SpriteSwap };
    static constexpr std::array<std::string_view, 3> TransitionNames{"None", "ColorTint", "SpriteSwap"};
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
    static constexpr std::array<std::string_view, 5> SelectionStateNames{"Normal", "Highlighted", "Pressed",
                                                                         "Selected", "Disabled"};

    struct ColorBlock {
        Color normalColor = Color::white();
        Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
        Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
        Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
        Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5f};
        float colorMultiplier = 1.0f;
        float fadeDuration = 0.1f;
        Color Of(SelectionState state) const;
    };
    struct SpriteState {
        std::shared_ptr<const Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
    };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    bool IsInteractable() const;
    Transition transition() const { return transition_; }
    void SetTransition(Transition t) { transition_ = t; }
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& spriteState() const { return spriteState_; }
    void SetSpriteState(SpriteState s) { spriteState_ = std::move(s); }
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* g);
    Image* image() const;
    RectTransform* rectTransform() const { return CachedCast<RectTransform>(transform()); }

    SelectionState currentSelectionState() const;
    bool IsActive() const { return isActiveAndEnabled(); }
    // Makes this the event system's selected object.
    void Select();
    // A canvas group above changed; the state is shown again.
    void OnCanvasGroupChanged();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Fields(FieldVisitor& v) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransitionToSelectionState(bool instant = false);
    bool IsPressed() const { return IsActive() && isPointerDown_; }
    // Drops the pointer state (an exit, a drag taken elsewhere) and shows the state again.
    void InstantClearState();

  private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState spriteState_;
    Handle<Graphic> targetGraphic_;
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;
};

}  // namespace engine
