#pragma once
#include "engine/Authored.h"
#include "net/NetworkConstants.h"
#include "ui/UIBase.h"

namespace engine {
class Text;
}

// The disconnect popup (slot NetworkUI, overlay depth 1000): the lobby connection was lost, and a
// touch starts the reconnect; the popup stays until the reconnect succeeds (Quit). The back key
// does not close it.
class NetworkUI : public UIBase, public engine::Authored {
  public:
    enum class NETWORK_ERROR_TYPE { E_NONE = 0, E_DISCONNECTED = 1, E_CONNECT_FAIL = 2 };

    // Opens "Common/Network"/"NetworkUI" for the server and error.
    static NetworkUI* Open(SERVER_TYPE svrType, NETWORK_ERROR_TYPE err);
    static void Quit();
    static NetworkUI* networkUI() { return networkUI_.get(); }

    void Init() override;
    void Apply(SERVER_TYPE svrType, NETWORK_ERROR_TYPE err);
    // Only for a lost connection, and only when no reconnect of that server is running.
    void OnClickTouch();
    void Close();
    bool Shuts() override { return false; }

    void Fields(engine::FieldVisitor& v) override;

    NETWORK_ERROR_TYPE error_type = NETWORK_ERROR_TYPE::E_NONE;
    SERVER_TYPE error_svr = SERVER_TYPE::SERVER_MAX;
    engine::Handle<engine::Text> label_Disconnect, label_Desc;

  protected:
    void Awake() override;

  private:
    static inline engine::Handle<NetworkUI> networkUI_;
};
