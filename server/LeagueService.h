#pragma once
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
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
// With a lone wait set, one who has waited that long alone is paired with an absent opponent
// instead: the stand-in account's club, made a copy of his own, whose side his client plays.
class LeagueService {
  public:
    // The search time the queue answer announces, s.
    static constexpr int kSearchSeconds = 60;
    // The stand-in's club name and its account's device id.
    static constexpr const char* kStandInName = "Rivals";
    static constexpr const char* kStandInDevice = "local-absent-opponent";

    LeagueService(GameServer& server, MatchService& matches, std::string host);

    // While the server runs, from the thread that starts and stops it; 0 (the default) has a lone
    // player wait on, and must be set before the server stops.
    void SetLoneWait(std::chrono::milliseconds wait);

  private:
    struct Waiting {
        int connection = 0;
        int userKey = 0;
        std::chrono::steady_clock::time_point since;
    };

    void OnEnter(ServerConnection& connection);
    void OnExit(ServerConnection& connection);
    void Pair();
    // Pairs those who have waited alone the lone wait with an absent opponent; on the server's thread.
    void PairLone();
    // The stand-in's account, its club now a copy of the player's; nothing without his club.
    std::optional<int> StandInFor(int userKey);
    void Hand(ServerConnection& player, int matchUID);

    GameServer& server;
    MatchService& matches;
    std::string host;
    std::vector<Waiting> queue;
    std::chrono::milliseconds loneWait{0};
    // Looks at the queue a few times a second while a lone wait is set; last, so it stops first.
    std::mutex timerMutex;
    std::condition_variable_any timerWake;
    std::jthread timer;
};
