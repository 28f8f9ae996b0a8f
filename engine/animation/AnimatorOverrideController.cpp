/*
 * Keeps one entry for each clip slot of a source controller and answers from that entry when it is
 * set, from the source when it is null. Names are turned into slot indices by the source, so
 * overrides_ has to stay in step with its clipSlots().
 */
#include "engine/animation/AnimatorOverrideController.h"

#include <cassert>

#include "engine/Log.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"

namespace engine {

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<const AnimatorController> source)
    : source_(std::move(source)) {
    assert(source_ && "an override controller needs a source controller");
    overrides_.resize(source_->clipSlots().size());
}

bool AnimatorOverrideController::SetClip(std::string_view slotName,
                                         std::shared_ptr<const AnimationClip> clip) {
    const int slot = source_->FindClipSlot(slotName);
    if (slot == AnimatorController::kNone) {
        Log::Warning("[Animation] controller \"{}\" has no clip \"{}\" to override", source_->name(),
                     slotName);
        return false;
    }
    // Must run before the move below, which empties clip. Filling an empty slot adds 1 - 0, and
    // swapping one replacement for another adds 0. Clearing a slot adds 0 - 1, which wraps in
    // size_t, and the wrapped sum brings replaced_ down by one.
    replaced_ += static_cast<size_t>(clip != nullptr) - static_cast<size_t>(overrides_[slot] != nullptr);
    overrides_[slot] = std::move(clip);
    // Raised on each accepted call, even when the same clip is set again.
    ++clipsVersion_;
    return true;
}

std::shared_ptr<const AnimationClip> AnimatorOverrideController::GetClip(std::string_view slotName) const {
    const int slot = source_->FindClipSlot(slotName);
    return slot == AnimatorController::kNone ? nullptr : clipInSlot(slot);
}

std::vector<std::pair<std::string, std::shared_ptr<const AnimationClip>>>
AnimatorOverrideController::GetOverrides() const {
    std::vector<std::pair<std::string, std::shared_ptr<const AnimationClip>>> list;
    for (size_t slot = 0; slot < overrides_.size(); ++slot)
        list.emplace_back(source_->clipSlots()[slot].name, overrides_[slot]);
    return list;
}

const AnimatorController& AnimatorOverrideController::graph() const { return *source_; }

std::shared_ptr<const AnimationClip> AnimatorOverrideController::clipInSlot(int slot) const {
    // An index outside the slots gives null rather than reaching into the vector.
    if (slot < 0 || slot >= static_cast<int>(overrides_.size())) return nullptr;
    return overrides_[slot] ? overrides_[slot] : source_->clipInSlot(slot);
}

}  // namespace engine
