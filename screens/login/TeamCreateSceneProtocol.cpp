/*
 * Carries club creation's requests out and its answers back to the page they concern. Initialize
 * installs a receive callback that looks the protocol up again through the scene for each message;
 * OnRecvMessage then reads the packet and acts on its result. A successful account creation leads
 * to the two data messages, which AccountDataLoader applies before OnLobby is tried. Answers for
 * the platform page are delivered only while it is the current page.
 */
#include "screens/login/TeamCreateSceneProtocol.h"

#include "engine/Log.h"
#include "model/RankerData.h"
#include "model/Utility.h"
#include "net/GProtocol.h"
#include "net/NetworkManager.h"
#include "net/Packet.h"
#include "screens/login/AccountDataLoader.h"
#include "screens/login/TeamCreatePlatformScene.h"
#include "screens/login/TeamCreateScene.h"
#include "screens/login/TeamCreateSceneManager.h"
#include "screens/login/TeamCreateSelectScene.h"
#include "screens/shop/account/AccountInfoParse.h"
#include "screens/shop/account/AccountPopupUI.h"
#include "screens/shop/account/DataGlobalProtocol.h"
#include "ui/MainUI.h"
#include "ui/MessageNotiUI.h"
#include "ui/PlatformRecordBoxUI.h"

namespace {
constexpr int kNationErrorText = 960034;
}

bool TeamCreateSceneProtocol::Initialize(IScene* obj) {
    auto* teamCreate = dynamic_cast<TeamCreateScene*>(obj);
    if (!teamCreate) {
        engine::Log::Error("[PROTOCOL] TeamCreate scene object failed!");
        return false;
    }
    scene = teamCreate;
    // The callback captures a copy of the handle and not this, so it can still run after the
    // protocol is freed. It has to be installed after scene is set, or the copy would be empty.
    NetworkManager::Inst().CallBackRecv([owner = scene](std::uint16_t type, PacketRead& reader) {
        TeamCreateScene* s = owner.get();
        if (s && s->sceneProtocol())
            s->sceneProtocol()->OnRecvMessage(type, reader);
        else
            DataGlobalProtocol::Inst().OnRecvMessage(type, reader);
    });
    return true;
}

// Clears only this object's handle, after which selectScene and platformScene return null; the
// receive callback has its own copy.
void TeamCreateSceneProtocol::Destroy() { scene = nullptr; }

void TeamCreateSceneProtocol::OnSend_R_ACCOUNT_CREATE(int nationNo) {
    // The outcome of sending is only logged; the caller hears about the account through
    // A_ACCOUNT_CREATE.
    Net::GProtocol::OnSend_R_ACCOUNT_CREATE(nationNo).Log();
}

void TeamCreateSceneProtocol::OnSend_R_ACCOUNTID(const std::string& UID) {
    Net::GProtocol::OnSend_R_ACCOUNTID(UID).Log();
}

void TeamCreateSceneProtocol::OnSend_R_OPPONENT_INFO(int nUserKey, std::uint8_t btDivision) {
    Net::GProtocol::OnSend_R_OPPONENT_INFO(nUserKey, btDivision).Log();
}

// Null in three cases: the scene is gone, it has no manager, or another page is current.
TeamCreateSelectScene* TeamCreateSceneProtocol::selectScene() const {
    TeamCreateScene* s = scene.get();
    TeamCreateSceneManager* mgr = s ? s->sceneMgr() : nullptr;
    return mgr ? dynamic_cast<TeamCreateSelectScene*>(mgr->currentObject()) : nullptr;
}

TeamCreatePlatformScene* TeamCreateSceneProtocol::platformScene() const {
    TeamCreateScene* s = scene.get();
    TeamCreateSceneManager* mgr = s ? s->sceneMgr() : nullptr;
    return mgr ? dynamic_cast<TeamCreatePlatformScene*>(mgr->currentObject()) : nullptr;
}

void TeamCreateSceneProtocol::OnRecvMessage(std::uint16_t pType, PacketRead& reader) {
    using Net::GProtocol;
    switch (static_cast<PROTOCOL_TYPE>(pType)) {
        case PROTOCOL_TYPE::A_ACCOUNT_CREATE: {
            const Net::Result result = GProtocol::OnRecv_A_ACCOUNT_CREATE(reader);
            // Result 0 means the account was made and its data will follow; 1 leaves the player on
            // the page with the nation notice.
            if (result.server() == 0) {
                // The data messages are awaited like answers, under the request watchdog.
                Packet::Lock(PROTOCOL_TYPE::E_LOAD_GAMEDATA);
                // One lock for each message, since the two arrive separately.
                Packet::Lock(PROTOCOL_TYPE::E_LOAD_CARDDATA);
            } else if (result.server() == 1) {
                MessageNotiUI::Active(Manage::Utility::GetString(kNationErrorText), 2.0f, true, nullptr);
            }
            return;
        }
        case PROTOCOL_TYPE::E_LOAD_GAMEDATA: {
            Net::AccountMessages::GameData data;
            GProtocol::OnRecv_E_LOAD_GAMEDATA(reader, data);
            AccountDataLoader::ApplyGameData(data);
            // Both data cases end in OnLobby, so it does not matter which message comes last.
            return OnLobby();
        }
        case PROTOCOL_TYPE::E_LOAD_CARDDATA: {
            Net::AccountMessages::CardData data;
            GProtocol::OnRecv_E_LOAD_CARDDATA(reader, data);
            AccountDataLoader::ApplyCardData(data);
            return OnLobby();
        }
        case PROTOCOL_TYPE::A_OPPONENT_INFO: {
            Net::AccountMessages::OpponentInfo answer;
            const Net::Result result = GProtocol::OnRecv_A_OPPONENT_INFO(reader, answer);
            // User key 0: the server knows no such account.
            if (!result.isOK() || answer.userKey == 0) return;
            AccountPopupUI* popup = AccountPopupUI::Open(AccountInfoParse::Opponent(answer)->accountInfo);
            auto* box = MainUI::GetUI<PlatformRecordBoxUI>(UI::PlatformRecordBoxUI);
            // Over an active record box the popup's platform part is switched off; opened without
            // the box, the popup keeps it as it is.
            if (popup && box && box->isActive()) popup->SetAcitvePlatformUI(false);
            return;
        }
        case PROTOCOL_TYPE::A_ACCOUNTID: {
            TeamCreate::ConnectInfo info;
            const Net::Result result = GProtocol::OnRecv_A_ACCOUNTID(reader, info);
            // Result 1 goes straight to creating the account, while 0 brings a record in info to
            // offer. If the player's page is no longer the platform page, platformScene() is null
            // and the answer has no effect.
            if (result.server() == 1) {
                if (TeamCreatePlatformScene* platform = platformScene()) platform->OnAccountCreate();
            } else if (result.server() == 0) {
                if (TeamCreatePlatformScene* platform = platformScene()) platform->ApplyRecord(info);
            } else {
                engine::Log::Error("#Network : OnRecv_A_ACCOUNTID Error {0}", result.ToString());
            }
            return;
        }
        default:
            // Messages that are not club creation's own still have to be handled while this
            // protocol holds the receive callback.
            DataGlobalProtocol::Inst().OnRecvMessage(pType, reader);
    }
}

void TeamCreateSceneProtocol::OnLobby() { AccountDataLoader::OnLobby(); }
