#pragma once
#include <memory>
#include <vector>

class PlayerBase;
struct BasicsTeamData;

namespace TeamCreate {

// The starting squad shown at club creation: the batters, and the pitchers with the bench batter.
struct LineupInfo {
    std::vector<std::shared_ptr<PlayerBase>> batters;
    std::vector<std::shared_ptr<PlayerBase>> pitchers;

    // Appends a card per row that builds, each with its row's position and slot; both lists are
    // then in slot order.
    void Set(const std::vector<BasicsTeamData>& rows);
    void Clear();
};

}  // namespace TeamCreate
