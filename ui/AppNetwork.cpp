/*
 * Answers network events with a scene change or a popup. A failed connection and a packet lock
 * leave the current scene through AppBreak, whereas a disconnect keeps it and opens NetworkUI over
 * it, which OnReconnected closes again.
 */
#include "ui/AppNetwork.h"

#include "ui/AppBreak.h"
#include "ui/AppScene.h"
#include "ui/MessageBoxUI.h"
#include "ui/NetworkUI.h"

void AppNetwork::OnReStart() { AppScene::Load(SceneType::LoginScene, true); }

void AppNetwork::OnBreakGamePlay() {
    // Loaded without force, so it runs in the background and is dropped while another load is
    // pending.
    if (AppScene::sceneType() == SceneType::GamePlayScene) AppScene::Load(SceneType::RosterScene, false);
}

void AppNetwork::OnConnectFail(SERVER_TYPE) {
    AppBreak::UpdateBreakType(BreakType::Break_NetworkConnectError);
}

void AppNetwork::OnDisconnect(SERVER_TYPE err_svr) {
    NetworkUI::Open(err_svr, NetworkUI::NETWORK_ERROR_TYPE::E_DISCONNECTED);
}

void AppNetwork::OnReconnected() { NetworkUI::Quit(); }

void AppNetwork::OnPacketLock() { AppBreak::UpdateBreakType(BreakType::Break_NetworkDelay); }

void AppNetwork::OnException(std::string msg) {
    MessageBoxUI::Open(MsgType::Ok, nullptr, std::move(msg), "Exception", "", "");
}
