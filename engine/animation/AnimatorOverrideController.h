#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/RuntimeAnimatorController.h"

namespace engine {

// A controller's graph with some of its clips replaced, slot by slot: a slot is named after the
// clip the source controller plays there. Animators bound to it take a replacement into use when
// they are bound or rebound (Animator::Rebind), so a whole set can be swapped before it shows.
class AnimatorOverrideController : public RuntimeAnimatorController {
  public:
    explicit AnimatorOverrideController(std::shared_ptr<const AnimatorController> source);

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return source_; }

    // Replaces the clip of the slot; null gives the slot its own clip back. False (logged) when the
    // source has no slot of that name.
    bool SetClip(std::string_view slotName, std::shared_ptr<const AnimationClip> clip);
    // The clip the slot plays now: the replacement, or the source's own.
    std::shared_ptr<const AnimationClip> GetClip(std::string_view slotName) const;
    // (slot name, replacement or null) for every slot, in the source's order.
    std::vector<std::pair<std::string, std::shared_ptr<const AnimationClip>>> GetOverrides() const;

    const AnimatorController& graph() const override;
    std::shared_ptr<const AnimationClip> clipInSlot(int slot) const override;
    const AnimatorController* playsClipsOf() const override { return replaced_ ? nullptr : source_.get(); }

  private:
    std::shared_ptr<const AnimatorController> source_;
    std::vector<std::shared_ptr<const AnimationClip>> overrides_;  // by slot; null keeps the source's
    size_t replaced_ = 0;                                          // of them not null
};

}  // namespace engine
