/*
 * Builds tweens from pairs of closures and keeps their states in a list owned by the current
 * World. The factories end in Add, which stores capture (reads the start value) and apply (writes
 * the value for an eased progress); the two share the start value through a shared_ptr. The kill,
 * count and by-id calls go through ForEach, which, like Update, walks a copy of the list so that
 * callbacks may add or kill tweens meanwhile. A killed state is only flagged at first and leaves
 * the list at the end of an Update.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenState.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

struct TweenList {
    std::vector<std::shared_ptr<Tween::State>> tweens;
};
std::vector<std::shared_ptr<Tween::State>>& All() { return World::Current().Get<TweenList>().tweens; }

Vector2 Snapped(Vector2 v, bool snapping) { return snapping ? Vector2{std::round(v.x), std::round(v.y)} : v; }

// Euler angles reached the shortest way from `from`.
Vector3 ShortestEuler(Vector3 from, Vector3 to) {
    // The result may lie outside 0..360 so that a plain lerp turns the short way: from 350 to 10
    // the delta is +20, giving 370 rather than a 340 degree turn back.
    return {from.x + Mathf::DeltaAngle(from.x, to.x), from.y + Mathf::DeltaAngle(from.y, to.y),
            from.z + Mathf::DeltaAngle(from.z, to.z)};
}

}  // namespace

Tween Tweens::Add(Object* target, float duration, std::function<void()> capture,
                  std::function<void(float)> apply) {
    TweenRunner::Ensure();
    auto state = std::make_shared<Tween::State>();
    state->target = target;
    // Remembered apart from the handle, so that targetLost can tell a destroyed target from a
    // tween made without one.
    state->hasTarget = target != nullptr;
    // A negative duration counts as zero.
    state->duration = std::max(duration, 0.0f);
    state->capture = std::move(capture);
    state->apply = std::move(apply);
    All().push_back(state);
    return Tween(state);
}

Tween Tweens::To(Object* target, std::function<float()> getter, std::function<void(float)> setter, float to,
                 float duration) {
    // Shared by both closures: capture fills it when the tween starts, and apply reads it at each
    // step.
    auto from = std::make_shared<float>(0.0f);
    return Add(
        target, duration, [from, getter] { *from = getter ? getter() : 0.0f; },
        [from, setter, to](float t) {
            // Unclamped, so an ease that overshoots 1 carries the value past the end and back.
            if (setter) setter(Mathf::LerpUnclamped(*from, to, t));
        });
}

template <typename Owner, typename T, typename Get, typename Set>
Tween Tweens::Lerped(Owner* target, T to, float duration, Get get, Set set) {
    auto from = std::make_shared<T>();
    Handle<Owner> h(target);
    // Both closures dereference the handle without a test, so the target must be non-null and
    // alive when they run. Update drops tweens with a lost target before advancing them.
    return Add(
        target, duration, [from, h, get] { *from = get(*h); },
        [from, h, to, set](float t) { set(*h, *from + (to - *from) * t); });
}

template <typename Get, typename Set>
Tween Tweens::TurnedEuler(Transform* target, Vector3 toEuler, float duration, Get get, Set set) {
    auto from = std::make_shared<Vector3>();
    // The end is worked out in capture, not here, because the shortest way depends on the angles
    // the object has when the tween starts.
    auto end = std::make_shared<Vector3>();
    Handle<Transform> h(target);
    return Add(
        target, duration,
        [from, end, h, toEuler, get] {
            *from = get(*h);
            *end = ShortestEuler(*from, toEuler);
        },
        [from, end, h, set](float t) { set(*h, Quaternion::Euler(Vector3::LerpUnclamped(*from, *end, t))); });
}

Tween Tweens::Move(Transform* target, Vector3 to, float duration) {
    return Lerped(
        target, to, duration, [](Transform& t) { return t.position(); },
        [](Transform& t, Vector3 v) { t.SetPosition(v); });
}

Tween Tweens::LocalMove(Transform* target, Vector3 to, float duration) {
    return Lerped(
        target, to, duration, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, Vector3 v) { t.SetLocalPosition(v); });
}

Tween Tweens::Scale(Transform* target, Vector3 to, float duration) {
    return Lerped(
        target, to, duration, [](Transform& t) { return t.localScale(); },
        [](Transform& t, Vector3 v) { t.SetLocalScale(v); });
}

Tween Tweens::Rotate(Transform* target, Vector3 toEuler, float duration) {
    return TurnedEuler(
        target, toEuler, duration, [](Transform& t) { return t.eulerAngles(); },
        [](Transform& t, Quaternion q) { t.SetRotation(q); });
}

Tween Tweens::LocalRotate(Transform* target, Vector3 toEuler, float duration) {
    return TurnedEuler(
        target, toEuler, duration, [](Transform& t) { return t.localEulerAngles(); },
        [](Transform& t, Quaternion q) { t.SetLocalRotation(q); });
}

Tween Tweens::AnchorPos(RectTransform* target, Vector2 to, float duration, bool snapping) {
    return Lerped(
        target, to, duration, [](RectTransform& r) { return r.anchoredPosition(); },
        [snapping](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(Snapped(v, snapping)); });
}

Tween Tweens::SizeDelta(RectTransform* target, Vector2 to, float duration, bool snapping) {
    return Lerped(
        target, to, duration, [](RectTransform& r) { return r.sizeDelta(); },
        [snapping](RectTransform& r, Vector2 v) { r.SetSizeDelta(Snapped(v, snapping)); });
}

Tween Tweens::Color(Graphic* target, engine::Color to, float duration) {
    auto from = std::make_shared<engine::Color>();
    Handle<Graphic> h(target);
    return Add(
        target, duration, [from, h] { *from = h->color(); },
        [from, h, to](float t) { h->SetColor(engine::Color::LerpUnclamped(*from, to, t)); });
}

Tween Tweens::Fade(Graphic* target, float toAlpha, float duration) {
    Handle<Graphic> h(target);
    // The color is read again at each step and only its alpha replaced, so red, green and blue
    // changed by other code during the fade are kept.
    return To(
        target, [h] { return h->color().a; }, [h](float a) { h->SetColor(h->color().WithAlpha(a)); }, toAlpha,
        duration);
}

Tween Tweens::Text(engine::Text* target, std::string to, float duration) {
    Handle<engine::Text> h(target);
    // The byte offset after each character, so a cut never splits a UTF-8 sequence.
    std::vector<size_t> ends;
    // A byte whose top two bits are 10 continues a character, so an offset is recorded only where
    // the next byte is not one, or at the end. A one-byte letter followed by a two-byte one gives
    // the offsets 1 and 3.
    for (size_t i = 0; i < to.size(); ++i)
        if (i + 1 == to.size() || (static_cast<unsigned char>(to[i + 1]) & 0xC0) != 0x80)
            ends.push_back(i + 1);
    // Taken before `ends` is moved into the closure below.
    const float count = static_cast<float>(ends.size());
    return To(
        target, [] { return 0.0f; },
        [h, to = std::move(to), ends = std::move(ends), count](float shown) {
            // With 5 characters, progress 0.5 gives 2.5, which rounds to 3 shown. The clamp keeps
            // an overshooting ease within the text, and an empty text gives n = 0, so ends[n - 1]
            // is not reached.
            const auto n = static_cast<size_t>(std::clamp(std::round(shown * count), 0.0f, count));
            h->SetText(n == 0 ? std::string() : to.substr(0, ends[n - 1]));
        },
        1.0f, duration);
}

Tween Tweens::Fade(CanvasGroup* target, float toAlpha, float duration) {
    Handle<CanvasGroup> h(target);
    return To(
        target, [h] { return h->alpha(); }, [h](float a) { h->SetAlpha(a); }, toAlpha, duration);
}

template <typename Fn>
int Tweens::ForEach(Fn&& fn) {
    std::vector<std::shared_ptr<Tween::State>> snapshot = All();
    int count = 0;
    for (const auto& s : snapshot) {
        // The flag is tested at each turn because a callback run for an earlier tween may have
        // killed this one. Only tweens for which fn returns true are counted.
        if (!s->killed && fn(Tween(s))) ++count;
    }
    return count;
}

int Tweens::Kill(const Object* target, bool complete) {
    // Without this, null would match tweens that have no target or have lost it, since their
    // handles give null too.
    if (!target) return 0;
    return ForEach([&](Tween t) {
        if (t.state_->target.get() != target) return false;
        t.Kill(complete);
        return true;
    });
}

int Tweens::KillById(std::string_view id, bool complete) {
    return ForEach([&](Tween t) {
        if (t.id() != id) return false;
        t.Kill(complete);
        return true;
    });
}

int Tweens::KillAll(bool complete) {
    return ForEach([&](Tween t) {
        t.Kill(complete);
        return true;
    });
}

// Shared by the by-id calls below, which differ only in the Tween method they pass.
int Tweens::ById(std::string_view id, void (Tween::*operation)()) {
    return ForEach([&](Tween t) {
        if (t.id() != id) return false;
        (t.*operation)();
        return true;
    });
}

int Tweens::RestartById(std::string_view id) { return ById(id, &Tween::Restart); }
int Tweens::RewindById(std::string_view id) { return ById(id, &Tween::Rewind); }
int Tweens::PlayById(std::string_view id) { return ById(id, &Tween::Play); }
int Tweens::PlayBackwardsById(std::string_view id) { return ById(id, &Tween::PlayBackwards); }
int Tweens::PlayForwardById(std::string_view id) { return ById(id, &Tween::PlayForward); }
int Tweens::PauseById(std::string_view id) { return ById(id, &Tween::Pause); }

int Tweens::TotalActiveTweens() {
    // Paused tweens count as well, since neither this test nor ForEach looks at the playing flag.
    return ForEach([](Tween t) { return !t.state_->targetLost(); });
}

bool Tweens::IsTweening(const Object* target) {
    return ForEach([&](Tween t) { return target && t.state_->target.get() == target; }) > 0;
}

void Tweens::Update(float scaledDelta, float unscaledDelta) {
    // Tweens made by callbacks during the loop are not in this copy, so they first advance in the
    // next update. The copied pointers also keep the states alive if the list is changed or
    // cleared.
    std::vector<std::shared_ptr<Tween::State>> snapshot = All();
    for (const auto& s : snapshot) {
        if (s->killed) continue;
        if (s->targetLost()) {
            // The flag is set directly, without Kill or a last apply, as there is no object left
            // to write to.
            s->killed = true;
            continue;
        }
        s->Advance(s->unscaled ? unscaledDelta : scaledDelta);
    }
    // Erases from the live list, not the copy, so tweens added during the loop stay, and those
    // killed between updates go too.
    std::erase_if(All(), [](const auto& s) { return s->killed; });
}

void Tweens::Clear() { All().clear(); }

}  // namespace engine
