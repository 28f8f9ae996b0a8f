#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class GameServer;
class PacketRead;
class ServerConnection;

// The lobby's account profile messages on the local server: the own account info, another
// user's profile, wearing an emblem (only one the account owns), clearing an emblem's new mark,
// and the team name change. A name is outside input: the server checks its length, its
// characters and that no other account has it, takes the price once the free changes are used,
// and stores name, money and count in one transaction. Every request needs a logged-in account.
//
// Name change results: 0 changed, 1 a name another account has, 2 a character other than letters,
// digits and single inner spaces, 3 a length outside 2 to 12 characters, 4 too little money for a
// paid change, 5 the change could not be stored.
class ProfileService {
  public:
    // Reads the emblem and system tables the answers need, on the calling thread, and registers
    // the handlers (before Start).
    explicit ProfileService(GameServer& server);

    // Gives the account an emblem marked new and tells its logged-in client (E_EMBLEM_UNLOCK);
    // false when it owns it already or the emblem is unknown. From any thread.
    bool UnlockEmblem(int userKey, int emblemID);
    // Sets the account's experience (as a match or a level-up would); false without the account.
    bool SetExperience(int userKey, int exp);
    // The account's experience has risen to `exp`: the emblems whose condition is an account level
    // it has now reached are unlocked (UnlockEmblem). On the server's thread.
    void OnAccountExp(int userKey, int exp);

    // The account's league points this season, for the account popup's league; none: no league.
    std::function<int(int userKey)> leaguePointsOf;
    // The account's league wins and the seconds this season has left, for its game info; none:
    // no wins, no end.
    std::function<int(int userKey)> leagueWinsOf;
    std::function<int()> seasonSecondsLeft;

  private:
    void OnAccountInfo(ServerConnection& connection);
    void OnOpponentInfo(ServerConnection& connection, PacketRead& body);
    void OnEmblemTakeOn(ServerConnection& connection, PacketRead& body);
    void OnEmblemNewClear(ServerConnection& connection, PacketRead& body);
    void OnUserName(ServerConnection& connection, PacketRead& body);
    // The emblems every account owns from the start and the ones it was given.
    std::vector<int> OwnedEmblems(int userKey);
    int LayerOf(int emblemID) const;

    GameServer& server;
    struct Emblem {
        int id = 0;
        int layer = 0;
        bool starter = false;  // no unlock condition
        // The experience that reaches the account level of its condition; -1 for another condition
        // or a level past the cap.
        int unlockExp = -1;
    };
    std::vector<Emblem> emblems;
    int freeNameChanges = 0;
    int nameChangeMoneyType = 0;
    int nameChangePrice = 0;
};
