/*
 * Signs the player in on the platform in nested steps: the agreement comes first, its callback
 * starts the login, and success moves to SERVICE. A failure opens the error box.
 */
#include "screens/login/Login_Platform.h"

#include "foundation/Debug.h"
#include "foundation/GameSetting.h"
#include "model/Utility.h"
#include "net/Config.h"
#include "platform/ServiceKit.h"
#include "startup/CommonData.h"

namespace {

constexpr int kGuestLogin = 1000;
constexpr int kAutoLogin = 10000;

}  // namespace

void Login_Platform::Enter() {
    Debug::LogError("##Login_Platform !!! enter");
    if (LoginScene* s = scene.get()) s->UpdateText(999003);
    Debug::LogFormat("platform : {0}", Config::commonConfig ? Config::commonConfig->platform : std::string());
    service::ILogin& login = service::ServiceKit::getLogin();
    login.Init();
    login.InitAgreement(Guarded([this] {
        // A first login passes 1000, a later one 10000.
        const int type = GameSetting::IsFirstLogin() ? kGuestLogin : kAutoLogin;
        Debug::LogFormat("LoginType({0})", type);
        service::ServiceKit::getLogin().Login(
            type, Guarded([this] {
                // Cleared only on success, so a failed first attempt is still a first login after
                // the restart.
                if (GameSetting::IsFirstLogin())
                    GameSetting::UpdateSetting(SettingType::IsFirstLogin, 0, false);
                Move(LoginSequence::SERVICE);
            }),
            Guarded([this](const std::string& code) {
                // Code "-3" has a text of its own; other codes are put into the general message.
                Error(code == "-3" ? Manage::Utility::GetString(999022)
                                   : Manage::Utility::GetStringFormat(999021, code));
            }));
    }));
}
