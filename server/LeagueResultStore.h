#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class GameServer;

// The league results of the local server's matches, kept in the account store: each account's
// league points (starting at the league's default points) and one row per account and match
// played. A match's result is stored for both accounts in one transaction, and only once.
//
// Points: a win gains the league's match points (at least its least win points), a loss loses its
// loss points (never below 0 in all), a draw changes nothing. Gold: the win, loss or draw gold of
// the league the account's points belonged to before the match.
class LeagueResultStore {
  public:
    enum class Result : std::uint8_t { win = 0, lose = 1, draw = 2 };
    struct Entry {
        int matchUID = 0;
        int userKey = 0, opponentKey = 0;
        Result result = Result::draw;
        int points = 0;  // gained, negative for a loss
        int gold = 0;
        int score = 0, opponentScore = 0;
    };

    // Reads the league's tables once, on the calling thread.
    explicit LeagueResultStore(GameServer& server);

    // Stores the match's result for both accounts, on the server's thread: the entries of the
    // away and the home account; nothing (logged) when the match was stored already or the store
    // fails.
    std::optional<std::array<Entry, 2>> Store(int matchUID, int awayKey, int homeKey, int awayScore,
                                              int homeScore);
    // The account's points (the default before its first match), on the server's thread.
    int Points(int userKey);
    // On any thread, for tests and the lobby: the account's stored matches, oldest first.
    std::vector<Entry> Matches(int userKey);
    int PointsOf(int userKey);

  private:
    bool EnsureSchema();
    int Gold(int points, Result result) const;

    GameServer& server;
    bool schemaReady = false;
    int defaultPoints = 0, winPoints = 0, losePoints = 0;
    struct LeagueGold {
        int minPoint, maxPoint, win, lose, draw;
    };
    std::vector<LeagueGold> leagues;
};
