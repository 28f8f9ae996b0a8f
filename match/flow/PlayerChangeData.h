#pragma once
#include "match/situation/LineupData.h"

namespace Match {

class Player;

// One entry of a substitution's working copy: the player now in it and its own copy of a lineup
// record, edited apart from the player's real record until the edit is confirmed.
class PlayerChangeData {
  public:
    // With a player, Set(player).
    explicit PlayerChangeData(Player* player = nullptr);
    // Stores the player and copies his lineup record; nothing for none.
    void Set(Player* player);

    bool isValid() const { return player != nullptr; }
    // The player's card id; 0 without player or card.
    int cardTID() const;
    // The entry's record or its player differs from the real record current.
    bool IsChanged(const LineupData& current) const;

    // Two players exchange their places on the field: players and records move, each entry keeps
    // its batting index.
    static void PositionChange(PlayerChangeData* a, PlayerChangeData* b);
    // A bench player comes in: the two exchange players and records, then the incoming one takes
    // the outgoing one's pitching position (a lineup pitcher) or his fielding position and batting
    // index, and the outgoing one takes the bench's.
    static void PlayerChange(PlayerChangeData* in, PlayerChangeData* out);

    Player* player = nullptr;
    LineupData lineupData;
};

}  // namespace Match
