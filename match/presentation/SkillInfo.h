#pragma once
#include <string>

namespace Match {
class Player;
}

// A skill that fired, as the presentation sees it: whose it is and what it is called.
struct SkillInfo {
    Match::Player* player = nullptr;
    std::string skillName;

    bool isValid() const { return player != nullptr; }
};
