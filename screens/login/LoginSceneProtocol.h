#pragma once
#include <cstdint>

#include "engine/Object.h"
#include "net/AccountMessages.h"

class IScene;
class LoginScene;
class PacketRead;

// The login scene's lobby messages: the account login and creation answers and the two data
// messages that rebuild the account; everything else goes to the global handlers. The receive
// callback it registers holds the scene by handle: once the scene is gone, messages go to the
// global handlers only.
class LoginSceneProtocol {
  public:
    // Keeps the scene when it is a LoginScene (else logs "[PROTOCOL] Login scene object failed!"
    // and returns false) and registers the receive callback.
    bool Initialize(IScene* scene);
    void Destroy();
    void Register();

    // The platform user id, app version, market, device name, language, push option and local time.
    // The lobby login's fields of this device and account now; the match-server login repeats them.
    static Net::AccountMessages::AccountLogin CurrentLogin();
    void OnSend_R_ACCOUNT_LOGIN();
    void OnSend_R_ACCOUNT_CREATE(int nationNo);
    void OnRecvMessage(std::uint16_t pType, PacketRead& reader);

  private:
    engine::Handle<LoginScene> scene;
};
