/*
 * Shows or hides the waiting indicator and drives its ball animation. Enabling it runs Loading,
 * which resets the balls and restarts the fade; OnLoadingComplete, registered by name in Awake,
 * then starts one Bounce coroutine per ball.
 */
#include "ui/WaitingUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "foundation/Debug.h"

namespace {

// The handle is taken by value because the coroutine outlives the call that starts it, and it is
// resolved only after the wait, since the ball may be gone by then.
engine::Routine Bounce(engine::Handle<engine::GameObject> ball, float delay) {
    co_await engine::WaitForSeconds{delay};
    if (engine::GameObject* b = ball.get()) {
        engine::TweenAnimation::RestartById(b, "movedown");
        engine::TweenAnimation::RestartById(b, "downscale1");
    }
}

}  // namespace

void WaitingUI::Active(bool value, std::string_view) {
    if (WaitingUI* indicator = main()) indicator->SetActive(value, false);
}

void WaitingUI::Break() {
    if (WaitingUI* indicator = main()) indicator->SetActive(false, true);
}

// The force flag only reaches the log line, so Break and Active(false) hide the indicator in the
// same way.
void WaitingUI::SetActive(bool value, bool force) {
    UIBase::SetActive(value);
    Debug::LogFormat("[WaitingUI] value({0}), force({1}))", value, force);
}

void WaitingUI::Awake() {
    RegisterMethod("OnLoadingComplete", [this] { OnLoadingComplete(); });
}

void WaitingUI::Loading() {
    RePosition();
    if (engine::TweenAnimation* fade = dtFade.get()) fade->Restart();
}

void WaitingUI::RePosition() {
    for (size_t i = 0; i < goBall.size(); ++i) {
        engine::GameObject* ball = goBall[i].get();
        if (!ball) continue;
        // Balls stand 35 units apart: indices 0, 1 and 2 land at x = -35, 0 and 35, which is
        // centred for three balls.
        ball->transform()->SetLocalPosition({-35.0f + 35.0f * static_cast<float>(i), 0, 0});
        ball->transform()->SetLocalScale({1, 1, 1});
    }
}

void WaitingUI::OnLoadingComplete() {
    // A fade that ends after the indicator was hidden starts nothing.
    if (!gameObject()->activeInHierarchy()) return;
    for (size_t i = 0; i < goBall.size(); ++i)
        StartCoroutine(Bounce(goBall[i], 0.2f * static_cast<float>(i)));
}

void WaitingUI::Fields(engine::FieldVisitor& v) {
    v.Ref("dtFade", dtFade);
    v.List("goBall", goBall,
           [](engine::FieldVisitor& f, engine::Handle<engine::GameObject>& ball) { f.Ref("object", ball); });
}
