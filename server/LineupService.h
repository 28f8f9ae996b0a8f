#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "net/AccountMessages.h"
#include "net/LineupMessages.h"

class GameServer;
class PacketRead;
class ServerConnection;
class AccountStore;

// The lobby's roster, lineup and player messages on the local server. Every change is checked
// against the logged-in account's owned cards and the lineup's slots, stored in the account's
// card data in one transaction, and answered with the places the client applies; a refused
// change stores nothing and is answered with its code alone:
//
// - swap player and inventory swap: 1 a player the lineup (or the account) does not hold,
//   2 a pitcher for a batter or the reverse, or a bench card that already stands in the lineup;
// - swap position: 1 a player the lineup does not hold, 2 a pitcher, 3 the bench batter,
//   4 the same player twice;
// - optimise and copy: 1 no such roster, 2 a card the account does not own, 3 a card named twice
//   or a slot filled twice, 4 a position that does not fit its slot or a lineup not complete;
// - level-up: 1 a card the account does not own, 2 a card at its top level, 3 too few tokens,
//   4 too little of the level's money, 5 too few of the level's items; the tokens the level needs
//   are spent and the account gains as much experience;
// - 100 for a connection without a logged-in account.
//
// The main roster and main player notices are stored without an answer; a notice naming what
// the account lacks is logged and dropped.
class LineupService {
  public:
    // Reads which players are pitchers and the level prices from the built-in tables, on the
    // calling thread, and registers the handlers (before Start).
    explicit LineupService(GameServer& server);

    // Told of the account's experience after a level-up has raised it (set before Start).
    std::function<void(int userKey, int exp)> onAccountExp;

  private:
    void OnMainRoster(ServerConnection& connection, PacketRead& body);
    void OnMainPlayer(ServerConnection& connection, PacketRead& body);
    void OnNewClear(ServerConnection& connection, PacketRead& body);
    void OnSwapPlayer(ServerConnection& connection, PacketRead& body);
    void OnSwapPosition(ServerConnection& connection, PacketRead& body);
    void OnInvenSwap(ServerConnection& connection, PacketRead& body);
    void OnCopy(ServerConnection& connection, PacketRead& body);
    void OnOptimize(ServerConnection& connection, PacketRead& body);
    void OnLevelUp(ServerConnection& connection, PacketRead& body);

    // The price of a level's upgrade.
    struct LevelPrice {
        int need = 0;
        int moneyID = 0;
        int moneyCount = 0;
        std::vector<Net::AccountMessages::CardData::Item> items;
    };

    void ReadLevels();
    bool isPitcher(int playerID) const { return pitchers.contains(playerID); }

    GameServer& server;
    std::set<int> pitchers;
    std::map<std::pair<int, int>, LevelPrice> levels;  // by (player, level)
    std::map<int, int> maxLevels;                      // by player
};
