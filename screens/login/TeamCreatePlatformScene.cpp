/*
 * Turns the player's choice of account holder into a creation request, an account lookup or a
 * notice. A click reaches OnClickPlatformkLogin, which remembers the type and starts the link; its
 * three callbacks stand for an account already in use, a new link and a failure. The lookup's
 * answer comes back through TeamCreateSceneProtocol, which calls OnAccountCreate or ApplyRecord
 * while this page is the current one.
 */
#include "screens/login/TeamCreatePlatformScene.h"

#include "platform/LoginKit.h"
#include "platform/ServiceKit.h"
#include "screens/login/TeamCreateManager.h"
#include "screens/login/TeamCreateScene.h"
#include "screens/login/TeamCreateSceneProtocol.h"
#include "ui/AppScene.h"
#include "ui/MessageNotiUI.h"
#include "ui/PlatformRecordBoxUI.h"
#include "ui/TeamCreatePlatformSceneUI.h"
#include "ui/TeamCreateSceneUI.h"

// The cast gives null when the service's login is not a LoginKit, so callers check the result
// before use.
service::LoginKit* TeamCreatePlatformScene::loginKit() {
    return dynamic_cast<service::LoginKit*>(&service::ServiceKit::getLogin());
}

service::IAuth& TeamCreatePlatformScene::authKit() { return service::ServiceKit::getAuth(); }

PlatformInfoList* TeamCreatePlatformScene::platformInfoList() const {
    TeamCreateManager* mgr = teamCreateMgr();
    return mgr ? &mgr->platformInfoList : nullptr;
}

void TeamCreatePlatformScene::Enter() {
    TeamCreateSubScene::Enter();
    if (TeamCreateSceneUI* root = sceneUI())
        ui_ = root->ActiveUI<TeamCreatePlatformSceneUI>(TeamCreateSceneUI::Platform);
    if (TeamCreatePlatformSceneUI* panel = ui()) {
        panel->Init();
        panel->onClickPlatformLogin = [this](LoginType type) { OnClickPlatformkLogin(type); };
    }
    // Asked last, so that ui_ is set and initialized by the time the callback runs ApplyPlatform.
    GetAccountLinkStatus();
}

void TeamCreatePlatformScene::GetAccountLinkStatus() {
    if (PlatformInfoList* list = platformInfoList()) list->Apply([this] { ApplyPlatform(); });
}

void TeamCreatePlatformScene::ApplyPlatform() {
    PlatformInfoList* list = platformInfoList();
    if (TeamCreatePlatformSceneUI* panel = ui(); panel && list) panel->ApplyPlatform(*list);
}

void TeamCreatePlatformScene::OnClickPlatformkLogin(LoginType type) {
    // Stored because the later callbacks carry no type: OnLinkedUser checks the list with it and
    // OnConnect logs in with it.
    loginType = type;
    PlatformInfoList* list = platformInfoList();
    // A type without an entry in the platform list does nothing, and this holds for Guest too.
    if (!list || !list->GetInfo(type)) return;
    // A guest has no platform account to link, so the creation request goes out without a platform
    // login.
    if (type == LoginType::Guest) return OnAccountCreate();
    service::LoginKit* kit = loginKit();
    if (!kit) return;
    kit->LoginForLink(
        static_cast<int>(type), [this] { OnLinkedUser(); }, [this] { OnFinishedLogin(); },
        [this](const std::string& code) { OnFaildLogin(code); });
}

void TeamCreatePlatformScene::OnAccountCreate() {
    TeamCreateManager* mgr = teamCreateMgr();
    if (TeamCreateSceneProtocol* protocol = sceneProtocol(); protocol && mgr)
        protocol->OnSend_R_ACCOUNT_CREATE(mgr->selectInfo.nationID);
}

void TeamCreatePlatformScene::OnLinkedUser() {
    PlatformInfoList* list = platformInfoList();
    // The UID is read when the callback runs, not at the click, so it is the one the platform
    // holds after the link attempt.
    if (list && list->GetInfo(loginType)) OnSend_R_ACCOUNTID(authKit().UID());
}

void TeamCreatePlatformScene::OnSend_R_ACCOUNTID(const std::string& UID) {
    if (TeamCreateSceneProtocol* protocol = sceneProtocol()) protocol->OnSend_R_ACCOUNTID(UID);
}

void TeamCreatePlatformScene::OnFaildLogin(const std::string& code) {
    MessageNotiUI::Active(service::LoginKit::FailedLoginText(code), 2.0f, true, nullptr);
}

void TeamCreatePlatformScene::ApplyRecord(const TeamCreate::ConnectInfo& info) {
    // The box gets its handlers only after it has opened; without a box there is nothing to answer
    // and the page stays as it is.
    PlatformRecordBoxUI* box = PlatformRecordBoxUI::Open(info);
    if (!box) return;
    box->onClickAccountPopup = [this](int userKey, std::uint8_t division) {
        OnAccountPopup(userKey, division);
    };
    box->onClickConnect = [this] { OnConnect(); };
    box->onClickCancel = [this] { OnCancel(); };
}

void TeamCreatePlatformScene::OnAccountPopup(int userKey, std::uint8_t division) {
    if (TeamCreateSceneProtocol* protocol = sceneProtocol())
        protocol->OnSend_R_OPPONENT_INFO(userKey, division);
}

void TeamCreatePlatformScene::OnConnect() {
    service::LoginKit* kit = loginKit();
    if (!kit) return;
    // The click only tried to link the account; this is a real login with the same type, and its
    // success loads LoginScene.
    kit->Login(
        static_cast<int>(loginType), [this] { OnMoveLogin(); },
        [this](const std::string& code) { OnFaildLogin(code); });
}

void TeamCreatePlatformScene::OnCancel() {
    if (service::LoginKit* kit = loginKit()) kit->RestoreLogin();
}

void TeamCreatePlatformScene::OnMoveLogin() { AppScene::Load(SceneType::LoginScene, true); }
