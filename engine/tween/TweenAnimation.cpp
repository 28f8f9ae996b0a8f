/*
 * Lets a component describe a tween in authored fields and drive it by method, registered name or
 * id. The tween is built on demand: Create reads the fields and picks a factory, and Ensure keeps
 * the result paused until a control call moves it. Once a tween is killed, for example by
 * auto-kill on completion, the next call that goes through Ensure builds a new one from the
 * current fields.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

// Animates the target, or the component's own object when none is set. Field edits made later do
// not reach the ease, delay, loop or id settings of a tween already built.
Tween TweenAnimation::Create() {
    GameObject* object = target ? target.get() : gameObject();
    Transform* t = object->transform();
    auto* rt = dynamic_cast<RectTransform*>(t);
    Graphic* graphic = object->GetComponent<Graphic>();
    CanvasGroup* group = object->GetComponent<CanvasGroup>();
    Vector2 end2(endValue.x, endValue.y);
    Tween made;
    // The cases that need a particular component leave the handle empty when it is absent, which
    // the check after the switch reports.
    switch (animationType) {
        case AnimationType::Move:
            made = Tweens::Move(t, endValue, duration);
            break;
        case AnimationType::LocalMove:
            made = Tweens::LocalMove(t, endValue, duration);
            break;
        case AnimationType::Scale:
            made = Tweens::Scale(t, endValue, duration);
            break;
        case AnimationType::Rotate:
            made = Tweens::Rotate(t, endValue, duration);
            break;
        case AnimationType::LocalRotate:
            made = Tweens::LocalRotate(t, endValue, duration);
            break;
        case AnimationType::AnchorPos:
            if (rt) made = Tweens::AnchorPos(rt, end2, duration, snapping);
            break;
        case AnimationType::Size:
            if (rt) made = Tweens::SizeDelta(rt, end2, duration, snapping);
            break;
        case AnimationType::Color:
            if (graphic) made = Tweens::Color(graphic, endColor, duration);
            break;
        case AnimationType::Fade:
            if (graphic) made = Tweens::Fade(graphic, endAlpha, duration);
            break;
        case AnimationType::CanvasGroupFade:
            if (group) made = Tweens::Fade(group, endAlpha, duration);
            break;
        case AnimationType::Text:
            if (auto* text = object->GetComponent<engine::Text>())
                made = Tweens::Text(text, endText, duration);
            break;
    }
    if (!made.IsActive()) {
        Log::Error("[Tween] \"{}\": the target \"{}\" has nothing to animate as {}", name(), object->name(),
                   AnimationTypeNames[static_cast<size_t>(animationType)]);
        return made;
    }
    // The tween's state is shared and may animate another object, so the callbacks hold a handle
    // to this component and test it before invoking its events.
    Handle<TweenAnimation> self(this);
    made.SetEase(ease)
        .SetDelay(delay)
        .SetLoops(loops, loopType)
        .SetUpdate(isIndependentUpdate)
        .SetAutoKill(autoKill)
        .SetId(animationId);
    made.OnComplete([self] {
        if (self) self->onComplete.Invoke();
    });
    made.OnRewind([self] {
        if (self) self->onRewind.Invoke();
    });
    return made;
}

// Reuses a live tween with its position and play state untouched. If Create fails, the handle
// stays empty, calls on it do nothing, and each further Ensure tries and logs again.
Tween& TweenAnimation::Ensure() {
    if (!tween_.IsActive()) {
        tween_ = Create();
        // Paused at once, so building a tween does not by itself start the motion.
        tween_.Pause();
    }
    return tween_;
}

// Makes the controls callable by name; Kill is not among them. The lambdas hold a plain pointer to
// this component, so they must not be called after it is gone.
void TweenAnimation::Awake() {
    RegisterMethod("Play", [this] { Play(); });
    RegisterMethod("Pause", [this] { Pause(); });
    RegisterMethod("Restart", [this] { Restart(); });
    RegisterMethod("Rewind", [this] { Rewind(); });
    RegisterMethod("PlayForward", [this] { PlayForward(); });
    RegisterMethod("PlayBackwards", [this] { PlayBackwards(); });
    RegisterMethod("Complete", [this] { Complete(); });
}

void TweenAnimation::Start() {
    // Builds the tween even without autoPlay, so a missing component is logged here and not at the
    // first control call. A tween made by an earlier call is kept.
    Ensure();
    if (autoPlay) tween_.Play();
}

// Ends the motion where it stands; onComplete is not invoked.
void TweenAnimation::OnDestroy() { tween_.Kill(); }

void TweenAnimation::Play() { Ensure().Play(); }
// Pause, Rewind, PlayBackwards and Kill act on the existing tween only, since a fresh one has
// nothing to stop or undo. With none, or a killed one, they do nothing.
void TweenAnimation::Pause() { tween_.Pause(); }
void TweenAnimation::Restart() { Ensure().Restart(); }
void TweenAnimation::Rewind() { tween_.Rewind(); }
void TweenAnimation::PlayForward() { Ensure().PlayForward(); }
void TweenAnimation::PlayBackwards() { tween_.PlayBackwards(); }
void TweenAnimation::Complete() { Ensure().Complete(); }
void TweenAnimation::Kill() { tween_.Kill(); }

template <typename Fn>
int TweenAnimation::ForEachWithId(GameObject* object, std::string_view wanted, Fn&& fn) {
    if (!object) return 0;
    int count = 0;
    for (TweenAnimation* a : object->GetComponents<TweenAnimation>()) {
        if (!wanted.empty() && a->animationId != wanted) continue;
        fn(*a);
        ++count;
    }
    return count;
}

int TweenAnimation::RestartById(GameObject* object, std::string_view id) {
    return ForEachWithId(object, id, [](TweenAnimation& a) { a.Restart(); });
}
int TweenAnimation::PlayById(GameObject* object, std::string_view id) {
    return ForEachWithId(object, id, [](TweenAnimation& a) { a.Play(); });
}
int TweenAnimation::RewindById(GameObject* object, std::string_view id) {
    return ForEachWithId(object, id, [](TweenAnimation& a) { a.Rewind(); });
}
int TweenAnimation::PlayBackwardsById(GameObject* object, std::string_view id) {
    return ForEachWithId(object, id, [](TweenAnimation& a) { a.PlayBackwards(); });
}

void TweenAnimation::Fields(FieldVisitor& v) {
    // The key differs from the member name: "id" fills animationId, the value the ById calls
    // compare.
    v.Field("id", animationId);
    v.Enum("animationType", animationType, AnimationTypeNames);
    v.Ref("target", target);
    v.Field("endValue", endValue);
    v.Field("endColor", endColor);
    v.Field("endAlpha", endAlpha);
    v.Field("endText", endText);
    v.Field("duration", duration);
    v.Field("delay", delay);
    // Enums go through their name tables, so each table's order must follow its enumerators.
    v.Enum("ease", ease, EaseNames);
    v.Field("loops", loops);
    v.Enum("loopType", loopType, LoopTypeNames);
    v.Field("isIndependentUpdate", isIndependentUpdate);
    v.Field("snapping", snapping);
    v.Field("autoPlay", autoPlay);
    v.Field("autoKill", autoKill);
    v.Field("onComplete", onComplete);
    v.Field("onRewind", onRewind);
}

}  // namespace engine
