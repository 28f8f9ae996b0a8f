#pragma once
#include <cstdint>

#include "engine/Object.h"

class CostumeScene;
class IScene;
class PacketRead;

// The costume scene's lobby messages: the rent answer (the costume stored, its notice, the
// screen's labels refreshed on the costume shown) and the change answer (its notice, the whole
// screen back on the worn costume); everything else goes to the global handlers. The receive
// callback it registers holds the scene by handle.
class CostumeSceneProtocol {
  public:
    // Keeps the scene when it is a CostumeScene (else false) and registers the receive callback.
    bool Initialize(IScene* obj);
    // Hands the lobby back to the global handlers.
    void Destroy();
    void OnRecvMessage(std::uint16_t type, PacketRead& reader);
    void OnRecv_A_PLAYERCOSTUME_UPDATE(PacketRead& reader);
    void OnRecv_A_PLAYERCOSTUME_TAKEON(PacketRead& reader);

    // The rent request for a plan (1 a day, 2 a week, 3 for good) and the change of the worn
    // costume.
    static void OnSend_R_PLAYERCOSTUME_UPDATE(int pid, int cid, std::uint8_t opt);
    static void OnSend_R_PLAYERCOSTUME_TAKEON(int pid, int cid);

  private:
    engine::Handle<CostumeScene> scene;
};
