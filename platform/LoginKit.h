#pragma once
#include "platform/ILogin.h"

namespace service {

// The login requests through the plug-in. The callbacks of the request in progress wait in
// process-wide slots, one per kind, replaced by the next request of that kind; a screen that set
// them empties them with ClearCallbacks when it goes, so a late event never reaches it.
class LoginKit : public ILogin {
  public:
    // Starts the plug-in and binds its listener slots to this kit's handlers.
    void Init() override;
    void InitAgreement(Action onAgree) override;
    int Login(int type, Action onFinished, Failed onFailed) override;
    void Logout(Action onFinished, Action onFailed) override;
    // With the check on first; an account already linked to the platform runs onLinked, else the
    // link goes on without the check and onFinished runs when it is done.
    void LoginForLink(int type, Action onLinked, Action onFinished, Failed onFailed) override;
    void ContinueLoginForLink(int type);
    void RestoreLogin();
    void GetAccountLinkStatus(Action onFinished) override;

    static void ClearCallbacks();
    // The notice of a failed platform login: the cancel text for exactly "-3", else the failure
    // text with the code.
    static std::string FailedLoginText(const std::string& code);

    int selectChannel = 0;

  private:
    static void OnAgreeTerms();
    static void OnFinishedLogin();
    static void OnFinishedLoginForLink();
    static void OnCheckQVUser(int type);
    static void OnFailedLogin(const std::string& code);
    static void OnFinishedLogout();
    static void OnFailedLogout();
    static void OnFinishedGetAccount();

    static inline Action onAgreeTerms, onFinishedLogin, onFinishedLoginForLink, onFinishedLogout,
        onFailedLogout, onFinishedGetAccount, onLinkedUser;
    static inline Failed onFailedLogin;
};

}  // namespace service
