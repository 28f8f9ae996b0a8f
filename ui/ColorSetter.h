#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "engine/Authored.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector3.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Button;
class GameObject;
class Graphic;
class Selectable;
class Toggle;
}  // namespace engine

// Paints target objects (images, texts, raw images, buttons, toggles) with colours that depend
// on a visual state. Each unit is one painting rule: a target, the state it belongs to, a colour
// given directly or by an id of the colour register, an optional outline or shadow and, for
// texts, a font and size. With its interactable flag set the setter follows the interactable flag
// of the button or toggle on its own object and that object's pointer and selection events.
class ColorSetter : public engine::Component,
                    public engine::Authored,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::ISelectHandler,
                    public engine::IDeselectHandler {
  public:
    enum class State {
        Normal,
        Highlight,
        Press,
        Disable,
        Custom0,
        Custom1,
        Custom2,
        Custom3,
        Custom4,
        Custom5,
        Custom6,
        Custom7,
        Custom8,
        Custom9
    };
    static constexpr std::array<std::string_view, 14> StateNames{
        "Normal",  "Highlight", "Press",   "Disable", "Custom0", "Custom1", "Custom2",
        "Custom3", "Custom4",   "Custom5", "Custom6", "Custom7", "Custom8", "Custom9"};
    enum class Effect { None, Outline, Shadow };
    static constexpr std::array<std::string_view, 3> EffectNames{"None", "Outline", "Shadow"};
    // An index into the register's fonts; None keeps the text's font.
    enum class FontStyle { None = -1, Midium = 0, Bold = 1, Max = 2 };
    static constexpr std::array<std::string_view, 4> FontStyleNames{"None", "Midium", "Bold", "Max"};

    struct ColorUnit {
        engine::Handle<engine::GameObject> mTarget;
        State mState = State::Normal;
        engine::Color mColor = engine::Color::white();
        int mID = 0;
        float mAlpha = 255.0f;
        FontStyle mFont = FontStyle::None;
        int mFontSize = 0;
        Effect mEffect = Effect::None;
        engine::Color mEffectColor = engine::Color::black();
        engine::Vector2 mEffectDistance;
        bool mGraphicAlpha = false;
        int mEffectID = 0;
        int mEffectAlpha = 0;
        bool mIsRegColor = false;
        bool mIsRegEffect = false;

        State state() const { return mState; }
        // The unit's own colour, or the register's colour of mID (white when absent) with
        // mAlpha / 255 when it uses the register and the register holds colours.
        engine::Color GetColor() const;
        // Everything (toggle, button, image, text, raw image: the first that applies), only when
        // the register holds a colour.
        void Apply() const;
        // The graphics only: image, text, raw image, the first that applies.
        void ApplyGraphic() const;
        bool ApplyToggle() const;
        bool ApplyButton() const;
        bool ApplyImage() const;
        bool ApplyText() const;
        bool ApplyRawImage() const;
        void ApplyEffect(engine::Graphic* graphic) const;

      private:
        bool ApplyBlock(engine::Selectable* selectable) const;
        bool Paint(engine::Graphic* graphic) const;
    };

    // The units of the state, in list order (empty when there are none).
    std::vector<const ColorUnit*> FindUnits(State state) const;
    // Applies every unit of the state in full; a unit that uses the register but has no target is
    // skipped with a log line. This is what the widgets call.
    void SetColor(State state);
    void SetColor(const std::vector<const ColorUnit*>& units);
    // Paints only the graphics of the units.
    void SetColorGraphics(const std::vector<const ColorUnit*>& units);

    bool isInteractable() const { return mIsInteractable; }
    std::vector<ColorUnit>& units() { return mList; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnSelect(engine::BaseEventData& eventData) override;
    void OnDeselect(engine::BaseEventData& eventData) override;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    void StartColor();
    void FindSelectables();
    // Without a button, or with an interactable one.
    bool ButtonAllows() const;
    void PaintGraphics(State state);

    bool mIsInteractable = false;
    bool mInit = false;
    bool mParentEnable = true;
    engine::Handle<engine::Button> mButton;
    engine::Handle<engine::Toggle> mToggle;
    std::vector<ColorUnit> mList;
};
