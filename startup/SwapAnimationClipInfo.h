#pragma once
#include <memory>
#include <string>

namespace engine {
class AnimationClip;
}

// A clip slot of a character's controller and the clip that replaces it. Built from names, the
// replacement is looked up in the match's animation cache, else loaded from its folder.
class SwapAnimationClipInfo {
  public:
    SwapAnimationClipInfo() = default;
    SwapAnimationClipInfo(std::string target, std::string swap, std::string path);
    SwapAnimationClipInfo(std::string target, std::shared_ptr<const engine::AnimationClip> clip);

    void Reset();
    // A given clip names the swap; otherwise the clip is found by the swap name (possibly none).
    void Apply();
    bool isValid() const { return !targetName.empty() && (!swapName.empty() || swapClip); }

    std::string targetName;
    std::string swapName;
    std::shared_ptr<const engine::AnimationClip> swapClip;
    std::string path;
};
