#pragma once
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Authored.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector3.h"
#include "engine/ui/EventHandlers.h"
#include "ui/OptionRegister.h"
#include "ui/TextEffect.h"

namespace engine {
class Button;
class GameObject;
class Toggle;
}  // namespace engine

namespace Zelt::UI {

// Drives the colours and text effects of a set of target elements by an interaction state. With
// isInteractable set it follows the button or toggle on its own object (Disable while that is not
// interactable) and shows Press while a pointer is down on it; otherwise it stays on Normal.
// Button and toggle targets take their Normal, Press and Disable colours into their colour block.
class UIOption : public engine::Component,
                 public engine::Authored,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler {
  public:
    enum class State {
        Normal,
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
    static constexpr std::array<std::string_view, 13> StateNames{
        "Normal",  "Press",   "Disable", "Custom0", "Custom1", "Custom2", "Custom3",
        "Custom4", "Custom5", "Custom6", "Custom7", "Custom8", "Custom9"};
    enum class Graphics { Text, Image, RawImage, Toggle, Button, CanvasAlpha };
    static constexpr std::array<std::string_view, 6> GraphicsNames{"Text",   "Image",  "RawImage",
                                                                   "Toggle", "Button", "CanvasAlpha"};

    struct UnitData {
        enum class DataType { Color, Effect };
        bool mUseID = true;
        DataType mDataType = DataType::Color;
        State mState = State::Normal;
    };

    struct ColorUnitData : UnitData {
        engine::Color mColor = engine::Color::white();
        int mID = 0;
        int mAlpha = 255;
        // With ids: the contents colour table's colour (white for a missing id or one of 0 or
        // less) with mAlpha / 255; else mColor.
        engine::Color color() const;
        engine::Color Get() const { return color(); }
    };

    struct EffectUnitData : UnitData {
        EffectUnitData() { mDataType = DataType::Effect; }
        TextEffect mEffectType = TextEffect::None;
        engine::Color mColor = engine::Color::white();
        int mID = 0;
        engine::Vector2 mDist;  // whole units
        bool mGraphicA = false;
        std::optional<OptionRegister::EffectData> effectData;

        // With ids these come from the option register (white, (1, 1), false when absent).
        engine::Color effectColor() const;
        engine::Vector2 effectDistance() const;
        bool isGraphicAlpha() const;
        void Load();
    };

    struct TargetUnit {
        engine::Handle<engine::GameObject> mTarget;
        Graphics mGraphics = Graphics::Text;
        std::vector<ColorUnitData> mColor;
        std::vector<EffectUnitData> mEffect;

        bool isValid() const { return static_cast<bool>(mTarget); }
        std::vector<ColorUnitData>& colors() { return mColor; }
        std::vector<EffectUnitData>& effects() { return mEffect; }
        const ColorUnitData* FindColorUnit(State state) const;
        const EffectUnitData* FindEffectUnit(State state) const;
        // Images, texts, raw images and canvas alphas; buttons and toggles take colour blocks.
        void Apply(State state);
        void SetButtonAndToggle();

      private:
        bool ApplyColor(State state, engine::Graphic* graphic);
        void ApplyTextEffect(State state);
        bool ApplyCanvasAlpha(State state);
        void ApplyBlock(engine::Component* selectable);
    };

    // The first call (or the start) paints the start state; later calls do nothing.
    void Init();
    void StartColor();
    void SetOption(State state);
    void SetOption(int index, State state);
    void OnDisableSelectable(bool bEnable);

    bool isInteractable() const { return mIsInteractable; }
    const std::vector<TargetUnit>& targets() const { return mTargets; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnEnable() override { StartColor(); }
    void Start() override { Init(); }
    void Update() override;

  private:
    bool PressAllowed() const;

    bool mIsInteractable = false;
    std::vector<TargetUnit> mTargets;
    bool mInit = false;
    bool mParentEnable = true;
    bool mLookedUp = false;
    engine::Handle<engine::Button> mButton;
    engine::Handle<engine::Toggle> mToggle;
};

}  // namespace Zelt::UI
