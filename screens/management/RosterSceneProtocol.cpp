/*
 * Routes lobby messages while the roster scene is up and sends the roster screen's requests.
 * Initialize takes over the network manager's receive callback, and Destroy hands it back. A
 * level-up request raises the waiting display and its answer lowers it, so those two methods work
 * as a pair.
 */
#include "screens/management/RosterSceneProtocol.h"

#include "engine/Log.h"
#include "model/ExpupDirectInfo.h"
#include "net/GProtocol.h"
#include "net/NetworkManager.h"
#include "net/PacketRead.h"
#include "screens/management/PlayerLevelup.h"
#include "screens/management/RosterScene.h"
#include "screens/shop/account/DataGlobalProtocol.h"
#include "ui/MessageNotiUI.h"
#include "ui/WaitingUI.h"

namespace {

void Logged(std::string_view request, const Net::Result& result) {
    if (!result.isOK()) engine::Log::Error("[ROSTER] {0} not sent ({1})", request, result.ToString());
}

}  // namespace

bool RosterSceneProtocol::Initialize(IScene* obj) {
    auto* roster = dynamic_cast<RosterScene*>(obj);
    if (!roster) {
        engine::Log::Error("[PROTOCOL] Roster scene object failed!");
        return false;
    }
    scene = roster;
    // The callback holds a handle to the scene, not a pointer to this protocol, and looks both up
    // for each message. If either is gone, the message still reaches the global handlers.
    NetworkManager::Inst().CallBackRecv([owner = scene](std::uint16_t type, PacketRead& reader) {
        RosterScene* s = owner.get();
        if (s && s->sceneProtocol())
            s->sceneProtocol()->OnRecvMessage(type, reader);
        else
            DataGlobalProtocol::Inst().OnRecvMessage(type, reader);
    });
    return true;
}

void RosterSceneProtocol::Destroy() {
    scene = nullptr;
    NetworkManager::Inst().CallBackRecv([](std::uint16_t type, PacketRead& reader) {
        DataGlobalProtocol::Inst().OnRecvMessage(type, reader);
    });
}

void RosterSceneProtocol::OnRecvMessage(std::uint16_t type, PacketRead& reader) {
    if (static_cast<PROTOCOL_TYPE>(type) != PROTOCOL_TYPE::A_PLAYER_LEVELUP)
        return DataGlobalProtocol::Inst().OnRecvMessage(type, reader);
    // The waiting display goes down before the answer is read, so a failed answer cannot leave it
    // up.
    WaitingUI::Active(false);
    std::shared_ptr<ExpupDirectInfo> expup;
    const Net::Result result = Net::GProtocol::OnRecv_A_PLAYER_LEVELUP(reader, expup);
    PlayerLevelup::ShowAnswer(result, expup);
    // This runs for a failed answer too, and has an effect only while the main sub-scene is
    // current.
    if (RosterScene* s = scene.get()) s->Adjust();
}

void RosterSceneProtocol::OnSend_N_UPATE_REFRESH() {
    Logged("N_UPATE_REFRESH", Net::GProtocol::OnSend_N_UPATE_REFRESH());
}

void RosterSceneProtocol::OnSend_N_MAIN_ROSTER(int rosterNo) {
    // The number travels as one byte, so it has to lie in 0 to 255; 256 would go out as 0.
    Logged("N_MAIN_ROSTER", Net::GProtocol::OnSend_N_MAIN_ROSTER(static_cast<std::uint8_t>(rosterNo)));
}

void RosterSceneProtocol::OnSend_R_PLAYER_LEVELUP(int playerTID) {
    const Net::Result result = Net::GProtocol::OnSend_R_PLAYER_LEVELUP(playerTID);
    Logged("R_PLAYER_LEVELUP", result);
    // Only a request that went out can bring the answer that lowers the waiting display, so a
    // failed send must not raise it.
    if (result.isOK()) WaitingUI::Active(true);
}

void RosterSceneProtocol::OnSend_N_MAIN_PLAYER(int tID) {
    Logged("N_MAIN_PLAYER", Net::GProtocol::OnSend_N_MAIN_PLAYER(tID));
    MessageNotiUI::Active(907050, 2.0f, true, nullptr);
}
