#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "engine/Authored.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Vector3.h"
#include "engine/ui/RectTransform.h"

// A list of authored property tweens on UI elements (scale, anchored position, rotation, colour,
// size, canvas-group alpha), played forward or in reverse, all or one entry, after an optional
// delay, once or as an endless ping-pong. Each entry starts one library tween from the element's
// current value; only SetBeginState and Set snap elements to stored values. Once-tweens raise
// onTweenComplete(direction) once per finished entry; the first finished entry ends isPlaying.
// Stop kills the scale, position, rotation and colour tweens only, and not a pending delayed play.
// Colour ends given by id resolve through IdColors::Get(id) (white for an unknown id).
template <typename IdColors>
class TweenListPlayer : public engine::Component, public engine::Authored {
  public:
    enum class TweenType { Scale, Position, Rotation, Color, Size, Canvas_A, Max };
    static constexpr std::array<std::string_view, 7> TweenTypeNames{"Scale", "Position", "Rotation", "Color",
                                                                    "Size",  "Canvas_A", "Max"};
    enum class LoopType { Once, Loop };
    static constexpr std::array<std::string_view, 2> LoopTypeNames{"Once", "Loop"};

    struct TweenColorData {
        engine::Color color = engine::Color::white();
        int ID = 0;
        int alpha = 255;
        float colorA() const { return static_cast<float>(alpha) / 255.0f; }
    };
    struct TweenData {
        engine::Handle<engine::RectTransform> target;
        TweenType tweenType = TweenType::Scale;
        engine::Vector3 vecFrom, vecTo;
        bool isUseID = false;
        TweenColorData fromColor, toColor;
        float duration = 1.0f;
    };
    // The completion event: add with +=, remove by listener id, Clear with RemoveAllListeners.
    using TweenCompete = engine::Event<bool>;

    void Play(bool bForward) { bForward ? PlayForward() : PlayReverse(); }
    void Play(int index, bool bForward) { bForward ? PlayForward(index) : PlayReverse(index); }
    void PlayForward() { Request(-1, true); }
    void PlayReverse() { Request(-1, false); }
    void PlayForward(int index) { Request(index, true); }
    void PlayReverse(int index) { Request(index, false); }
    void Stop();
    void SetBeginState();
    // Snaps every entry to the end of the direction.
    void Set(bool bForward);

    const std::vector<TweenData>& tweenList() const { return mList; }
    std::vector<TweenData>& tweenList() { return mList; }
    bool playOnStart = true;
    LoopType loopType = LoopType::Once;
    float delayTime = 0.0f;
    TweenCompete onTweenComplete;
    bool isPlaying = false;
    bool isForward() const { return isForward_; }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

  private:
    // index -1: every entry.
    void Request(int index, bool forward);
    void PlayNow(int index, bool forward);
    void PlayEntry(const TweenData& entry, bool forward);
    void Snap(const TweenData& entry, bool forward, bool atEnd);
    void OnCompleteTween();
    engine::Color GetRealColor(const TweenData& entry, bool forward) const;

    std::vector<TweenData> mList;
    bool isForward_ = true;
    int argIndex = 0;
};
