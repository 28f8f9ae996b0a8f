/*
 * Carries a match from the lobby's server notice to the loaded match, over two message channels.
 * OnMatchServer stores the address and match id in LeagueManager, OnGamePlay connects with them,
 * OnConnectServerA logs in with the same id, and OnMatchData stores the match data and loads the
 * match. Callbacks given to NetworkManager hold a handle to the scene, not this object, and look
 * it up each time they run. Screen updates are optional: when the screen is missing they are
 * skipped, but the packet is still read.
 */
#include "screens/inven/InvenSceneProtocol.h"

#include "engine/Log.h"
#include "foundation/EnumName.h"
#include "match/characters/Team.h"
#include "match/flow/GameData.h"
#include "net/GProtocol.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PROTOCOL_TYPE_AX.h"
#include "net/PacketRead.h"
#include "screens/content/LeagueManager.h"
#include "screens/inven/InvenScene.h"
#include "screens/inven/InvenSceneUI.h"
#include "screens/login/LoginSceneProtocol.h"
#include "screens/shop/account/DataGlobalProtocol.h"
#include "ui/AppScene.h"
#include "ui/MainBottomUI.h"
#include "ui/MainTopUI.h"
#include "ui/MatchSetup.h"

namespace {

using Net::GProtocol;

// Null when the scene or its screen has gone, so callers need one check for both.
InvenSceneUI* UI(const engine::Handle<InvenScene>& scene) {
    InvenScene* s = scene.get();
    return s ? s->sceneUI() : nullptr;
}

// "Name (number)" of a player status byte; the number alone for one out of range.
std::string StatusText(std::uint8_t status) {
    // The range is checked before the cast, so EnumToString is given only values below Max; the
    // others print as "? (n)".
    if (status >= static_cast<std::uint8_t>(MatchPlayerStatus::Max)) return fmt::format("? ({0})", status);
    return fmt::format("{0} ({1})", EnumToString(static_cast<MatchPlayerStatus>(status)), status);
}

}  // namespace

bool InvenSceneProtocol::Initialize(IScene* obj) {
    // A null obj casts to null as well and ends in the same error.
    auto* inven = dynamic_cast<InvenScene*>(obj);
    if (!inven) {
        engine::Log::Error("[PROTOCOL] Inven scene object failed!");
        return false;
    }
    scene = inven;
    // The receiver may outlive the scene; messages arriving after that go to the global handler
    // instead of being lost.
    NetworkManager::Inst().CallBackRecv([owner = scene](std::uint16_t type, PacketRead& reader) {
        if (InvenScene* s = owner.get())
            s->sceneProtocol()->OnRecvMessage(type, reader);
        else
            DataGlobalProtocol::Inst().OnRecvMessage(type, reader);
    });
    return true;
}

void InvenSceneProtocol::Destroy() {
    scene = nullptr;
    NetworkManager::Inst().CallBackRecv([](std::uint16_t type, PacketRead& reader) {
        DataGlobalProtocol::Inst().OnRecvMessage(type, reader);
    });
}

void InvenSceneProtocol::OnRecvMessage(std::uint16_t type, PacketRead& reader) {
    switch (static_cast<PROTOCOL_TYPE>(type)) {
        // Taken here without action, so it does not reach the global handler.
        case PROTOCOL_TYPE::A_LEAGUE_Q_ENTER:
            return;
        case PROTOCOL_TYPE::A_LEAGUE_Q_EXIT:
            // A refused exit leaves leagueState at E_MATCHING, so the next click asks again.
            if (GProtocol::OnRecv_A_LEAGUE_Q_EXIT(reader).isServerOK())
                if (InvenScene* s = scene.get()) s->OnMatching(false);
            return;
        case PROTOCOL_TYPE::E_MATCH_SERVER:
            return OnMatchServer(reader);
        default:
            DataGlobalProtocol::Inst().OnRecvMessage(type, reader);
    }
}

void InvenSceneProtocol::OnMatchServer(PacketRead& reader) {
    LeagueManager& league = LeagueManager::Inst();
    // Read straight into the shared svrInfo, since OnGamePlay and OnConnectServerA later take the
    // address and match id from there.
    if (!GProtocol::OnRecv_E_MATCH_SERVER(reader, league.svrInfo).isOK()) return;
    InvenScene* s = scene.get();
    if (!s) return;
    s->OnMatchingSvr();
    if (InvenSceneUI* ui = s->sceneUI())
        ui->UpdateDetail(fmt::format("matchuid:{0}", league.svrInfo.matchUID));
}

void InvenSceneProtocol::OnSend_R_LEAGUE_Q_EXIT() { GProtocol::OnSend_R_LEAGUE_Q_EXIT().Log(); }

void InvenSceneProtocol::OnGamePlay() {
    const Net::LeagueMessages::MatchSvrInfo& info = LeagueManager::Inst().svrInfo;
    NetworkManager& net = NetworkManager::Inst();
    // The address has to be set before the connect call, and it relies on OnMatchServer having
    // filled svrInfo.
    net.UpdateAddress(SERVER_TYPE::ASERVER, info.matchSvrAdress, info.matchSvrPort);
    net.ConnectToServerEx(
        [owner = scene](NetworkResult result) {
            if (InvenScene* s = owner.get()) s->sceneProtocol()->OnConnectServerA(result);
        },
        SERVER_TYPE::ASERVER);
    // The match server has its own receiver; unlike the lobby's, it drops messages once the scene
    // is gone.
    net.CallBackRecvAx([owner = scene](std::uint16_t type, PacketRead& reader) {
        if (InvenScene* s = owner.get()) s->sceneProtocol()->OnRecvMessageAX(type, reader);
    });
}

void InvenSceneProtocol::OnConnectServerA(const NetworkResult& result) {
    InvenSceneUI* ui = UI(scene);
    if (!result.bResult) {
        engine::Log::Error("##Network connect failed!!");
        if (ui) ui->UpdateMsg("대전서버 접속불가");
        return;
    }
    if (ui) ui->UpdateMsg("대전서버 접속완료");
    GProtocol::OnSend_R_ACCOUNT_LOGIN(LoginSceneProtocol::CurrentLogin(),
                                      LeagueManager::Inst().svrInfo.matchUID)
        .Log();
}

void InvenSceneProtocol::OnRecvMessageAX(std::uint16_t type, PacketRead& reader) {
    switch (static_cast<PROTOCOL_TYPE_AX>(type)) {
        case PROTOCOL_TYPE_AX::A_ACCOUNT_LOGIN:
            return OnMatchLogin(reader);
        case PROTOCOL_TYPE_AX::E_MATCH_DATA:
            return OnMatchData(reader);
        case PROTOCOL_TYPE_AX::E_USER_STATUS:
            return OnUserStatus(reader);
        case PROTOCOL_TYPE_AX::E_MATCH_STATUS:
            return OnMatchStatus(reader);
        default:
            DataGlobalProtocol::Inst().OnRecvMessageAx(type, reader);
    }
}

void InvenSceneProtocol::OnMatchLogin(PacketRead& reader) {
    const Net::Result result = GProtocol::OnRecv_A_ACCOUNT_LOGIN_AX(reader);
    // Nothing to do on success: the match starts when E_MATCH_DATA arrives.
    if (result.isServerOK()) return;
    NetworkManager::Inst().Disconnect(SERVER_TYPE::ASERVER);
    InvenScene* s = scene.get();
    InvenSceneUI* ui = UI(scene);
    if (ui) ui->UpdateMsg("대전서버 로그인실패");
    // Server result 4 alone returns the user to searching: OnMatching(false) sets E_GAMESTART and
    // the search label, then the button that OnGamePlay hid is shown again. For any other failure
    // the message set above stays.
    if (result.server() != 4 || !s) return;
    s->OnMatching(false);
    if (ui) {
        ui->UpdateMsg("실패했으니 다시 유저검색~");
        ui->UpdateButton(true);
    }
}

void InvenSceneProtocol::OnMatchData(PacketRead& reader) {
    LeagueManager& league = LeagueManager::Inst();
    if (!GProtocol::OnRecv_E_MATCH_DATA(reader, league.matchData).isOK()) return;
    if (InvenSceneUI* ui = UI(scene)) {
        ui->UpdateMsg("매치 data 수신완료 게임 고고");
        ui->UpdateDetail(fmt::format("away{0} vs home{1}", league.matchData.away.userName,
                                     league.matchData.home.userName));
    }
    MainTopUI::Active(false);
    MainBottomUI::Active(false);
    std::shared_ptr<MatchSetup> setup = MatchSetup::OfMode(GameMode::Versus);
    // The match data must be in the setup before LoadMatch, which is handed the pointer by move.
    setup->matchData = league.matchData;
    MatchSetup::LoadMatch(std::move(setup), true);
}

void InvenSceneProtocol::OnUserStatus(PacketRead& reader) {
    // Read into named locals because the away byte comes first, and C++ does not fix the order in
    // which function arguments are evaluated.
    const std::uint8_t away = reader.ReadByte();
    const std::uint8_t home = reader.ReadByte();
    if (InvenSceneUI* ui = UI(scene))
        ui->UpdateUserState(fmt::format("away user : {0}", StatusText(away)),
                            fmt::format("home user : {0}", StatusText(home)));
}

void InvenSceneProtocol::OnMatchStatus(PacketRead& reader) {
    const std::uint8_t status = reader.ReadByte();
    if (InvenSceneUI* ui = UI(scene)) ui->UpdateMatchState(fmt::format("match state : {0}", status));
}
