#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/Authored.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

// A tween authored with a template: one property of the target (this object unless set) to an
// end value, with duration, delay, ease, loops and its id. It is made when the component starts
// and plays then when autoPlay is set; afterwards it is played, paused, restarted, rewound or
// played backwards by call, by id (on one object or everywhere, Tweens::...ById), or by the
// named methods "Play", "Pause", "Restart", "Rewind", "PlayForward", "PlayBackwards" and
// "Complete" (so template events can drive it). onComplete and onRewind call named methods of
// the template (their persistent calls) and any listener. Replays use the start values taken
// when it first started; autoKill is off unless authored.
class TweenAnimation : public Component, public Authored {
  public:
    enum class AnimationType {
        Move,
        LocalMove,
        Scale,
        Rotate,
        LocalRotate,
        AnchorPos,
        Size,
        Color,
        Fade,
        CanvasGroupFade,
        Text
    };
    static constexpr std::array<std::string_view, 11> AnimationTypeNames{
        "Move", "LocalMove", "Scale", "Rotate",          "LocalRotate", "AnchorPos",
        "Size", "Color",     "Fade",  "CanvasGroupFade", "Text"};

    std::string animationId;  // authored as "id"
    AnimationType animationType = AnimationType::Scale;
    Handle<GameObject> target;
    Vector3 endValue;
    engine::Color endColor = engine::Color::white();
    float endAlpha = 1.0f;
    std::string endText;  // typed out by a Text animation; a new one takes effect when it is made again
    float duration = 1.0f;
    float delay = 0.0f;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool isIndependentUpdate = false;
    bool snapping = false;
    bool autoPlay = true;
    bool autoKill = false;
    Event<> onComplete;
    Event<> onRewind;

    void Play();
    void Pause();
    void Restart();
    void Rewind();
    void PlayForward();
    void PlayBackwards();
    void Complete();
    void Kill();
    Tween tween() const { return tween_; }

    // The animations with this id on the object (or all of them for an empty id).
    static int RestartById(GameObject* object, std::string_view id);
    static int PlayById(GameObject* object, std::string_view id);
    static int RewindById(GameObject* object, std::string_view id);
    static int PlayBackwardsById(GameObject* object, std::string_view id);

    void Fields(FieldVisitor& v) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    Tween& Ensure();
    Tween Create();
    template <typename Fn>
    static int ForEachWithId(GameObject* object, std::string_view id, Fn&& fn);
    Tween tween_;
};

}  // namespace engine
