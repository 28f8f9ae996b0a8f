#pragma once
#include <functional>
#include <string>

namespace service {

// Terms, login and account linking. Every request returns at once; results come through the
// callbacks, on the main thread.
class ILogin {
  public:
    using Action = std::function<void()>;
    using Failed = std::function<void(const std::string& code)>;

    virtual ~ILogin() = default;
    virtual void Init() = 0;
    virtual void InitAgreement(Action onAgree) = 0;
    virtual int Login(int type, Action onFinished, Failed onFailed) = 0;
    virtual void Logout(Action onFinished, Action onFailed) = 0;
    virtual void LoginForLink(int type, Action onLinked, Action onFinished, Failed onFailed) = 0;
    virtual void GetAccountLinkStatus(Action onFinished) = 0;
};

}  // namespace service
