#pragma once
#include <functional>

#include "engine/Routine.h"
#include "engine/templates/Authored.h"
#include "match/core/IGameStateUI.h"
#include "screens/match/Joystick_N.h"
#include "ui/UIBase.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

// The pitching panel's on-screen stick: the input area around the panel, the knob following the
// finger from where it came down, enabled in Ready2Hit while the user's side fields, with a short
// guide on the first pitches. It forwards the stick's events.
class JoystickUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    void Init() override;
    void Clear() override;

    // The rectangle of the input area's size (times the UI resolution factor unless ignored)
    // centred on the point.
    engine::Rect CalcInputRect(bool ignoreResolution, engine::Vector2 center) const;
    using UIBase::SetActive;
    void SetActive(bool value) override;
    // One visit of the touch logic (and a recomputed input area when one is due).
    void Refresh();
    void ForceRefresh() { Refresh(); }
    void MoveStick(engine::Vector2 offset);
    void SetEnable(bool value) { joystick.options.isAvailable = value; }
    void SetEnableJoystick() { SetEnable(true); }
    // The knob back in the centre.
    void ResetBack() { MoveStick({}); }
    void OnShowGuide();
    void SetActiveGuide(bool value);

    void OnInitStickEvent(engine::Vector2 point);
    void OnBeginStickEvent(const Joystick_N::Result& result);
    void OnMoveStickEvent(const Joystick_N::Result& result);
    void OnEndStickEvent(const Joystick_N::Result& result);

    // Shown in Ready2Hit while the user's side fields.
    void SetActive(GameStateType state);
    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType) override { Refresh(); }
    void OnExit(GameStateType) override {}

    bool isEnable() const { return joystick.options.isAvailable; }
    bool isDraging() const { return joystick.caches.isDragStart; }
    // The screen centre of the stick: where the input area is measured from.
    engine::Vector2 stickCenter() const;

    std::function<void(const Joystick_N::Result&)> onBeginEvent, onMoveEvent, onEndEvent;
    std::function<void()> onPitchSelectUI;

    engine::Handle<engine::GameObject> go_Joystick;
    engine::Handle<engine::Image> sprite_StickMain;
    engine::Handle<engine::RectTransform> rt_InputArea;
    engine::Handle<engine::Text> label_Guide;
    Joystick_N joystick;
    engine::Vector2 centerPos;
    engine::Vector3 orgnalPos;
    engine::Rect inputArea;
    bool isResize = false;
    bool isFixedPosition = false;
    bool isReleaseReset = false;

    static constexpr float kGuideSeconds = 1.5f;

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Routine GuideRoutine();
};
