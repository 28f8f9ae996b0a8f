/*
 * Turns pointer input into knob movement and forwarded callbacks. Refresh drives it: it renews the
 * input area when that is due, then lets Joystick_N read the pointer, which calls back into the
 * stick event handlers wired up in Init. The begin, move and end handlers move the knob image and
 * pass the result to the owner's callbacks. Entering a state decides whether the panel shows and
 * whether the stick is available, and on Ready2Hit it may also start the timed guide.
 */
#include "screens/match/JoystickUI.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/templates/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/characters/Team.h"
#include "match/core/GameInfo.h"
#include "match/core/GameUtil.h"
#include "match/core/Instance.h"
#include "ui/UIUtil.h"

namespace {

bool UserFields() {
    const Match::Team* team = Match::Instance::defenseTeam();
    return team && team->isMyTeam();
}

// True whichever side is fielding, as long as one of the two teams is the user's; a missing team
// counts as not the user's.
bool UserPlays() {
    const Match::Team* away = Match::Instance::awayTeam();
    const Match::Team* home = Match::Instance::homeTeam();
    return (away && away->isMyTeam()) || (home && home->isMyTeam());
}

constexpr int kGuideString = 912047;

}  // namespace

// isResize and isFixedPosition are not visited, since Init sets them in code.
void JoystickUI::Fields(engine::FieldVisitor& v) {
    v.Ref("go_Joystick", go_Joystick);
    v.Ref("sprite_StickMain", sprite_StickMain);
    v.Ref("rt_InputArea", rt_InputArea);
    v.Ref("label_Guide", label_Guide);
    v.Field("isReleaseReset", isReleaseReset);
}

engine::Vector2 JoystickUI::stickCenter() const {
    const engine::Transform* root = go_Joystick ? go_Joystick->transform() : transform();
    const engine::Vector3 p = root->position();
    return {p.x, p.y};
}

void JoystickUI::Init() {
    orgnalPos = go_Joystick ? go_Joystick->transform()->position() : transform()->position();
    // Starting from a fresh Joystick_N discards the callbacks, result and drag of an earlier Init.
    // The lambdas below capture this, so they must not outlive the panel; Clear drops them.
    joystick = Joystick_N{};
    centerPos = stickCenter();
    inputArea = CalcInputRect(false, centerPos);
    joystick.Init(inputArea);
    joystick.onInit = [this](engine::Vector2 p) { OnInitStickEvent(p); };
    joystick.onBegin = [this](const Joystick_N::Result& r) { OnBeginStickEvent(r); };
    joystick.onMove = [this](const Joystick_N::Result& r) { OnMoveStickEvent(r); };
    joystick.onEnd = [this](const Joystick_N::Result& r) { OnEndStickEvent(r); };
    isResize = true;
    isFixedPosition = true;
    UIUtil::SetText(label_Guide.get(), kGuideString);
    UIUtil::SetActive(label_Guide.get(), false);
}

void JoystickUI::Clear() {
    joystick.Clear();
    onBeginEvent = onMoveEvent = onEndEvent = nullptr;
    onPitchSelectUI = nullptr;
    UIBase::Clear();
}

// With a size of 200 x 100, a factor of 0.5 and the centre at (500, 300), the result starts at
// (450, 275) and measures 100 x 50. Without rt_InputArea it has no size.
engine::Rect JoystickUI::CalcInputRect(bool ignoreResolution, engine::Vector2 c) const {
    const float k = ignoreResolution ? 1.0f : GameUtil::resolutionToNGUI();
    const engine::Vector2 s = rt_InputArea ? rt_InputArea->size() : engine::Vector2{};
    return {c.x - k * s.x / 2.0f, c.y - k * s.y / 2.0f, k * s.x, k * s.y};
}

void JoystickUI::SetActive(bool value) {
    UIBase::SetActive(value);
    // Showing the panel asks Refresh for a new input area; hiding it withdraws a pending request,
    // including the one made by Init.
    isResize = value;
}

void JoystickUI::Refresh() {
    if (isResize) {
        // The panel may have moved since it was laid out.
        centerPos = stickCenter();
        inputArea = CalcInputRect(false, centerPos);
        joystick.OnResize(inputArea);
        isResize = false;
    }
    joystick.OnUpdate();
}

void JoystickUI::MoveStick(engine::Vector2 offset) {
    if (sprite_StickMain) sprite_StickMain->transform()->SetLocalPosition({offset.x, offset.y, 0.0f});
}

// Runs for a touch-down anywhere, before the input area is tested. Joystick_N clears its centre on
// a lift, so the centre and knob range have to be set again here, before UpdateResult subtracts
// that centre. With isFixedPosition set, as Init leaves it, the stick's object stays put and only
// the centre jumps to the finger, so a drag begins with a zero offset.
void JoystickUI::OnInitStickEvent(engine::Vector2 p) {
    SetEnableJoystick();
    if (!isFixedPosition && go_Joystick) {
        if (inputArea.Contains(p)) go_Joystick->transform()->SetPosition({p.x, p.y, orgnalPos.z});
        centerPos = p;
    } else if (isFixedPosition) {
        centerPos = p;
    }
    const engine::Rect knob = CalcInputRect(true, centerPos);
    joystick.OnRePotiion(knob, centerPos);
    centerPos = joystick.caches.centerPosition;
}

void JoystickUI::OnBeginStickEvent(const Joystick_N::Result& result) {
    if (!isEnable()) return;
    MoveStick(result.deltaPosition);
    if (onBeginEvent) onBeginEvent(result);
}

void JoystickUI::OnMoveStickEvent(const Joystick_N::Result& result) {
    if (!isEnable()) return;
    MoveStick(result.deltaPosition);
    if (onMoveEvent) onMoveEvent(result);
}

void JoystickUI::OnEndStickEvent(const Joystick_N::Result& result) {
    if (!isEnable()) return;
    // Recentring moves only the image; the result still holds the last offset, and that is what
    // onEndEvent receives.
    ResetBack();
    if (isReleaseReset && go_Joystick) go_Joystick->transform()->SetPosition(orgnalPos);
    if (onEndEvent) onEndEvent(result);
}

void JoystickUI::SetActive(GameStateType state) {
    SetActive(state == GameStateType::Ready2Hit && UserFields());
}

void JoystickUI::OnEnter(GameStateType state) {
    SetActive(state);
    if (state != GameStateType::Ready2Hit) {
        if (UserFields()) SetEnable(false);
        return;
    }
    ResetBack();
    SetEnable(UserPlays());
    // Drops a drag carried over from an earlier state, so a finger already held down is ignored
    // until it comes down again. The availability set above survives, because ResetData leaves the
    // options alone.
    joystick.ResetData();
    OnShowGuide();
}

// The guide text and the knob take turns: showing one hides the other.
void JoystickUI::SetActiveGuide(bool value) {
    UIUtil::SetActive(label_Guide.get(), value);
    UIUtil::SetActive(sprite_StickMain.get(), !value);
}

void JoystickUI::OnShowGuide() {
    const Match::GameInfo* info = Match::Instance::gameInfo();
    if (!info || !info->isPitcherGuide) return;
    SetActiveGuide(true);
    StartCoroutine(GuideRoutine());
}

// The match info is fetched again after the wait instead of being carried across it. If there is
// none by then, the knob still returns and onPitchSelectUI still runs.
engine::Routine JoystickUI::GuideRoutine() {
    co_await engine::WaitForSeconds{kGuideSeconds};
    if (Match::GameInfo* info = Match::Instance::gameInfo()) info->SetPitchGuide(false);
    SetActiveGuide(false);
    if (onPitchSelectUI) onPitchSelectUI();
}
