/*
 * Shows the disconnect popup for one server and starts that server's reconnect on a touch. Open
 * stores the server and error through Apply, and OnClickTouch later reads both to decide whether
 * and where to connect. Quit hides the popup through the static handle.
 */
#include "ui/NetworkUI.h"

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "foundation/EnumNames.h"
#include "net/NetworkManager.h"
#include "ui/MainUIMake.h"
#include "ui/UIUtil.h"

NetworkUI* NetworkUI::Open(SERVER_TYPE svrType, NETWORK_ERROR_TYPE err) {
    auto* ui = MainUI::ActiveUI<NetworkUI>(eUIRootType::Overlay, UI::NetworkUI,
                                           UIResc("Common", "Network", "NetworkUI"), 1000, true, false);
    if (!ui) return nullptr;
    networkUI_ = ui;
    // Applied on each successful open, so a touch acts on the latest server and error.
    ui->Apply(svrType, err);
    return ui;
}

void NetworkUI::Quit() {
    if (NetworkUI* ui = networkUI_.get()) ui->Close();
}

void NetworkUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_Disconnect.get(), 900959);
    UIUtil::SetText(label_Desc.get(), 999012);
}

void NetworkUI::Apply(SERVER_TYPE svrType, NETWORK_ERROR_TYPE err) {
    error_svr = svrType;
    error_type = err;
}

void NetworkUI::OnClickTouch() {
    // With E_CONNECT_FAIL or E_NONE a touch does nothing.
    if (error_type != NETWORK_ERROR_TYPE::E_DISCONNECTED) return;
    NetworkManager& netMgr = NetworkManager::Inst();
    if (netMgr.IsReconnect(error_svr)) return;
    engine::Log::Output("##Network Reconnect {0} Try!", error_svr);
    netMgr.Reconnect(error_svr, true);
    netMgr.ConnectToServerEx(nullptr, error_svr);
}

void NetworkUI::Close() { SetActive(false); }

void NetworkUI::Awake() {
    RegisterMethod("OnClickTouch", [this] { OnClickTouch(); });
}

void NetworkUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Disconnect", label_Disconnect);
    v.Ref("label_Desc", label_Desc);
}
