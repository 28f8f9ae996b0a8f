#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "match/characters/Team.h"
#include "match/situation/MatchStatus.h"
#include "net/LeagueMessages.h"
#include "net/PROTOCOL_TYPE_AX.h"
#include "server/MatchRecord.h"

class GameServer;
class LeagueRecordService;
class PacketRead;
class ServerConnection;

// The match server's side of a league match on the local server: the lobby opens a match for
// the two accounts it paired (Open), and only those two may log in to it on the match listener,
// each once at a time; a player whose connection is gone may log in again (a match nobody is
// connected to is forgotten after the abandon time-out, ten minutes by default). Once both are in,
// each gets E_MATCH_DATA with both teams (the away team is the first account; to a player back in
// a match under way, with the pitchers now on the mound) and the flag of its own side, and both get every
// change of the two players' statuses (E_USER_STATUS), a connection that goes marking its player Disconnect.
//
// The match's phases follow the players' syncs: once every present player has reached a phase,
// both get what follows it. Loaded: E_MATCH_STATUS(Intro); through the introduction:
// E_MATCH_STATUS(PitcherAdmission); through an admission of the pitcher or an inning change (the
// half turned over only then, so that the old defence's last moves are still its own):
// E_MATCH_BATTER_ADMISSION; through that or a substitution: E_MATCH_PREPARE2THROW. A pitching
// change a player asked for (N_MATCH_PLAYER_CHANGE) is made before his side's next pitch, after
// the batter's admission (E_MATCH_PLAYER_CHANGE, the next relief pitcher who has not pitched). A pitch ends
// with two turn-end syncs: the first closes the play (E_MATCH_STATUS(TurnEnd)), the second gets
// the count, the runners and the next phase (the next pitch, batter, E_MATCH_INNING_CHANGE, or
// the end: E_MATCH_END and E_MATCH_STATUS(End), the result recorded in the league records, where
// the lobby's league answers read it). The game's record (MatchRecord) is fed with the
// play results of the side that decides them (the other player when that one is away or has not
// joined yet); a player who loads into a match under way waits (his status reads Wait, no play
// reaches him) until its next phase after a play, which he joins with the whole game state as it
// then stands (E_MATCH_INFO, with the skills of the at-bat under way).
//
// The players' play notices (N_, client to server) are checked as the receiving client would
// read them and relayed as their events (E_, the next id) to the other player; a notice from a
// connection in no match, one that does not read whole, or one of a player who does not decide
// that side of the play now (the batting side decides its swing and the end of a pitch let go by,
// the fielding side the rest), is dropped with a log line; one that comes after the end, as the
// last play's fielders still move, is dropped without.
//
// Refusals are logged without ids: a match login names no account or match in the log.
class MatchService {
  public:
    // The ended matches are recorded in `records`, which must outlive the service.
    MatchService(GameServer& server, LeagueRecordService& records);
    // The asset of the first motion table that could not be read (the defence's throws and tags
    // are checked against them), empty when all were: the server must not start without them.
    const std::string& missingTable() const { return missingTable_; }

    // An event match's end, recorded by its opener instead of the league: the accounts and scores.
    struct EventResult {
        int awayKey = 0, homeKey = 0;
        int awayScore = 0, homeScore = 0;
    };
    using EventRecorder = std::function<void(const EventResult& result)>;

    // A new league match between the two accounts, on the server's thread; its id (random, never
    // 0), or nothing when either account has no club.
    std::optional<int> Open(int awayKey, int homeKey);
    // A league match whose home side is absent from the start: nobody logs in to it, the match
    // starts once the away player is in, and his own client plays the other side, as it does for
    // a player who has dropped out.
    std::optional<int> OpenAgainstAbsent(int awayKey, int absentKey);
    // How long a match not ended is kept once neither player is connected to it (nor has been
    // since it was opened); a player back within it plays on. Set before the server starts.
    void SetAbandonTimeout(std::chrono::milliseconds timeout) { abandonTimeout = timeout; }
    static constexpr std::chrono::minutes kAbandonTimeout{10};
    // The innings of the matches opened from now on, the configuration's when 0: a server in the
    // game's own process keeps its own, the game's configuration being the client's.
    void SetInnings(int count) { innings = count; }
    // The same for an event match: its data names the event mode, and its end goes to `recorder`
    // (each side's E_MATCH_END then carries the outcome by the score, without league points or gold).
    std::optional<int> OpenEvent(int awayKey, int homeKey, EventRecorder recorder);
    // What the two players of an open match get (E_MATCH_SERVER): its id and mode, and this match
    // server at `host`; on the server's thread.
    Net::LeagueMessages::MatchSvrInfo HandOver(int matchUID, const std::string& host) const;
    // Whether the account is a side of a league match not yet ended that a player is still
    // connected to (a match both players have left is not under way); on the server's thread.
    bool Playing(int userKey);
    // The side's player status as the match keeps it, for tests (on any thread); Max when the
    // match or the account is unknown.
    MatchPlayerStatus Status(int matchUID, int userKey);
    // Told of each ended match once for each of its accounts, with that side's counts and whether
    // it won without the opponent scoring (the quests follow them).
    std::function<void(int userKey, const MatchRecord::Stats& stats, bool shutOut)> onStats;

    // The players' play notices the match server checks, records and relays to the other player.
    static constexpr std::array<PROTOCOL_TYPE_AX, 15> kRelayedNotices{
        PROTOCOL_TYPE_AX::N_MATCH_PITCH_INFO,
        PROTOCOL_TYPE_AX::N_MATCH_SWING,
        PROTOCOL_TYPE_AX::N_MATCH_HIT,
        PROTOCOL_TYPE_AX::N_MATCH_THROWEND,
        PROTOCOL_TYPE_AX::N_MATCH_ATTACKER_BASE_REACH,
        PROTOCOL_TYPE_AX::N_MATCH_ATTACKER_CHANGE_TOBASE,
        PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_THROW,
        PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_RUN_TO_BASE,
        PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_BASE_REACH,
        PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_BASE_TAG,
        PROTOCOL_TYPE_AX::N_MATCH_TAG,
        PROTOCOL_TYPE_AX::N_MATCH_PREPARE_SWING,
        PROTOCOL_TYPE_AX::N_MATCH_PREPARE_PITCH,
        PROTOCOL_TYPE_AX::N_MATCH_FORMATION_BEHAV,
        PROTOCOL_TYPE_AX::N_MATCH_PLAYER_FEATURE};

    // Whether a play notice's body reads as the receiving client reads it, whole and to its last
    // byte; the skills it carries go to `features`.
    static bool NoticeReads(std::uint16_t type, PacketRead& body, std::vector<PlayerFeature>& features);
    // The sync the players answer a phase's message with (Max for a status that asks none); none
    // for the counts that lead a phase in and for the end.
    static std::optional<MatchStatus> Awaited(PROTOCOL_TYPE_AX type, const std::vector<std::uint8_t>& body);
    // The play result a notice of the deciding side carries goes into the record; the body has
    // read as a notice.
    static void Record(MatchRecord& record, std::uint16_t type, const std::vector<std::uint8_t>& body);

  private:
    struct Side {
        int userKey = 0;
        int connection = 0;  // the live match connection's id, 0 for none
        MatchPlayerStatus status = MatchPlayerStatus::Init;
        MatchStatus reached = MatchStatus::Max;  // the phase its last N_MATCH_SYNC reported
        bool joining = false;                    // logged in to a match under way: not in its phases yet
        bool loaded = false;                     // joining, and has loaded the match: joins at its next phase
        bool changeAsked = false;                // asked for a pitching change, not yet made
        bool absent = false;                     // never plays: its status reads Disconnect
    };
    struct Match {
        Net::LeagueMessages::MatchData data;
        std::array<Side, 2> sides;  // away, home
        bool dataSent = false;
        std::optional<MatchRecord> record;
        bool started = false;   // the first pitcher's admission has been sent
        bool playOpen = false;  // a pitch is under way: the next turn-end sync closes its play
        MatchRecord::Next next = MatchRecord::Next::Pitch;
        // The sync the last phase asks of the players (Max: none).
        MatchStatus awaited = MatchStatus::Max;
        bool ended = false;
        EventRecorder eventRecorder;  // an event match's; empty for a league match
    };

    template <typename Table>
    void LoadMotion();
    void LoadMotions();
    void OnLogin(ServerConnection& connection, PacketRead& body);
    void OnUserStatus(ServerConnection& connection, PacketRead& body);
    // A player reached a phase; once every present player has, the match moves on.
    void OnSync(ServerConnection& connection, PacketRead& body);
    // A play notice of a player: relayed as its event to the other player when its body reads
    // whole and in range and the player decides its side of the play now, else dropped with a log
    // line.
    void OnNotice(ServerConnection& connection, std::uint16_t type, PacketRead& body);
    // A player asks for a pitching change (the notice has no body): it is made before the next
    // pitch his side fields.
    void OnPlayerChange(ServerConnection& connection);
    // Makes the fielding side's asked change, sending E_MATCH_PLAYER_CHANGE to both (the match
    // goes on once both have played it); false when none was asked or no relief pitcher is left.
    bool MakeChange(Match& match);
    // A player's match connection has gone: the other player is told. A match ended whose
    // players have both gone is forgotten.
    void OnGone(int connectionId);
    // Once every present player has reached the same phase, the match moves on.
    void TryAdvance(Match& match);
    // What follows the phase every present player has reached.
    void Advance(Match& match, MatchStatus reached);
    // A player back in a match nobody else plays now joins it once he plays: the match moves on
    // as if the last phase had been reached.
    void JoinAlone(Match& match);
    // The side whose player decides the defence (or the attack): its own, or the other player's
    // while its connection is gone.
    int DecidingSide(const Match& match, bool defence) const;
    // A phase's message to both players. A joining player who has loaded the match and plays
    // joins at a `joinable` one: he gets the whole game state first, and both his status; he gets
    // nothing before.
    void SendToBoth(Match& match, std::uint16_t type, const std::vector<std::uint8_t>& body,
                    bool joinable = true);
    // The match is over: its result is recorded for both accounts, and each player gets it
    // (E_MATCH_END from his side) and the end (E_MATCH_STATUS(End)).
    void End(Match& match);
    // The team of the account's club, from its chosen lineup; false without a club.
    bool BuildTeam(int userKey, Net::LeagueMessages::MatchTeam& team);
    // Marks sides whose connection has gone as disconnected; true when any changed.
    bool Refresh(Match& match);
    void SendStatuses(const Match& match);
    void SendToSide(const Match& match, int side, std::uint16_t type, const std::vector<std::uint8_t>& body);
    std::pair<Match*, int> FindSide(int connectionId);
    // Forgets the matches nobody has been connected to for the abandon time-out.
    void ForgetAbandoned(std::chrono::steady_clock::time_point now);

    GameServer& server;
    LeagueRecordService& records;
    std::map<int, Match> matches;
    // The matches not ended that no player is connected to, and since when.
    std::map<int, std::chrono::steady_clock::time_point> abandoned;
    std::chrono::milliseconds abandonTimeout = kAbandonTimeout;
    int stadiumTID = 0;  // the park every match is played in
    std::string missingTable_;
    int innings = 0;
};
