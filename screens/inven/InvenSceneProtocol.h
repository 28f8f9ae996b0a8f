#pragma once
#include <cstdint>

#include "engine/Object.h"
#include "net/NetworkCallBack.h"

class IScene;
class InvenScene;
class PacketRead;

// The inventory test scene's lobby and match-server handler: the queue exit answer, the match
// server the lobby names, and, on the match server, the login answer, the match data (which start
// the versus match), and the players' and the match's statuses (shown); everything else goes on
// to the global handlers.
class InvenSceneProtocol {
  public:
    // False, with "[PROTOCOL] Inven scene object failed!", for anything but an InvenScene.
    bool Initialize(IScene* obj);
    // Hands the lobby back to the global handlers.
    void Destroy();
    void OnRecvMessage(std::uint16_t type, PacketRead& reader);
    void OnRecvMessageAX(std::uint16_t type, PacketRead& reader);
    void OnSend_R_LEAGUE_Q_EXIT();
    // Connects to the match server the lobby named, with OnConnectServerA as its completion.
    void OnGamePlay();
    void OnConnectServerA(const NetworkResult& result);

  private:
    void OnMatchServer(PacketRead& reader);
    void OnMatchLogin(PacketRead& reader);
    void OnMatchData(PacketRead& reader);
    void OnUserStatus(PacketRead& reader);
    void OnMatchStatus(PacketRead& reader);

    engine::Handle<InvenScene> scene;
};
