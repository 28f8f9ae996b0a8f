/*
 * Stands between the touch logic in Joystick_N and the pitching panel's widgets. Init builds the
 * stick and hooks its four callbacks; after that OnUpdate polls the touches through Refresh, and
 * the callbacks move the knob and pass results to the panel's own event functions. OnEnter sets
 * visibility and availability from the match state. Availability is kept in the stick's options,
 * so both classes test the same flag.
 */
#include "ui/JoystickUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/characters/Team.h"
#include "match/flow/GameUtil.h"
#include "match/situation/GameInfo.h"
#include "ui/MatchView.h"
#include "ui/UIUtil.h"

namespace {

bool Mine(const Match::Team* team) { return team && team->isMyTeam(); }

}  // namespace

JoystickUI::JoystickUI() = default;
JoystickUI::~JoystickUI() = default;

void JoystickUI::Fields(engine::FieldVisitor& v) {
    v.Ref("go_Joystick", go_Joystick);
    v.Ref("sprite_StickMain", sprite_StickMain);
    v.Ref("rt_InputArea", rt_InputArea);
    v.Ref("label_Guide", label_Guide);
    v.Field("isReleaseReset", isReleaseReset);
}

engine::Vector2 JoystickUI::stickCenter() const {
    const engine::Vector3 at = transform()->position();
    return {at.x, at.y};
}

void JoystickUI::Init() {
    UIBase::Init();
    if (engine::GameObject* root = go_Joystick.get()) {
        // Kept so that ResetBack can return a root that OnInitStickEvent has moved.
        const engine::Vector3 at = root->transform()->position();
        orgnalPos = {at.x, at.y};
    }
    joystick = std::make_unique<Joystick_N>();
    inputArea = CalcInputRect(false, stickCenter());
    joystick->Init(inputArea);
    joystick->onInit = [this](engine::Vector2 p) { OnInitStickEvent(p); };
    joystick->onBegin = [this](const Joystick_N::Result& r) { OnBeginStickEvent(r); };
    joystick->onMove = [this](const Joystick_N::Result& r) { OnMoveStickEvent(r); };
    joystick->onEnd = [this](const Joystick_N::Result& r) { OnEndStickEvent(r); };
    isResize = true;
    // While this is set, OnInitStickEvent leaves the root in place and only the measuring centre
    // follows the finger.
    isFixedPosition = true;
    UIUtil::SetText(label_Guide.get(), 912047);
    UIUtil::SetActive(label_Guide.get(), false);
}

void JoystickUI::Clear() {
    // The stick itself stays until the next Init replaces it; only its callbacks, which capture
    // this panel, are dropped.
    if (joystick) joystick->Clear();
    onBeginEvent = onMoveEvent = onEndEvent = nullptr;
    onPitchSelectUI = nullptr;
    UIBase::Clear();
}

engine::Rect JoystickUI::CalcInputRect(bool ignoreResolution, engine::Vector2 c) const {
    // For a size of 200 by 100, a scale of 0.5 and a centre of (300, 200), the result starts at
    // (250, 175) and is 100 wide and 50 high. Without an input area it is an empty rectangle at c.
    const float k = ignoreResolution ? 1.0f : GameUtil::resolutionToNGUI();
    const engine::Vector2 s = rt_InputArea ? rt_InputArea->size() : engine::Vector2{};
    return {c.x - k * s.x / 2.0f, c.y - k * s.y / 2.0f, k * s.x, k * s.y};
}

void JoystickUI::SetActive(bool value) {
    UIBase::SetActive(value);
    // Showing requests one measurement in LateUpdate; hiding cancels a request still pending.
    isResize = value;
}

void JoystickUI::LateUpdate() {
    if (!isResize || !joystick) return;
    inputArea = CalcInputRect(false, stickCenter());
    joystick->OnResize(inputArea);
    isResize = false;
}

void JoystickUI::Refresh() {
    if (joystick) joystick->OnTouchEvent();
}

void JoystickUI::MoveStick(engine::Vector2 offset) {
    if (engine::Image* knob = sprite_StickMain.get())
        knob->transform()->SetLocalPosition({offset.x, offset.y, knob->transform()->localPosition().z});
}

void JoystickUI::SetEnable(bool flag) {
    if (joystick) joystick->options.isAvailable = flag;
}

void JoystickUI::ResetBack() {
    MoveStick({});
    if (isReleaseReset)
        if (engine::GameObject* root = go_Joystick.get())
            root->transform()->SetPosition({orgnalPos.x, orgnalPos.y, root->transform()->position().z});
}

void JoystickUI::SetActiveGuide(bool flag) {
    UIUtil::SetActive(label_Guide.get(), flag);
    // The guide and the knob replace each other, so one call keeps them opposite.
    UIUtil::SetActive(sprite_StickMain.get(), !flag);
}

void JoystickUI::OnShowGuide() {
    const Match::GameInfo* info = MatchView::InfoOf(*this);
    if (!info || !info->isPitcherGuide) return;
    SetActiveGuide(true);
    // The panel is passed as a parameter, which is copied into the coroutine's frame; a capture
    // would belong to the lambda object, which is gone before the wait ends.
    StartCoroutine([](JoystickUI* self) -> engine::Routine {
        co_await engine::WaitForSeconds{1.5f};
        // Looked up again, since the match info may have gone during the wait. The flag is cleared
        // before onPitchSelectUI, so its handler finds the guide finished.
        if (Match::GameInfo* shared = MatchView::InfoOf(*self)) shared->SetPitchGuide(false);
        self->SetActiveGuide(false);
        if (self->onPitchSelectUI) self->onPitchSelectUI();
    }(this));
}

void JoystickUI::OnInitStickEvent(engine::Vector2 p) {
    // OnTouchEvent calls this before it tests availability, so the flag set here already counts
    // for the same touch.
    SetEnable(true);
    // The stick measures from where the finger came down.
    if (engine::GameObject* root = go_Joystick.get()) {
        if (!isFixedPosition && inputArea.Contains(p))
            root->transform()->SetPosition({p.x, p.y, root->transform()->position().z});
        centerPos = p;
    }
    // Has to precede UpdateResult, which measures from this centre: with the finger down at (400,
    // 300), a move to (430, 310) inside the area gives a delta of (30, 10).
    joystick->OnRePotiion(CalcInputRect(true, centerPos), centerPos);
    centerPos = joystick->caches.centerPosition;
}

void JoystickUI::OnBeginStickEvent(const Joystick_N::Result& r) {
    if (!isEnable()) return;
    MoveStick(r.deltaPosition);
    if (onBeginEvent) onBeginEvent(r);
}

void JoystickUI::OnMoveStickEvent(const Joystick_N::Result& r) {
    if (!isEnable()) return;
    MoveStick(r.deltaPosition);
    if (onMoveEvent) onMoveEvent(r);
}

void JoystickUI::OnEndStickEvent(const Joystick_N::Result& r) {
    if (!isEnable()) return;
    // The knob returns before the handler runs, so the handler finds the stick already at rest.
    ResetBack();
    if (onEndEvent) onEndEvent(r);
}

void JoystickUI::SetActive(GameStateType state) {
    SetActive(state == GameStateType::Ready2Hit && Mine(MatchView::DefenseOf(*this)));
}

void JoystickUI::OnEnter(GameStateType state) {
    SetActive(state);
    if (state != GameStateType::Ready2Hit) {
        if (Mine(MatchView::DefenseOf(*this))) SetEnable(false);
        return;
    }
    // Recentres a knob left off centre, since OnEndStickEvent skips ResetBack while the stick is
    // disabled.
    MoveStick({});
    // Wider than the visibility test: the stick is also available while the user's side bats,
    // though it is shown only while that side fields.
    SetEnable(Mine(MatchView::DefenseOf(*this)) || Mine(MatchView::AttackOf(*this)));
    if (joystick) joystick->ResetData();
    OnShowGuide();
}
