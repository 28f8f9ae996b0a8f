#pragma once
#include <cstdint>
#include <string>

#include "engine/Object.h"

class IScene;
class PacketRead;
class TeamCreatePlatformScene;
class TeamCreateScene;
class TeamCreateSelectScene;

// Club creation's lobby messages: the account creation answer, the two data messages that follow
// it, the platform account lookup and the found account's profile; everything else goes to the
// global handlers. Once the scene
// is gone, its receive callback hands every message to the global handlers.
class TeamCreateSceneProtocol {
  public:
    // Keeps the scene when it is a TeamCreateScene (else logs "[PROTOCOL] TeamCreate scene object
    // failed!" and returns false) and becomes the lobby's receive callback.
    bool Initialize(IScene* scene);
    void Destroy();

    void OnSend_R_ACCOUNT_CREATE(int nationNo);
    void OnSend_R_ACCOUNTID(const std::string& UID);
    void OnSend_R_OPPONENT_INFO(int nUserKey, std::uint8_t btDivision);
    void OnRecvMessage(std::uint16_t pType, PacketRead& reader);

    // The current page when it is of that kind, else null.
    TeamCreateSelectScene* selectScene() const;
    TeamCreatePlatformScene* platformScene() const;

    // Once both data messages have arrived: the roster scene, or the tutorial match while the
    // first tutorial contents is still to play.
    void OnLobby();

  private:
    engine::Handle<TeamCreateScene> scene;
};
