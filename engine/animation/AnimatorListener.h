#pragma once

namespace engine {

// A component that takes part in its object's animator passes: the root-motion step, and the
// inverse-kinematics pass of each layer that has one. A component that implements OnAnimatorMove
// takes the root motion over: the animator then no longer moves the object itself.
class AnimatorListener {
  public:
    virtual ~AnimatorListener() = default;
    virtual void OnAnimatorMove() { moveDeclined_ = true; }
    virtual void OnAnimatorIK(int /*layerIndex*/) {}

  private:
    friend class Animator;
    bool moveDeclined_ = false;  // set by the default OnAnimatorMove, so the animator knows no one took it
};

}  // namespace engine
