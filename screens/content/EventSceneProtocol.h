#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/Object.h"
#include "net/AccountMessages.h"
#include "net/NetworkCallBack.h"

class EventInfo;
class EventMainScene;
class EventScene;
class PacketRead;
namespace Net {
class Result;
}

// The event scene's lobby messages. Each event answer is applied to EventManager's records and
// shown on the main sub-scene when it is current (Main); every other message goes to the global
// handlers. A failure shows its notice, or writes "#Network : OnRecv_<answer> Error {0}".
//
// A victory event's match goes the league's road: E_MATCH_SERVER (kept in LeagueManager.svrInfo)
// starts the connect to the match server named there, the match-server login repeats the lobby
// login with the match id, and E_MATCH_DATA sets up the event mode's net-play match and starts it
// (EventScene::OnGameStart). A failed connect only logs; a refused login closes the search panel
// and the connection, and with server code 4 enters the main sub-scene again.
class EventSceneProtocol : public std::enable_shared_from_this<EventSceneProtocol> {
  public:
    // `login` carries the lobby login's fields, which the match-server login repeats.
    static std::shared_ptr<EventSceneProtocol> Create(Net::AccountMessages::AccountLogin login = {});

    // Keeps the scene, takes the lobby messages and drops any match-server connection and its
    // queues; false (logged "[PROTOCOL] Event scene object failed!") without a scene.
    bool Initialize(EventScene* owner);
    // Gives the lobby messages back to the global handlers.
    void Destroy();

    void OnRecvMessage(std::uint16_t pType, PacketRead& reader);
    void OnRecvMessageAX(std::uint16_t pType, PacketRead& reader);
    void OnConnectServerA(const NetworkResult& result);
    // The main sub-scene when it is current, else null.
    EventMainScene* mainScene() const;

    // The item box's end after a settled match: the victory box shown again and refreshed.
    void OnRewardFinish(int eventUID);
    void OnSeasonalItemOpenFinish();
    void OnSlotItemOpenFinish();

  private:
    explicit EventSceneProtocol(Net::AccountMessages::AccountLogin login) : login(std::move(login)) {}
    // E_MATCH_SERVER: the connect to the match server it names.
    void OnSearchComplete(PacketRead& reader);
    void OnMatchData(PacketRead& reader);
    // An event answer; false for another type.
    bool OnRecvEvent(std::uint16_t pType, PacketRead& reader);
    bool OnRecvSeasonal(std::uint16_t pType, PacketRead& reader);
    bool OnRecvSlot(std::uint16_t pType, PacketRead& reader);

    Net::AccountMessages::AccountLogin login;
    engine::Handle<EventScene> scene;
};
