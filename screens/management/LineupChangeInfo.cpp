/*
 * Keeps the two players of a lineup change and the fold flags that follow from the incoming one.
 */
#include "screens/management/LineupChangeInfo.h"

#include "model/PlayerBase.h"

void LineupChangeInfo::SetDest(std::shared_ptr<PlayerBase> pb, SelectType type) {
    destPlayer = std::move(pb);
    destType = type;
    // A null player ends change mode but leaves srcPlayer and both flags as they were; Reset
    // clears those too.
    if (!destPlayer) return;
    // A pitcher sets the batter flag and clears the pitcher flag.
    isOpenB_PosGroup = destPlayer->isPitcher();
    isOpenP_PosGroup = !destPlayer->isPitcher();
}

void LineupChangeInfo::Reset() {
    destPlayer = nullptr;
    srcPlayer = nullptr;
    isOpenB_PosGroup = false;
    isOpenP_PosGroup = false;
}

bool LineupChangeInfo::IsSubPlayer(const PlayerBase* pb) {
    if (!pb) return false;
    const PlayerPosition pos = pb->position();
    return pos == PlayerPosition::ePP_SubB || pos == PlayerPosition::ePP_SubP;
}

int LineupChangeInfo::destTID() const { return destPlayer ? destPlayer->playerTID() : 0; }

int LineupChangeInfo::srcTID() const { return srcPlayer ? srcPlayer->playerTID() : 0; }
