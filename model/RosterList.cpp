/*
 * Keeps rosters in build order behind unique_ptr, so a Roster pointer handed out stays valid while
 * the vector grows and ends with Cleanup.
 */
#include "model/RosterList.h"

#include "engine/Log.h"

Roster* RosterList::operator[](int index) const {
    return index >= 0 && index < count() ? rosters[index].get() : nullptr;
}

Roster* RosterList::FindRoster(int rosterNo) const {
    for (const std::unique_ptr<Roster>& roster : rosters)
        if (roster->rosterNo == rosterNo) return roster.get();
    return nullptr;
}

Roster* RosterList::BuildRoster(int rosterNo) {
    if (Roster* roster = FindRoster(rosterNo)) {
        engine::Log::Error("[ROSTER] roster({0}) is exists!", rosterNo);
        return roster;
    }
    rosters.push_back(std::make_unique<Roster>(rosterNo));
    engine::Log::Output("[ROSTER] roster({0}) build is success!", rosterNo);
    return rosters.back().get();
}

Roster* RosterList::NextRoster(int rosterNo, bool isRotation) const {
    // count() stands for no match. With rosters 1 and 2, asking after 2 gives i = 2: rotation
    // makes it 0, without it operator[] answers null.
    int i = count();
    for (int at = 0; at < count(); ++at)
        if (rosters[at]->rosterNo == rosterNo) i = at + 1;
    // The count check keeps % from dividing by zero on an empty list.
    if (isRotation && count() > 0) i %= count();
    return (*this)[i];
}
