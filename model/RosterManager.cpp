/*
 * Answers lineup questions by roster number: the number is looked up in the list afresh on each
 * call, and the Roster found there does the reading. The argument n is a roster's own number, not
 * its place in the list, which is what operator[] takes.
 */
#include "model/RosterManager.h"

#include "foundation/Singleton.h"

RosterManager& RosterManager::Inst() {
    return Singleton<RosterManager>::Inst([] { return new RosterManager(); });
}

bool RosterManager::Initialize() {
    // Frees the rosters, so Roster pointers taken earlier must not be used afterwards; rosterNo_
    // keeps its value.
    rosters.Cleanup();
    return true;
}

void RosterManager::Destroy() { rosters.Cleanup(); }

std::shared_ptr<PlayerBase> RosterManager::GetLineupPitcher(int n, int uID) const {
    // Const covers the list, not the rosters in it: the read still writes slot and position into
    // the card.
    Roster* roster = FindRoster(n);
    return roster ? roster->GetLineupPitcher(uID) : nullptr;
}

std::shared_ptr<PlayerBase> RosterManager::GetLineupBatter(int n, int uID) const {
    Roster* roster = FindRoster(n);
    return roster ? roster->GetLineupBatter(uID) : nullptr;
}

std::shared_ptr<PlayerBase> RosterManager::GetLineupPitcherByIndex(int n, int index) const {
    Roster* roster = FindRoster(n);
    return roster ? roster->GetLineupPitcherByIndex(index) : nullptr;
}

std::shared_ptr<PlayerBase> RosterManager::GetLineupBatterByIndex(int n, int index) const {
    Roster* roster = FindRoster(n);
    return roster ? roster->GetLineupBatterByIndex(index) : nullptr;
}

Roster::Cards RosterManager::GetLineupPitchers(int n) const {
    Roster* roster = FindRoster(n);
    return roster ? roster->GetLineupPitchers() : Roster::Cards{};
}

Roster::Cards RosterManager::GetLineupBatters(int n) const {
    Roster* roster = FindRoster(n);
    return roster ? roster->GetLineupBatters() : Roster::Cards{};
}

Roster::Cards RosterManager::GetLineupPlayer(int n) const {
    Roster* roster = FindRoster(n);
    return roster ? roster->GetLineupPlayers() : Roster::Cards{};
}
