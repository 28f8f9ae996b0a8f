#pragma once
#include <memory>
#include <vector>

enum class FieldType;

namespace Match {

class TeamInfo;

// The two sides of a match's set-up, in the order they were added; one per user code.
class TeamManager {
  public:
    // Each empties the list; Initialize answers true.
    bool Initialize() {
        gameTeams.clear();
        return true;
    }
    void Cleanup() { gameTeams.clear(); }
    void Destroy() { gameTeams.clear(); }

    // Appends the side, first removing any with its user code; a null side is ignored.
    void AddTeam(std::shared_ptr<TeamInfo> team);
    void RemoveTeam(int userCode);

    // The first side of that field side, user code or owned by the local user; null if none.
    std::shared_ptr<TeamInfo> GetTeam(FieldType fieldType) const;
    std::shared_ptr<TeamInfo> GetTeam(int userCode) const;
    std::shared_ptr<TeamInfo> GetUserTeam() const;
    std::shared_ptr<TeamInfo> awayTeam() const;
    std::shared_ptr<TeamInfo> homeTeam() const;

    std::vector<std::shared_ptr<TeamInfo>> gameTeams;
};

}  // namespace Match
