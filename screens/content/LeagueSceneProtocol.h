#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Object.h"
#include "net/AccountMessages.h"
#include "net/NetworkCallBack.h"

class LeagueScene;
class PacketRead;
struct MatchSetup;
namespace Net::LeagueMessages {
struct MatchData;
}

// The league scene's lobby and match-server messages. The league answers are stored in
// LeagueManager and refresh the scene's current sub-scene (when a scene is set); the ranking opens
// its popup, the history and the lineups their boxes. A failed season answer only logs its code.
//
// The league's matchmaking on the network: the queue requests to the lobby, the hand-over to the
// match server that E_MATCH_SERVER names (connect, login with the match id), and E_MATCH_DATA,
// which fills LeagueManager's match data and the versus mode's set-up data for a net-play match.
// The records live in LeagueManager; the callbacks it registers hold it weakly, so a protocol
// that is gone receives nothing.
//
// Search states: Idle; Requested (queue entry sent); Searching (queued); Stopping (exit sent);
// Found (E_MATCH_SERVER, connecting); LoggedIn (match login accepted); Starting (match data in).
// A failed match-server connect or a refused match login ends the search: the exit is sent once
// (the request lock refuses a second) and its answer, whatever its code, returns to Idle.
class LeagueSceneProtocol : public std::enable_shared_from_this<LeagueSceneProtocol> {
  public:
    // The quest box's answers (the list, an exchange, a reward); false for another type.
    static bool OnRecvQuest(std::uint16_t pType, PacketRead& reader);
    // E_MATCH_DATA of a league or an event match, kept in LeagueManager.matchData: its teams go to
    // the match data manager of the data's mode for a net-play match whose match-server login
    // repeats `login`, and setup takes that data and the clubs; false when they do not make two
    // teams.
    static bool ApplyMatchData(const Net::LeagueMessages::MatchData& data,
                               const Net::AccountMessages::AccountLogin& login, MatchSetup& setup);
    enum class SearchState { Idle, Requested, Searching, Stopping, Found, LoggedIn, Starting };

    // `login` carries the lobby login's fields, which the match-server login repeats.
    static std::shared_ptr<LeagueSceneProtocol> Create(Net::AccountMessages::AccountLogin login);

    // Keeps the scene, takes the lobby messages and drops any match-server connection and its
    // queues; false (logged "[PROTOCOL] League scene object failed!") without a scene.
    bool Initialize(LeagueScene* owner);
    // Gives the lobby messages back to the global handlers.
    void Destroy();
    // Makes this the receiver of lobby messages; those of no league case go to the global ones.
    void Register();
    // Idle only: sends R_LEAGUE_Q_ENTER.
    void SearchStart();
    // While queued: sends R_LEAGUE_Q_EXIT.
    void SearchStop();
    // A player whose match connection went while the match was under way (Starting): connects to
    // the match server of the last hand-over and logs in again; the match data it answers with
    // sets the match up afresh, which the server's game state then restores. False in another
    // state.
    bool Rejoin();

    void OnRecvMessage(std::uint16_t pType, PacketRead& reader);
    void OnRecvMessageAX(std::uint16_t pType, PacketRead& reader);
    void OnConnectServerA(const NetworkResult& result);

    SearchState state() const { return state_; }
    int searchSecond() const { return searchSecond_; }
    // Called once the match data has been applied: the net-play match can start.
    std::function<void(std::shared_ptr<const MatchSetup>)> onGameStart;

  private:
    explicit LeagueSceneProtocol(Net::AccountMessages::AccountLogin login) : login(std::move(login)) {}
    void OnMatchServer(PacketRead& reader);
    // Found: connects to the match server of LeagueManager.svrInfo, its completion logging in.
    void ConnectMatchServer();
    void OnMatchData(PacketRead& reader);
    // The season, reward, ranking and record answers; false for another type.
    bool OnRecvLeague(std::uint16_t pType, PacketRead& reader);

    void Refresh();
    // The search ends from the client's side: the exit goes to the lobby once.
    void AbandonSearch();

    Net::AccountMessages::AccountLogin login;
    engine::Handle<LeagueScene> scene;
    SearchState state_ = SearchState::Idle;
    int searchSecond_ = 0;
};
