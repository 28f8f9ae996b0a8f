#pragma once
#include <cstdint>
#include <string>

#include "platform/LoginType.h"
#include "screens/login/TeamCreateSubScene.h"
#include "startup/ConnectInfo.h"

class PlatformInfoList;
class TeamCreatePlatformSceneUI;
namespace service {
class IAuth;
class LoginKit;
}  // namespace service

// The last page of club creation: the account is held by a platform or as a guest. A guest, or a
// platform newly linked to the signed-in user, creates the game account at once; a platform
// account that already belongs to a user is looked up on the lobby, and its game account (when
// it has one) is offered to switch to, which logs in again from the start.
class TeamCreatePlatformScene : public TeamCreateSubScene {
  public:
    explicit TeamCreatePlatformScene(TeamCreateScene* scene) : TeamCreateSubScene(scene, Type::Platform) {}

    // Shows the page and asks the platform for the link states.
    void Enter() override;
    // The page stays until the scene ends.
    void Exit() override {}
    void GetAccountLinkStatus();
    void ApplyPlatform();
    void OnClickPlatformkLogin(LoginType type);
    // R_ACCOUNT_CREATE with the chosen nation.
    void OnAccountCreate();
    void OnFinishedLogin() { OnAccountCreate(); }
    // The platform account belongs to a user already: its game account is looked up.
    void OnLinkedUser();
    void OnSend_R_ACCOUNTID(const std::string& UID);
    // The notice of a failed or cancelled platform login; the choices stay.
    void OnFaildLogin(const std::string& code);
    // The found account's record box, whose connect switches to it, cancel stays here and details
    // asks for its profile.
    void ApplyRecord(const TeamCreate::ConnectInfo& info);
    // R_OPPONENT_INFO; the answer opens the profile popup over the box.
    void OnAccountPopup(int userKey, std::uint8_t division);
    void OnConnect();
    void OnCancel();
    void OnMoveLogin();

    LoginType loginType = LoginType::None;

  private:
    TeamCreatePlatformSceneUI* ui() const { return ui_.get(); }
    static service::LoginKit* loginKit();
    static service::IAuth& authKit();
    PlatformInfoList* platformInfoList() const;

    engine::Handle<TeamCreatePlatformSceneUI> ui_;
};
