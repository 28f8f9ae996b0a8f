#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Authored.h"
#include "engine/Component.h"

namespace engine {
class AnimationClip;
}

// A clip slot of the base controller and the clip a costume plays there instead.
struct AnimationClipSwapInfo {
    std::string targetName;
    std::shared_ptr<const engine::AnimationClip> clip;
};

// The clip replacements of a costume's special-motion set, as authored on the set's template:
//   {"type": "CharacterAnimationUnit", "charName": "P103",
//    "clips": [{"targetName": "P_Throw_Over", "clip": "Player/Animator/SpecialMotion/P103/Clips/X"}]}
// A clip asset that cannot be loaded is logged and its pair keeps no clip.
class CharacterAnimationUnit : public engine::Component, public engine::Authored {
  public:
    void Init() { clips.clear(); }
    void AddList(std::string t, std::shared_ptr<const engine::AnimationClip> c) {
        clips.push_back({std::move(t), std::move(c)});
    }
    const std::vector<AnimationClipSwapInfo>& GetList() const { return clips; }
    const std::string& charName() const { return charName_; }

    void Fields(engine::FieldVisitor& v) override;

    std::vector<AnimationClipSwapInfo> clips;

  private:
    std::string charName_;
    std::vector<std::string> clipNames_;  // the assets behind clips, for copies
};
