/*
 * Turns the authored entries into running tweens or directly applied values. A play request goes
 * through the optional delay, then to one entry or all of them, and each entry picks its target
 * value from the direction. Starting and snapping both record that direction in one flag shared by
 * the whole player, and completion passes it to the listeners. Since tweens start from the current
 * value, a play that must begin at the from-values needs SetBeginState first, as OnEnable does.
 */
#include "ui/TweenListPlayer.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "ui/UITweener.h"
#include "ui/UnitTweener.h"

namespace {

engine::Vector2 XY(engine::Vector3 v) { return {v.x, v.y}; }

// The component of type T on the target's own object, or null for a null target.
template <typename T>
T* On(engine::RectTransform* target) {
    return target ? target->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

template <typename IdColors>
void TweenListPlayer<IdColors>::OnEnable() {
    // Stopping comes before the snap, so that an older scale, position, rotation or colour tween
    // can't write over the begin values. It runs even when playOnStart is off.
    Stop();
    if (!playOnStart) return;
    SetBeginState();
    PlayForward();
}

// Common entry of all the play calls. isPlaying turns true here, so it already covers the delay,
// and with no positive delay the tweens start within this call.
template <typename IdColors>
void TweenListPlayer<IdColors>::Request(int index, bool forward) {
    isPlaying = true;
    if (index >= 0) argIndex = index;
    if (delayTime <= 0.0f) {
        PlayNow(index, forward);
        return;
    }
    // The lambda captures nothing and takes its values as parameters: parameters are copied into
    // the coroutine's frame, whereas captures would die with the temporary lambda at the first
    // wait. The direction is fixed at the request, while the index is read from argIndex when the
    // wait ends.
    StartCoroutine([](TweenListPlayer* self, bool single, bool fwd) -> engine::Routine {
        co_await engine::WaitForSeconds{self->delayTime};
        self->PlayNow(single ? self->argIndex : -1, fwd);
    }(this, index >= 0, forward));
}

template <typename IdColors>
void TweenListPlayer<IdColors>::PlayNow(int index, bool forward) {
    if (index < 0) {
        for (const TweenData& entry : mList) PlayEntry(entry, forward);
        return;
    }
    // An index past the end plays nothing: with three entries, 2 is the last that plays.
    if (index < static_cast<int>(mList.size())) PlayEntry(mList[static_cast<size_t>(index)], forward);
}

// Starts one tween towards vecTo or toColor when forward, vecFrom or fromColor in reverse. An
// entry without a target, or without the Graphic or CanvasGroup its type needs, is skipped.
template <typename IdColors>
void TweenListPlayer<IdColors>::PlayEntry(const TweenData& entry, bool forward) {
    engine::RectTransform* target = entry.target.get();
    if (!target || entry.tweenType >= TweenType::Max) return;
    isForward_ = forward;
    engine::Vector3 to = forward ? entry.vecTo : entry.vecFrom;
    engine::Tween tween;
    switch (entry.tweenType) {
        case TweenType::Scale:
            tween = engine::Tweens::Scale(target, to, entry.duration);
            break;
        case TweenType::Position:
            tween = engine::Tweens::AnchorPos(target, XY(to), entry.duration, true);
            break;
        case TweenType::Rotation:
            tween = engine::Tweens::Rotate(target, to, entry.duration);
            break;
        case TweenType::Color: {
            auto* graphic = On<engine::Graphic>(target);
            if (!graphic) return;
            tween = engine::Tweens::Color(graphic, GetRealColor(entry, forward), entry.duration);
            break;
        }
        case TweenType::Size:
            tween = engine::Tweens::SizeDelta(target, XY(to), entry.duration, false);
            break;
        case TweenType::Canvas_A: {
            auto* group = On<engine::CanvasGroup>(target);
            if (!group) return;
            tween = engine::Tweens::Fade(group, (forward ? entry.toColor : entry.fromColor).colorA(),
                                         entry.duration);
            break;
        }
        case TweenType::Max:
            return;
    }
    // Endless tweens get no completion callback, so isPlaying stays true until Stop.
    if (loopType == LoopType::Loop) {
        tween.SetLoops(-1, engine::LoopType::Yoyo);
        return;
    }
    // The callback holds a handle and tests it, rather than using a bare this, because the tween
    // may finish after the player is gone.
    tween.OnComplete([self = engine::Handle<TweenListPlayer>(this)] {
        if (self) self->OnCompleteTween();
    });
}

template <typename IdColors>
void TweenListPlayer<IdColors>::OnCompleteTween() {
    isPlaying = false;
    // loopType is public and may have changed since the tween began, so it is tested again before
    // listeners are told.
    if (loopType != LoopType::Loop) onTweenComplete.Invoke(isForward_);
}

// With isUseID the red, green and blue come from the table and the opacity from the entry's own
// alpha, so alpha 51 gives 0.2. Without it the stored colour is used whole, including its own
// opacity, and the alpha number is not read.
template <typename IdColors>
engine::Color TweenListPlayer<IdColors>::GetRealColor(const TweenData& entry, bool forward) const {
    const TweenColorData& end = forward ? entry.toColor : entry.fromColor;
    if (!entry.isUseID) return end.color;
    engine::Color c = IdColors::Get(end.ID);
    c.a = end.colorA();
    return c;
}

template <typename IdColors>
void TweenListPlayer<IdColors>::Stop() {
    isPlaying = false;
    for (const TweenData& entry : mList) {
        engine::RectTransform* target = entry.target.get();
        if (!target) continue;
        switch (entry.tweenType) {
            case TweenType::Scale:
            case TweenType::Position:
            case TweenType::Rotation:
                engine::Tweens::Kill(target);
                break;
            case TweenType::Color:
                // Colour tweens were started on the graphic, not on the transform, so they are
                // killed by the graphic.
                if (auto* graphic = On<engine::Graphic>(target)) engine::Tweens::Kill(graphic);
                break;
            default:
                break;
        }
    }
}

template <typename IdColors>
void TweenListPlayer<IdColors>::SetBeginState() {
    for (const TweenData& entry : mList) Snap(entry, true, false);
}

template <typename IdColors>
void TweenListPlayer<IdColors>::Set(bool bForward) {
    for (const TweenData& entry : mList) Snap(entry, bForward, true);
}

// The start of forward and the end of reverse are the from-values; the other two the to-values.
template <typename IdColors>
void TweenListPlayer<IdColors>::Snap(const TweenData& entry, bool forward, bool atEnd) {
    engine::RectTransform* target = entry.target.get();
    if (!target) return;
    isForward_ = forward;
    // True when the to-values apply. SetBeginState passes forward true and atEnd false, giving the
    // from-values; Set(true) gives the to-values and Set(false) the from-values.
    bool toEnd = forward == atEnd;
    engine::Vector3 v = toEnd ? entry.vecTo : entry.vecFrom;
    switch (entry.tweenType) {
        case TweenType::Scale:
            target->SetLocalScale(v);
            break;
        case TweenType::Position:
            target->SetAnchoredPosition(XY(v));
            break;
        case TweenType::Rotation:
            target->SetEulerAngles(v);
            break;
        case TweenType::Size:
            target->SetSizeDelta(XY(v));
            break;
        case TweenType::Color:
            // The colour lookup gets toEnd rather than forward, since its flag simply picks
            // toColor or fromColor.
            if (auto* graphic = On<engine::Graphic>(target)) graphic->SetColor(GetRealColor(entry, toEnd));
            break;
        case TweenType::Canvas_A:
            if (auto* group = On<engine::CanvasGroup>(target))
                group->SetAlpha((toEnd ? entry.toColor : entry.fromColor).colorA());
            break;
        case TweenType::Max:
            break;
    }
}

template <typename IdColors>
void TweenListPlayer<IdColors>::Fields(engine::FieldVisitor& v) {
    // Shared by both colour records, so fromColor and toColor keep the same keys.
    auto colorEnd = [](engine::FieldVisitor& c, TweenColorData& end) {
        c.Field("color", end.color);
        c.Field("ID", end.ID);
        c.Field("alpha", end.alpha);
    };
    v.List("tweenList", mList, [&](engine::FieldVisitor& e, TweenData& entry) {
        e.Ref("target", entry.target);
        e.Enum("tweenType", entry.tweenType, TweenTypeNames);
        e.Field("vecFrom", entry.vecFrom);
        e.Field("vecTo", entry.vecTo);
        e.Field("isUseID", entry.isUseID);
        e.Record("fromColor", [&](engine::FieldVisitor& c) { colorEnd(c, entry.fromColor); });
        e.Record("toColor", [&](engine::FieldVisitor& c) { colorEnd(c, entry.toColor); });
        e.Field("duration", entry.duration);
    });
    v.Field("playOnStart", playOnStart);
    v.Enum("loopType", loopType, LoopTypeNames);
    v.Field("delayTime", delayTime);
    v.Field("onTweenComplete", onTweenComplete);
}

// The member bodies are defined in this source, not in the header, so each IdColors type used
// elsewhere needs its instantiation here or its users won't link.
template class TweenListPlayer<Zelt::UI::OptionRegisterColors>;
template class TweenListPlayer<Unit::SkinRegisterColors>;
