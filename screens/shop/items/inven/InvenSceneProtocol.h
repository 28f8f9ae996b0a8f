#pragma once
#include <cstdint>

#include "engine/Object.h"

class IScene;
class InvenScene;
class PacketRead;

// The inventory test scene's lobby handler: every message goes on to the global handlers.
class InvenSceneProtocol {
  public:
    // False, with "[PROTOCOL] Inven scene object failed!", for anything but an InvenScene.
    bool Initialize(IScene* obj);
    // Hands the lobby back to the global handlers.
    void Destroy();
    void OnRecvMessage(std::uint16_t type, PacketRead& reader);

  private:
    engine::Handle<InvenScene> scene;
};
