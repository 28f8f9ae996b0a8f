#pragma once
#include <string>
#include <vector>

class GameServer;
class MatchService;
class PacketRead;
class ServerConnection;

// The lobby's league queue on the local server: a logged-in account enters the queue
// (R_LEAGUE_Q_ENTER: 0 queued, 1 not logged in, 2 already queued) and leaves it
// (R_LEAGUE_Q_EXIT: 0 left, 1 not queued). As soon as two accounts wait, the first two are paired:
// the match service opens their match and both get E_MATCH_SERVER with the match server's address
// and the match id. A queued connection that has gone is dropped from the queue when pairing.
class LeagueService {
  public:
    // The search time the queue answer announces, s.
    static constexpr int kSearchSeconds = 60;

    LeagueService(GameServer& server, MatchService& matches, std::string host);

  private:
    struct Waiting {
        int connection = 0;
        int userKey = 0;
    };

    void OnEnter(ServerConnection& connection);
    void OnExit(ServerConnection& connection);
    void Pair();

    GameServer& server;
    MatchService& matches;
    std::string host;
    std::vector<Waiting> queue;
};
