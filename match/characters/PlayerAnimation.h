#pragma once
#include <memory>
#include <string_view>

#include "match/sim/actors/ActorAnimation.h"

class SwapAnimationClipInfo;

namespace engine {
class Animator;
class AnimatorOverrideController;
}  // namespace engine

// How an actor gets its controller and its costume's motions: the cached controller of its role,
// with the clips of the costume's special-motion set swapped in.
class PlayerAnimation : public Zelt::Mechanism::ActorAnimation::ISetter {
  public:
    static constexpr std::string_view tag = "[P.Anim]";
    static constexpr std::string_view specialMotionPath = "Player/Animator/SpecialMotion/{0}";

    // Stores the actor and has its driver put an override controller over the role's source.
    void SetActor(Zelt::Mechanism::Actor* actor) override;
    bool FindSrcAnimator(std::shared_ptr<const engine::AnimatorController>& controller) override;
    // Swaps in the clips of the costume's special-motion set, then rebinds once. A missing
    // costume row, set or clip list is logged and nothing is swapped: the default clips stay.
    void ApplyAnimationClip() override;
    // Puts the swap's clip into its slot; nothing without a clip. With force it shows at once.
    // True when the slot plays another clip now.
    virtual bool SwapAnimationClip(const SwapAnimationClipInfo& swap, bool force);
    void RefreshAnimator();

    Zelt::Mechanism::ActorAnimation* actorAnim() const;
    engine::Animator* animator() const;
    engine::AnimatorOverrideController* animOverrideCtrl() const;

    Zelt::Mechanism::Actor* actor = nullptr;
};
