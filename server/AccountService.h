#pragma once
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "net/AccountMessages.h"

class GameServer;
class ServerConnection;

// The lobby's account messages on the local server: the account login (0 logged in, 1 the app is
// too old, 2 maintenance, 3 a blocked account, 4 a new account), the account creation with the
// new club built from the built-in content (the first ready-made team's players as owned cards in
// all three lineups, and the starting money), the two data messages after each login, and the
// notices a lobby sends on its own: a logout for a login elsewhere and for maintenance.
//
// A login binds the platform user id to the connection; after it, the connection may look up the
// game account of any platform user id (the one a platform link leads to). The rules (minimum
// version, maintenance, white list) are set before or while the server runs, from any thread.
class AccountService {
  public:
    struct Rules {
        std::string minimumVersion = "1.0.0";
        bool maintenance = false;
        std::set<std::string> whiteList;
    };

    // Reads the built-in content the new clubs are made of, on the calling thread, and registers
    // the handlers (before Start). `host` is the lobby address the login answer carries.
    AccountService(GameServer& server, std::string host);

    void SetRules(Rules rules);
    // Turns maintenance on and logs every logged-in client out with reason 1.
    void StartMaintenance();
    // Blocks or frees the account of the platform user id; false without such an account.
    bool SetBlocked(const std::string& platformUserId, bool blocked);

    // The name a new club is given: the first of the server's own list that no club bears, else
    // one of them with a number. On the server's thread.
    std::string NewClubName();

    // The club a new account starts with (its account id and team name filled in by the caller).
    Net::AccountMessages::GameData newGameData;
    Net::AccountMessages::CardData newCardData;
    // Brings another area's own records into the card data a login sends (before Start; on the
    // server's thread): what a club stores as it was changed, the area says as it is now.
    std::function<void(int userKey, Net::AccountMessages::CardData& cards)> onSendCardData;
    // The league points of an account, which the lookup of a platform id's account shows with its
    // club (before Start; on the server's thread); unset, they are sent as 0.
    std::function<int(int userKey)> leaguePointsOf;

  private:
    void OnLogin(ServerConnection& connection, PacketRead& body);
    void OnCreate(ServerConnection& connection, PacketRead& body);
    void OnAccountId(ServerConnection& connection, PacketRead& body);
    void SendClub(ServerConnection& connection, int userKey);
    void LogOutOthers(int userKey, const ServerConnection& keep);
    Rules rules();

    GameServer& server;
    std::string host;
    std::vector<int> nations;
    std::mutex rulesMutex;
    Rules rules_;
};
