#pragma once
#include <cstdint>

#include "engine/Object.h"

class GamePlayScene;
class IScene;
class PacketRead;

// Routes the network's messages while the match scene is up: every lobby message goes to the
// app-wide handlers, every match-server message to the running match's protocol. The receiver
// holds the scene by handle.
class GamePlaySceneProtocol {
  public:
    // Keeps the scene when it is a GamePlayScene (else logs "[PROTOCOL] gameplay scene object
    // failed!" and returns false) and registers the lobby and match-server receivers.
    bool Initialize(IScene* scene);
    // Drops the scene, unregisters the receivers and releases every outstanding match-server
    // request lock.
    void Destroy();
    void OnRecvMessage(std::uint16_t pType, PacketRead& reader);

  private:
    engine::Handle<GamePlayScene> scene;
};
