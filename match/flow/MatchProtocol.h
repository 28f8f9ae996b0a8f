#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "match/characters/Team.h"
#include "match/sim/core/CallBackManager.h"
#include "match/sim/core/EventRunnerBaseReach.h"
#include "match/situation/MBaseType.h"
#include "match/situation/MatchStatus.h"
#include "net/MatchMessages.h"
#include "net/NetworkCallBack.h"
#include "tables/GameGlobal.h"

enum class E_PLAYER_POSITION;
class GameManager;
class PacketRead;
enum class GameStateType;

namespace Match {

struct PitchInfo;

// The match server's protocol of one running match: writes this client's notices to the match
// server and reads the server's events. It is the simulation's sender of the play notices while
// it lives (Install), and sends a notice only in net play, only for the side this client decides
// (the team it controls, or the absent player's team it plays by AI as the main client) and only
// in the states each notice allows (a refusal is a warning naming the state).
//
// Every event is read whole and every field range-checked before anything is applied: a short
// body, an unknown status, side or role is dropped with one warning line and changes nothing. The
// play events of the side this client decides are its own decisions coming back from the server,
// and are never applied again.
class MatchProtocol : public Zelt::Mechanism::CallBackManager::ISender {
  public:
    explicit MatchProtocol(GameManager* gm) : gameMgr(gm) {}
    ~MatchProtocol() override;
    MatchProtocol(const MatchProtocol&) = delete;
    MatchProtocol& operator=(const MatchProtocol&) = delete;

    // Becomes the simulation's sender (until destroyed).
    void Install();

    // The attacking (defending) team is decided here: a network game and the team is this
    // client's and player-controlled, or AI-played with this client as the main client.
    bool isAttackControl() const;
    bool isDefenseControl() const;

    void OnRecvMessageAX(std::uint16_t type, PacketRead& reader);
    // The match connection's connect result after a reconnect: a failure ends the match
    // ("#Network Arena Connect Failed!!"); else the login goes out through sendLogin.
    void OnConnectServerA(const NetworkResult& result);
    // Sends the match login (the league above the match holds the account and the match's id).
    std::function<void()> sendLogin;

    void OnSend_N_USER_STATUS(MatchPlayerStatus status);
    // Also stores the status as the match's own.
    void OnSend_N_MATCH_SYNC(MatchStatus status);
    // Asks the server for a pitching change (no body: the server picks the relief pitcher); only
    // in net play.
    void OnSend_N_MATCH_PLAYER_CHANGE();
    // A runner of the batting side reached his base (batter-runner to runner from third only).
    void OnSend_N_MATCH_ATTACKER_BASE_REACH(E_PLAYER_POSITION runner);
    void OnSend_N_MATCH_DEFENDER_BASE_REACH(E_PLAYER_POSITION runner, E_PLAYER_POSITION throwErrorPlayer,
                                            bool out);
    void OnSend_N_MATCH_DEFENDER_BASE_TAG(E_PLAYER_POSITION runner, E_PLAYER_POSITION throwErrorPlayer,
                                          bool out);
    // The pitch the defending side decided, with its steals.
    void OnSend_N_MATCH_PITCH_INFO(const PitchInfo& pitch);
    // The swing this client's batter made: its ball, zone and result.
    void OnSend_N_MATCH_SWING();
    // The batter's free swing before the pitch, in its direction (in Ready2Hit only).
    void OnSend_N_MATCH_PREPARE_SWING(std::uint8_t location);
    // The area of the pitch this client's pitcher points at, or none (4) (in Ready2Hit only).
    void OnSend_N_MATCH_PREPARE_PITCH(std::uint8_t location);
    // The batted ball's result and the fielding's catch (zeros while no catch is set up).
    void OnSend_N_MATCH_HIT();
    // The result of a pitch not hit, and its wild pitch.
    void OnSend_N_MATCH_THROWEND();
    // After the other player dropped: moves the match on from where this client stands.
    void OnSynchMatchState();

    void OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(Zelt::Mechanism::OChangeToBaseInfo Info) override;
    void OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(const Zelt::Mechanism::DRunToBaseInfo& Info) override;
    void OnSend_N_MATCH_DEFENDER_THROW(const Zelt::Mechanism::DThrowInfo& Info,
                                       const Zelt::Mechanism::DThrowCatchInfo& catchInfo) override;
    void OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(const Zelt::Mechanism::DThrowRoundingInfo& Info) override;
    void OnSend_N_MATCH_TAG(const Zelt::Mechanism::DTagInfo& Info,
                            Zelt::Mechanism::BASE_TAG_TYPE tagType) override;
    void OnSend_N_MATCH_FORMATION_BEHAV(const Zelt::Mechanism::DFieldFormationBehaviour& behav) override;

    // The result E_MATCH_END carries.
    using MatchEnd = Net::MatchMessages::MatchEnd;
    // The league's result record is filled from here (the league lives above the match).
    std::function<void(const MatchEnd&)> onMatchEnd;
    // Shows a notice of that text id for that many seconds; the screens above the match set it.
    // The server closing or interrupting the match shows 912041 for two seconds.
    std::function<void(int textID, float seconds)> showNotice;
    // The runners of the server's last E_MATCH_RUNNER_INFO, until a turn end lays them over the
    // runners it moved on.
    std::optional<std::array<int, 3>> turnEndRunners;
    // The base the batter-runner stood on at the fielding side's last base reach of this pitch, sent
    // from here or come from the other; cleared after the turn end. Both clients record his hit
    // from it: this client's own runner, replaying the other's, may still arrive at a base he has
    // since left, or come too late for a base the other has him on.
    std::optional<Zelt::Mechanism::MBaseType> batterReach;
    // Forgets what the fielding side reported of the play: after its turn end, and on a resent game
    // state.
    void ForgetPlayReports();
    // The play has opened (Control): the base reaches held back while the pitch was on go out.
    void SendHeldBaseReaches();

    // Reads a feature list, checked (warned when false), into `features` when given.
    static bool OnRead_FEATURE(PacketRead& reader, std::vector<PlayerFeature>* features = nullptr);
    // The skills that fired on this client wait for the server (GameGlobal's outgoing list): sent
    // as N_MATCH_PLAYER_FEATURE when this client decides the defence.
    void OnSend_N_MATCH_PLAYER_FEATURE();

  private:
    void Recv_A_ACCOUNT_LOGIN(PacketRead& reader);
    void Recv_E_MATCH_STATUS(PacketRead& reader);
    void Recv_E_MATCH_PITCH_INFO(PacketRead& reader);
    void Recv_E_MATCH_THROWEND(PacketRead& reader);
    void Recv_E_MATCH_SWING(PacketRead& reader);
    void Recv_E_MATCH_HIT(PacketRead& reader);
    // E_MATCH_PREPARE_SWING and E_MATCH_PREPARE_PITCH: a direction, or none (4).
    void Recv_Prepare(std::uint16_t type, PacketRead& reader);
    void Recv_E_USER_STATUS(PacketRead& reader);
    void Recv_E_MATCH_BALL_COUNT(PacketRead& reader);
    void Recv_E_MATCH_INFO(PacketRead& reader);
    // E_MATCH_BATTER_ADMISSION, and E_MATCH_PREPARE2THROW (the same body without the order).
    void Recv_Admission(PacketRead& reader, bool batterAdmission);
    void Recv_E_MATCH_RUNNER_INFO(PacketRead& reader);
    void Recv_E_MATCH_PLAYER_CHANGE(PacketRead& reader);
    void Recv_E_MATCH_INNING_CHANGE(PacketRead& reader);
    void Recv_E_MATCH_TIME(PacketRead& reader);
    void Recv_E_MATCH_END(PacketRead& reader);
    // The score set to the server's runs, the difference onto each side's batting half now.
    void TakeServerRuns(std::string_view event, int awayRuns, int homeRuns);
    // E_MATCH_PLAYER_FEATURE: the other's skills; E_MATCH_REMOVE_FEATURE: skills the server ends.
    void Recv_E_MATCH_PLAYER_FEATURE(PacketRead& reader);
    void Recv_E_MATCH_REMOVE_FEATURE(PacketRead& reader);
    // A feature list read within an event: false (warned) when it is too long or names a side
    // that is neither.
    static bool FeaturesFit(const Net::MatchMessages::FeatureList& list);
    // The other client's skills, received with one of its events, take effect here.
    void PlayFeatures(const std::vector<PlayerFeature>& features);
    // The runner ids are 0 or cards of the attacking team; false (warned) otherwise.
    bool RunnersKnown(std::string_view event, const std::array<int, 3>& runners) const;
    // The six play notices the simulation replays, and the two judgements of a runner.
    void Recv_PlayEvent(std::uint16_t type, PacketRead& reader);
    void Recv_RunnerJudge(std::uint16_t type, PacketRead& reader);
    // The other's runner reached a base: played here, and the batter-runner's base kept.
    void Recv_BaseReach(PacketRead& reader);
    // Keeps the batter-runner's base of a base reach; none, or a point past home, leaves the last.
    void NoteBatterReach(Zelt::Mechanism::MBaseType base);
    // On a ball in play fielded by the other, the runs are those it reported home: this client's
    // runners only replay its play, and one may come home here before a third out that came first
    // there, or after one that came later.
    void TakeReportedRuns();

    // The state rule of the play events: ControlEnd reopens Control; false (warned) when the
    // event needs Control and the match is elsewhere.
    bool ReopenControl(std::string_view event, bool needsControl);
    void SendBaseReach(const Zelt::Mechanism::EventRunnerBaseReach& reach);
    bool SendAllowed(std::initializer_list<GameStateType> states, std::string_view warning) const;
    // The play has ended on this client or on the server: a throw made now is not sent.
    bool PlayOver() const;
    void SetState(GameStateType state) const;
    GameStateType state() const;
    Team* myTeam() const;

    GameManager* gameMgr;
    bool installed = false;
    // By runner role (the batter-runner, then the runners from first to third): reported home by
    // the fielding side on this play, and not undone by its forced third out since.
    std::array<bool, 4> homeReported{};
    // By runner role: his last base reach while the pitch was still on here, not yet sent.
    std::array<std::optional<Zelt::Mechanism::EventRunnerBaseReach>, 4> heldReaches{};
};

}  // namespace Match
