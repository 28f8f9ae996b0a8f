/*
 * Turns the server record into a live lobby connection. The record is fetched by the name in the
 * common configuration, its address and certificate go to the network manager, and the connect
 * result either sends the account login or breaks. No state follows; the login answer goes to
 * LoginSceneProtocol.
 */
#include "screens/login/Login_Connect.h"

#include "foundation/JsonLoader.h"
#include "net/Config.h"
#include "net/NetworkManager.h"
#include "screens/login/LoginSceneProtocol.h"
#include "startup/CommonData.h"
#include "startup/ConfigRecords.h"
#include "startup/SvrData.h"
#include "ui/AppBreak.h"
#include "ui/AppSound.h"

void Login_Connect::Enter() {
    AppSound::PlayRandomBGM();
    LoginScene* s = scene.get();
    if (!s) return;
    s->UpdateText(999008);
    const std::string name = Config::commonConfig ? Config::commonConfig->svrJsonName : std::string();
    ConfigRecords::Fetch(
        *s, ConfigRecords::Server(name), Config::isLocalConfig,
        [this, name](const ConfigRecords::Answer& answer) {
            if (!answer.isOk) return Error(answer.resultStr);
            std::optional<SvrData> svr = JsonLoader::TryLoad<SvrData>(answer.resultStr);
            if (!svr) return Error("format error : " + name);
            NetworkManager& net = NetworkManager::Inst();
            net.UpdateAddress(SERVER_TYPE::GSERVER, svr->address, svr->port);
            // A record without a certificate leaves the authority setting untouched. Both settings
            // precede the connect call, which uses them.
            if (!svr->certificate.empty()) net.UpdateCertificateAuthority(svr->certificate);
            engine::Handle<LoginScene> owner = scene;
            // Captures a copy of the handle and not this state, so a late result finds the scene
            // gone and stops.
            net.ConnectToServerEx(
                [owner](NetworkResult result) {
                    LoginScene* s = owner.get();
                    if (!s) return;
                    if (!result.bResult)
                        return AppBreak::UpdateBreakType(BreakType::Break_NetworkConnectError);
                    s->sceneProtocol()->OnSend_R_ACCOUNT_LOGIN();
                },
                SERVER_TYPE::GSERVER);
            // Repeats the registration made at scene start, when ConnectToServerEx returns rather
            // than in its callback.
            if (LoginScene* shown = scene.get()) shown->sceneProtocol()->Register();
        });
}
