#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Quaternion.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class Text;
class Transform;

// The tweening library: per-property tweens on UI and scene objects, advanced once per frame (in
// the update of a hidden "[Tweens]" object) on scaled or unscaled time. Tweens made during an
// update start in the next one. Every factory takes the end value and the duration in seconds;
// the start value is the property's value when the tween starts (after its delay).
class Tweens {
  public:
    static Tween Move(Transform* target, Vector3 to, float duration);  // world position
    static Tween LocalMove(Transform* target, Vector3 to, float duration);
    static Tween Scale(Transform* target, Vector3 to, float duration);  // local scale
    // World rotation to Euler angles, each axis the shortest way round.
    static Tween Rotate(Transform* target, Vector3 toEuler, float duration);
    static Tween LocalRotate(Transform* target, Vector3 toEuler, float duration);
    // With snapping every value is rounded to whole units.
    static Tween AnchorPos(RectTransform* target, Vector2 to, float duration, bool snapping = false);
    static Tween SizeDelta(RectTransform* target, Vector2 to, float duration, bool snapping = false);
    static Tween Color(Graphic* target, engine::Color to, float duration);
    static Tween Fade(Graphic* target, float toAlpha, float duration);
    static Tween Fade(CanvasGroup* target, float toAlpha, float duration);
    // Types `to` into the text, from nothing, one character (not byte) at a time over the duration.
    static Tween Text(engine::Text* target, std::string to, float duration);
    // Any float: from the getter's value (read at the start) to `to`, written through the setter.
    // The tween belongs to `target` (killed with it and by it); null for none.
    static Tween To(Object* target, std::function<float()> getter, std::function<void(float)> setter,
                    float to, float duration);

    // Kills every tween on the target (completing them first when asked); returns how many.
    static int Kill(const Object* target, bool complete = false);
    static int KillById(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    static int RestartById(std::string_view id);
    static int RewindById(std::string_view id);
    static int PlayById(std::string_view id);
    static int PlayBackwardsById(std::string_view id);
    static int PlayForwardById(std::string_view id);
    static int PauseById(std::string_view id);
    // Running (not killed) tweens, all or on one target.
    static int TotalActiveTweens();
    static bool IsTweening(const Object* target);

    // Advances every tween; called by the hidden runner each frame.
    static void Update(float scaledDelta, float unscaledDelta);
    // Drops every tween without callbacks (the runner going away, a reset world).
    static void Clear();

  private:
    static Tween Add(Object* target, float duration, std::function<void()> capture,
                     std::function<void(float)> apply);
    // One value of a live object, read when the tween starts and then moved toward `to`.
    template <typename Owner, typename T, typename Get, typename Set>
    static Tween Lerped(Owner* target, T to, float duration, Get get, Set set);
    // Euler angles turned the shortest way toward `toEuler` from where the object is at the start.
    template <typename Get, typename Set>
    static Tween TurnedEuler(Transform* target, Vector3 toEuler, float duration, Get get, Set set);
    template <typename Fn>
    static int ForEach(Fn&& fn);
    static int ById(std::string_view id, void (Tween::*operation)());
};

}  // namespace engine
