#include "match/fielding/fielders/DPlayer.h"

#include "match/sim/actors/Actor.h"

namespace Zelt::Mechanism {

void DPlayer::SetPlayer(Actor* player) {
    actor = player;
    if (!actor) return;
    DefenseRole = actor->playerRole;
    isLeftHand = actor->isLeftHand;
}

void DPlayer::Reset(bool) {}

}  // namespace Zelt::Mechanism
