#pragma once
#include "engine/Authored.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class Animation;
}

// Puts a timed event on its object's default legacy clip and relays it to the listeners authored
// on the template: {"type": "AnimationEventHandler", "eventTime": 0.5, "groupNo": 1,
// "aniEvent": [{"target": "", "method": "OnRelease"}]}. The clip is shared: a group number is
// added to it once, whatever number of objects carry the handler, and each still relays.
class AnimationEventHandler : public engine::Component, public engine::Authored {
  public:
    // What the added event calls, by the name "OnEvent".
    void OnEvent() { aniEvent.Invoke(); }

    void Fields(engine::FieldVisitor& v) override;

    engine::Handle<engine::Animation> animation;
    engine::Event<> aniEvent;
    float eventTime = 0.0f;  // a fraction of the clip's length
    int groupNo = 0;

  protected:
    void Awake() override;
};
