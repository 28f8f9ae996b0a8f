/*
 * Pairs a target name with its replacement clip, given either directly or by name. Both
 * constructors fill the fields and then call Apply, which completes the missing half.
 */
#include "startup/SwapAnimationClipInfo.h"

#include "engine/animation/AnimationClip.h"
#include "foundation/AssetLoader.h"
#include "startup/Resource.h"

SwapAnimationClipInfo::SwapAnimationClipInfo(std::string target, std::string swap, std::string folder) {
    Reset();
    targetName = std::move(target);
    swapName = std::move(swap);
    path = std::move(folder);
    Apply();
}

SwapAnimationClipInfo::SwapAnimationClipInfo(std::string target,
                                             std::shared_ptr<const engine::AnimationClip> clip) {
    Reset();
    targetName = std::move(target);
    swapClip = std::move(clip);
    Apply();
}

void SwapAnimationClipInfo::Reset() {
    targetName.clear();
    swapName.clear();
    swapClip.reset();
    path.clear();
}

void SwapAnimationClipInfo::Apply() {
    // A given clip wins, and its own name replaces swapName.
    if (swapClip) {
        swapName = swapClip->name();
        return;
    }
    if (swapName.empty()) return;
    // The match cache is tried before the loader; a clip loaded here is not added to that cache.
    // If both fail, swapClip stays null.
    swapClip = Zelt::Models::Resource::AnimationTable().Find<engine::AnimationClip>(swapName);
    if (!swapClip) swapClip = AssetLoader::LoadAsset<engine::AnimationClip>(path, swapName);
}
