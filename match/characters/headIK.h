#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/animation/AnimatorListener.h"

namespace engine {
class Animator;
}

// Turns a character shown outside a match toward a target through its animator's look-at pass.
class headIK : public engine::Component, public engine::AnimatorListener {
  public:
    void Apply(engine::Transform* t, float w) {
        target = t;
        fweight = w;
        ikActive = true;
    }
    // Off: only the weight is set. On: weight and the target's position, when there is a target.
    void OnAnimatorIK(int layerIndex) override;

    engine::Handle<engine::Animator> ani;
    engine::Handle<engine::Transform> target;
    bool ikActive = true;
    float fweight = 1.0f;

  protected:
    void Start() override;
};
