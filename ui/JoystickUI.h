#pragma once
#include <functional>
#include <memory>

#include "engine/Authored.h"
#include "engine/Rect.h"
#include "engine/Vector3.h"
#include "match/flow/IGameStateUI.h"
#include "ui/Joystick_N.h"
#include "ui/UIBase.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

// The on-screen stick of the pitching panel: it places the input area, moves the knob with the
// finger, is available by match state, shows a short guide on the first pitches and forwards the
// stick's events.
class JoystickUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    JoystickUI();
    ~JoystickUI() override;

    void Init() override;
    void Clear() override;
    // The input rectangle of that size around c, scaled to the UI's resolution unless ignored.
    engine::Rect CalcInputRect(bool ignoreResolution, engine::Vector2 c) const;
    // Shown or hidden; the input area is measured again after the frame.
    void SetActive(bool value) override;
    // Both run the touch logic once.
    void Refresh();
    void ForceRefresh() { Refresh(); }
    void MoveStick(engine::Vector2 offset);
    void SetEnable(bool flag);
    void SetEnableJoystick() { SetEnable(true); }
    // The knob back at the centre.
    void ResetBack();
    // While the pitcher's guide is up: the guide text for 1.5 s, then the selection panel's turn.
    void OnShowGuide();
    void SetActiveGuide(bool flag);

    void OnInitStickEvent(engine::Vector2 p);
    void OnBeginStickEvent(const Joystick_N::Result& r);
    void OnMoveStickEvent(const Joystick_N::Result& r);
    void OnEndStickEvent(const Joystick_N::Result& r);

    // Shown only in Ready2Hit while the user's side fields.
    using UIBase::SetActive;
    void SetActive(GameStateType state);
    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType) override { Refresh(); }
    void OnExit(GameStateType) override {}

    bool isEnable() const { return joystick && joystick->options.isAvailable; }
    bool isDraging() const { return joystick && joystick->caches.isDragStart; }

    engine::Handle<engine::GameObject> go_Joystick;
    engine::Handle<engine::Image> sprite_StickMain;
    engine::Handle<engine::RectTransform> rt_InputArea;
    engine::Handle<engine::Text> label_Guide;
    std::unique_ptr<Joystick_N> joystick;
    engine::Vector2 centerPos, orgnalPos;
    engine::Rect inputArea;
    bool isResize = false;
    bool isFixedPosition = false;
    bool isReleaseReset = false;
    std::function<void(const Joystick_N::Result&)> onBeginEvent, onMoveEvent, onEndEvent;
    std::function<void()> onPitchSelectUI;

    // The screen centre of the panel: where the input area is measured from.
    engine::Vector2 stickCenter() const;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void LateUpdate() override;
};
