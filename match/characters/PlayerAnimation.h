#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "match/sim/actors/ActorAnimation.h"

class SwapAnimationClipInfo;
struct PlayerCostumeData;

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

  private:
    // A costume's set that swapped nothing into an override controller. While the set's names
    // stay, the loader forgets nothing (so it answers the same set while that lives) and the
    // controller's clips stay, a swap would read the same clips and again swap nothing.
    struct Settled {
        std::shared_ptr<const engine::AnimatorOverrideController> overrides;
        std::string charName;
        std::string motionName;
        engine::Handle<engine::GameObject> set;
        uint64_t forgets = 0;
        uint64_t clipsVersion = 0;
    };
    bool IsSettled(const engine::AnimatorOverrideController& overrides, const PlayerCostumeData& row) const;
    std::vector<Settled> settled_;
};
