#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The check of a shipped controller: everything its loader would complain of (a transition to a
// state that does not exist, a condition or speed on an undeclared parameter, a missing clip) and
// every behaviour whose type is not registered. Empty when the controller is sound.
class AnimatorControllerCheck {
  public:
    static std::vector<std::string> Check(std::string_view assetName);
    // The asset names of the controllers under a content folder (JSON files with "layers").
    static std::vector<std::string> FindControllers(const std::string& contentRoot);
};

}  // namespace engine
