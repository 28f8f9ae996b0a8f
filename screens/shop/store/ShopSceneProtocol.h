#pragma once
#include <cstdint>

#include "engine/Object.h"

class IScene;
class PacketRead;
class ShopScene;

// The shop scene's lobby messages: the goods list (which enters the main sub-scene) and the
// purchase answer (money shown anew, then the bought box opened; once it closes, the screen is
// refreshed and the notice 922033 shown); everything else goes to the global handlers. The
// receive callback it registers holds the scene by handle.
class ShopSceneProtocol {
  public:
    // Keeps the scene when it is a ShopScene (else logs and returns false) and registers the
    // receive callback.
    bool Initialize(IScene* obj);
    // Hands the lobby back to the global handlers.
    void Destroy();
    void OnRecvMessage(std::uint16_t type, PacketRead& reader);
    void OnRecv_A_SHOP_LIST(PacketRead& reader);
    void OnRecv_A_SHOP_BUY(PacketRead& reader);
    void OnItemOpenFinish();

  private:
    engine::Handle<ShopScene> scene;
};
