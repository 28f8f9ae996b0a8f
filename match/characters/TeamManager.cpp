/*
 * Keeps the sides in one list and answers lookups with the first side that matches, in the order
 * they were added.
 */
#include "match/characters/TeamManager.h"

#include "match/characters/TeamInfo.h"

namespace Match {

namespace {

template <typename Pred>
std::shared_ptr<TeamInfo> FirstTeam(const std::vector<std::shared_ptr<TeamInfo>>& teams, Pred match) {
    // Entries are dereferenced unchecked, which relies on AddTeam refusing null. Code that writes
    // to the public list directly has to keep that rule.
    for (const std::shared_ptr<TeamInfo>& team : teams)
        if (match(*team)) return team;
    return nullptr;
}

}  // namespace

void TeamManager::AddTeam(std::shared_ptr<TeamInfo> team) {
    if (!team) return;
    // Removing first keeps user codes unique. Adding a side again therefore moves it to the back,
    // which matters to lookups that can match more than one side.
    RemoveTeam(team->userCode);
    gameTeams.push_back(std::move(team));
}

void TeamManager::RemoveTeam(int userCode) {
    std::erase_if(gameTeams,
                  [userCode](const std::shared_ptr<TeamInfo>& t) { return t->userCode == userCode; });
}

std::shared_ptr<TeamInfo> TeamManager::GetTeam(FieldType fieldType) const {
    return FirstTeam(gameTeams, [fieldType](const TeamInfo& t) { return t.fieldType == fieldType; });
}

std::shared_ptr<TeamInfo> TeamManager::awayTeam() const { return GetTeam(FieldType::Away); }

std::shared_ptr<TeamInfo> TeamManager::homeTeam() const { return GetTeam(FieldType::Home); }

std::shared_ptr<TeamInfo> TeamManager::GetTeam(int userCode) const {
    return FirstTeam(gameTeams, [userCode](const TeamInfo& t) { return t.userCode == userCode; });
}

std::shared_ptr<TeamInfo> TeamManager::GetUserTeam() const {
    return FirstTeam(gameTeams, [](const TeamInfo& t) { return t.myTeam; });
}

}  // namespace Match
