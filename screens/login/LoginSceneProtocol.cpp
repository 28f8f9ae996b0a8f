/*
 * Routes lobby messages during login and turns the account answers into the next step. Initialize
 * keeps the scene and registers the receive callback; Login_Connect then sends the account login
 * once the connection stands. The login answer either breaks, leads to team creation, or stores
 * the address and ticket and starts the wait for the two data messages. Each data message is
 * applied to the account and then reported to the scene's OnLobby.
 */
#include "screens/login/LoginSceneProtocol.h"

#include "engine/DeviceClock.h"
#include "engine/Log.h"
#include "foundation/GameSetting.h"
#include "net/GProtocol.h"
#include "net/NetworkManager.h"
#include "net/Packet.h"
#include "platform/ServiceKit.h"
#include "screens/login/AccountDataLoader.h"
#include "screens/login/LoginScene.h"
#include "screens/shop/account/DataGlobalProtocol.h"
#include "ui/AppBreak.h"
#include "ui/AppScene.h"

bool LoginSceneProtocol::Initialize(IScene* obj) {
    // The cast gives null for a null pointer as well as for another kind of scene. In both cases
    // the kept scene and the registered callback stay as they were.
    auto* login = dynamic_cast<LoginScene*>(obj);
    if (!login) {
        engine::Log::Error("[PROTOCOL] Login scene object failed!");
        return false;
    }
    scene = login;
    Register();
    return true;
}

// Clears only this object's handle. The registered callback owns a copy of its own, so messages
// can still come in here until the scene is gone, which is why the data cases test the handle.
void LoginSceneProtocol::Destroy() { scene = nullptr; }

void LoginSceneProtocol::Register() {
    // Captures the handle and not `this`, so the callback may outlive this object. The protocol is
    // looked up through the scene for each message.
    NetworkManager::Inst().CallBackRecv([owner = scene](std::uint16_t type, PacketRead& reader) {
        if (LoginScene* s = owner.get())
            s->sceneProtocol()->OnRecvMessage(type, reader);
        else
            DataGlobalProtocol::Inst().OnRecvMessage(type, reader);
    });
}

Net::AccountMessages::AccountLogin LoginSceneProtocol::CurrentLogin() {
    service::IEnvironment& env = service::ServiceKit::getEnv();
    Net::AccountMessages::AccountLogin login;
    login.userID = service::ServiceKit::UID();
    login.version = env.VersionName();
    // Keeps the low byte only, so a code of 0x0102 would be sent as 0x02; the language below is
    // cut the same way.
    login.market = static_cast<int>(env.MarketCode()) & 0xFF;
    login.deviceName = env.DeviceName();
    login.language = env.LanguageCode() & 0xFF;
    login.push = GameSetting::IsPushNotify() ? 1 : 0;
    login.deviceTime = engine::DeviceClock::Now().ToOADate();
    return login;
}

void LoginSceneProtocol::OnSend_R_ACCOUNT_LOGIN() {
    Net::GProtocol::OnSend_R_ACCOUNT_LOGIN(CurrentLogin()).Log();
}

void LoginSceneProtocol::OnSend_R_ACCOUNT_CREATE(int nationNo) {
    Net::GProtocol::OnSend_R_ACCOUNT_CREATE(nationNo).Log();
}

void LoginSceneProtocol::OnRecvMessage(std::uint16_t pType, PacketRead& reader) {
    using Net::GProtocol;
    switch (static_cast<PROTOCOL_TYPE>(pType)) {
        case PROTOCOL_TYPE::A_ACCOUNT_LOGIN: {
            Net::AccountMessages::LoginAnswer answer;
            const Net::Result result = GProtocol::OnRecv_A_ACCOUNT_LOGIN(reader, answer);
            // Codes 1, 2, 3 and unlisted ones such as 5 return at once, before a lock is taken or
            // the address and ticket are touched. Only 0 and 4 go on.
            switch (result.server()) {
                case 1:
                    return AppBreak::UpdateBreakType(BreakType::Break_VersionUpdate);
                case 2:
                    return AppBreak::UpdateBreakType(BreakType::Break_Maintaince);
                case 3:
                    return AppBreak::UpdateBreakType(BreakType::Break_BlockUser);
                case 0:
                case 4:
                    break;
                default:
                    return AppBreak::UpdateBreakType(BreakType::Break_AppError);
            }
            // The data messages are awaited like answers, under the request watchdog.
            if (result.isOK()) {
                Packet::Lock(PROTOCOL_TYPE::E_LOAD_GAMEDATA);
                Packet::Lock(PROTOCOL_TYPE::E_LOAD_CARDDATA);
            }
            NetworkManager& net = NetworkManager::Inst();
            // Replaces the address that Login_Connect took from the server record. Code 4 passes
            // here too, so address and ticket are in place before the team creation scene loads.
            net.UpdateAddress(SERVER_TYPE::GSERVER, answer.address, answer.port);
            net.UpdateTicket(SERVER_TYPE::GSERVER, answer.userKey, answer.loginToken);
            if (result.server() == 4) AppScene::Load(SceneType::TeamCreateScene, true);
            return;
        }
        case PROTOCOL_TYPE::A_ACCOUNT_CREATE: {
            const Net::Result result = GProtocol::OnRecv_A_ACCOUNT_CREATE(reader);
            if (result.server() == 1) engine::Log::Error("OnRecv_A_ACCOUNT_CREATE nation error!");
            return;
        }
        case PROTOCOL_TYPE::E_LOAD_GAMEDATA: {
            Net::AccountMessages::GameData data;
            GProtocol::OnRecv_E_LOAD_GAMEDATA(reader, data);
            // Applied before OnLobby, so the loader already has this part when it is asked to
            // enter the lobby. With the scene gone the data is still applied and only the lobby
            // step is skipped.
            AccountDataLoader::ApplyGameData(data);
            if (LoginScene* s = scene.get()) s->OnLobby();
            return;
        }
        case PROTOCOL_TYPE::E_LOAD_CARDDATA: {
            Net::AccountMessages::CardData data;
            GProtocol::OnRecv_E_LOAD_CARDDATA(reader, data);
            AccountDataLoader::ApplyCardData(data);
            if (LoginScene* s = scene.get()) s->OnLobby();
            return;
        }
        default:
            // The reader is passed on unread, so the global handler starts at the same position.
            DataGlobalProtocol::Inst().OnRecvMessage(pType, reader);
    }
}
