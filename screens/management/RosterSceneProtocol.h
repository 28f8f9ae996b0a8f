#pragma once
#include <cstdint>

#include "engine/Object.h"

class IScene;
class PacketRead;
class RosterScene;

// The roster scene's lobby messages: it handles the level-up answer (the message catalogue has
// already applied it) and sends the roster screen's requests and notices; other types go to the
// global handlers.
class RosterSceneProtocol {
  public:
    // Keeps the scene when it is a RosterScene (else logs "[PROTOCOL] Roster scene object
    // failed!" and returns false) and registers the receive callback.
    bool Initialize(IScene* scene);
    // Gives the receive callback back to the global handlers.
    void Destroy();

    void OnRecvMessage(std::uint16_t type, PacketRead& reader);

    // Each logs what it could not send.
    void OnSend_N_UPATE_REFRESH();
    void OnSend_N_MAIN_ROSTER(int rosterNo);
    void OnSend_R_PLAYER_LEVELUP(int playerTID);
    // Then shows notice 907050.
    void OnSend_N_MAIN_PLAYER(int tID);

  private:
    engine::Handle<RosterScene> scene;
};
