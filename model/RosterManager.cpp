#include "model/RosterManager.h"

#include "engine/Log.h"

bool RosterManager::Initialize() {
    rosters.clear();
    return true;
}

void RosterManager::Destroy() { rosters.clear(); }

Roster* RosterManager::BuildRoster(int rosterNo) {
    if (Roster* roster = FindRoster(rosterNo)) {
        engine::Log::Error("[ROSTER] roster({0}) is exists!", rosterNo);
        return roster;
    }
    rosters.push_back(std::make_unique<Roster>(rosterNo));
    engine::Log::Output("[ROSTER] roster({0}) build is success!", rosterNo);
    return rosters.back().get();
}

Roster* RosterManager::FindRoster(int rosterNo) const {
    for (const std::unique_ptr<Roster>& roster : rosters)
        if (roster->rosterNo == rosterNo) return roster.get();
    return nullptr;
}
