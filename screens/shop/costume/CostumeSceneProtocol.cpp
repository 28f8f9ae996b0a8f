/*
 * Sends the costume requests and handles their answers while the costume scene is up. Initialize
 * puts its own receiver into NetworkManager, and Destroy puts back one that goes straight to
 * DataGlobalProtocol. Each answer is read into a result code, which picks a notice or a log line,
 * and then the scene is redrawn whatever the code was.
 */
#include "screens/shop/costume/CostumeSceneProtocol.h"

#include <memory>

#include "engine/Log.h"
#include "model/CostumeManager.h"
#include "net/GProtocol.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketRead.h"
#include "screens/shop/account/DataGlobalProtocol.h"
#include "screens/shop/costume/CostumeScene.h"
#include "ui/MessageNotiUI.h"

namespace {

void Notice(int text) { MessageNotiUI::Active(text, 2.0f, true, nullptr); }

}  // namespace

bool CostumeSceneProtocol::Initialize(IScene* obj) {
    // Null for a null object as well as for a scene of another type; the receiver is left
    // unchanged in both cases.
    auto* costume = dynamic_cast<CostumeScene*>(obj);
    if (!costume) {
        engine::Log::Error("[PROTOCOL] Costume scene object failed!");
        return false;
    }
    scene = costume;
    // Captures a handle to the scene and not this protocol, and looks the protocol up again for
    // each message. If the scene or its protocol is gone, the message still reaches
    // DataGlobalProtocol.
    NetworkManager::Inst().CallBackRecv([owner = scene](std::uint16_t type, PacketRead& reader) {
        if (CostumeScene* s = owner.get(); s && s->sceneProtocol())
            s->sceneProtocol()->OnRecvMessage(type, reader);
        else
            DataGlobalProtocol::Inst().OnRecvMessage(type, reader);
    });
    return true;
}

// The receiver is replaced, not just removed, so messages are still handled after the screen
// closes.
void CostumeSceneProtocol::Destroy() {
    scene = nullptr;
    NetworkManager::Inst().CallBackRecv([](std::uint16_t type, PacketRead& reader) {
        DataGlobalProtocol::Inst().OnRecvMessage(type, reader);
    });
}

void CostumeSceneProtocol::OnRecvMessage(std::uint16_t type, PacketRead& reader) {
    switch (static_cast<PROTOCOL_TYPE>(type)) {
        case PROTOCOL_TYPE::A_PLAYERCOSTUME_TAKEON:
            return OnRecv_A_PLAYERCOSTUME_TAKEON(reader);
        case PROTOCOL_TYPE::A_PLAYERCOSTUME_UPDATE:
            return OnRecv_A_PLAYERCOSTUME_UPDATE(reader);
        default:
            // Messages other than the two costume answers are passed on, since this receiver gets
            // them all while it is installed.
            DataGlobalProtocol::Inst().OnRecvMessage(type, reader);
    }
}

void CostumeSceneProtocol::OnSend_R_PLAYERCOSTUME_UPDATE(int pid, int cid, std::uint8_t opt) {
    // The opt byte is the plan code, so a week goes out as 2, not 7. The result comes back later
    // through OnRecv_A_PLAYERCOSTUME_UPDATE.
    Net::GProtocol::OnSend_R_PLAYERCOSTUME_UPDATE(pid, cid, opt).Log();
}

void CostumeSceneProtocol::OnSend_R_PLAYERCOSTUME_TAKEON(int pid, int cid) {
    Net::GProtocol::OnSend_R_PLAYERCOSTUME_TAKEON(pid, cid).Log();
}

void CostumeSceneProtocol::OnRecv_A_PLAYERCOSTUME_UPDATE(PacketRead& reader) {
    std::shared_ptr<CostumeData> data;
    const Net::Result result = Net::GProtocol::OnRecv_A_PLAYERCOSTUME_UPDATE(reader, data);
    switch (result.server()) {
        case 0:
            // An extension or an upgrade to good renews the entry the account owns already.
            if (data) CostumeManager::Inst().UpdateData(data, data->costumeData.TID);
            Notice(950016);
            break;
        case 1:
            Notice(950014);
            break;
        case 2:
            // Gives the same text as the balance check in CostumeMainScene::OnClickBuyDay, this
            // time as the server's refusal.
            Notice(950015);
            break;
        default:
            engine::Log::Error("#Network : OnRecv_A_PLAYERCOSTUME_UPDATE Error {0}", result.server());
            break;
    }
    // Redraws the groups alone, so the costume just rented stays on show; Adjust would go back to
    // the worn one.
    if (CostumeScene* s = scene.get()) s->AdjustUI();
}

void CostumeSceneProtocol::OnRecv_A_PLAYERCOSTUME_TAKEON(PacketRead& reader) {
    const Net::Result result = Net::GProtocol::OnRecv_A_PLAYERCOSTUME_TAKEON(reader);
    switch (result.server()) {
        case 0:
            Notice(950017);
            break;
        case 1:
            Notice(950019);
            break;
        case 2:
            Notice(950018);
            break;
        default:
            engine::Log::Error("#Network : OnRecv_A_PLAYERCOSTUME_TAKEON Error {0}", result.server());
            break;
    }
    // Uses the full Adjust, so the preview goes back to the worn costume after a refusal too.
    if (CostumeScene* s = scene.get()) s->Adjust();
}
