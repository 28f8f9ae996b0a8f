#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "server/AccountService.h"
#include "server/GameServer.h"

class CostumeService;
class EventService;
class ItemService;
class LeagueRecordService;
class LeagueService;
class LineupService;
class MatchService;
class ProfileService;
class QuestService;
class ShopService;
class TutorialService;

// The local game server with every service it runs, joined: what the server program serves, and
// what a game run in a window plays against in its own process.
class GameServerHost {
  public:
    struct Options {
        GameServer::Options server;
        AccountService::Rules rules;
        // New clubs with the tutorial still to play, its match first.
        bool tutorialMatch = false;
        // New clubs' league points instead of the league table's; 0 keeps the table's.
        int leaguePoints = 0;
        // League seasons' length instead of 28 days; 0 keeps it.
        int seasonSeconds = 0;
        // The matches' innings, the configuration's when 0.
        int innings = 0;
        // How long a match nobody is connected to is kept; 0 keeps the match service's own.
        std::chrono::milliseconds abandonTimeout{0};
        // A player alone in the league queue this long is paired with an absent opponent; 0 waits on.
        std::chrono::milliseconds loneWait{0};
        // The key the platform's test store signs its receipts with; empty takes no store purchase.
        std::string storeKey;
    };

    explicit GameServerHost(Options options);
    ~GameServerHost();
    GameServerHost(const GameServerHost&) = delete;
    GameServerHost& operator=(const GameServerHost&) = delete;

    // False, with `error` set, when the server does not start: a table the match service needs and
    // could not read is named there too.
    bool Start(std::string& error);
    void Stop();
    GameServer& server() { return *server_; }
    MatchService& matches() { return *matches_; }

  private:
    Options options_;
    std::unique_ptr<GameServer> server_;
    std::unique_ptr<AccountService> accounts_;
    std::unique_ptr<ProfileService> profiles_;
    std::unique_ptr<LineupService> lineups_;
    std::unique_ptr<CostumeService> costumes_;
    std::unique_ptr<ItemService> items_;
    std::unique_ptr<ShopService> shop_;
    std::unique_ptr<EventService> events_;
    std::unique_ptr<LeagueRecordService> records_;
    std::unique_ptr<QuestService> quests_;
    std::unique_ptr<TutorialService> tutorials_;
    std::unique_ptr<MatchService> matches_;
    std::unique_ptr<LeagueService> league_;
};
