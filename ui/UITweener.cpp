/*
 * Forwards static play and stop requests to the UITweener on a game object. Of does the lookup and
 * gives null for a missing object or player, which drops the request.
 */
#include "ui/UITweener.h"

#include "engine/GameObject.h"

namespace Zelt::UI {

namespace {

UITweener* Of(engine::GameObject* go) { return go ? go->GetComponent<UITweener>() : nullptr; }

}  // namespace

void UITweener::Play(engine::GameObject* go, bool bForward) {
    if (UITweener* t = Of(go)) t->Play(bForward);
}

void UITweener::PlayForward(engine::GameObject* go) {
    if (UITweener* t = Of(go)) t->PlayForward();
}

void UITweener::PlayReverse(engine::GameObject* go) {
    if (UITweener* t = Of(go)) t->PlayReverse();
}

void UITweener::Stop(engine::GameObject* go) {
    if (UITweener* t = Of(go)) t->Stop();
}

}  // namespace Zelt::UI
