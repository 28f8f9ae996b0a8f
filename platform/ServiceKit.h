#pragma once
#include <memory>

#include "platform/IAuth.h"
#include "platform/IEnvironment.h"
#include "platform/ILogin.h"
#include "platform/IPurchase.h"
#include "platform/IPush.h"

namespace service {

// The one way to the platform's services. The kits exist from the first use; Init makes new ones.
class ServiceKit {
  public:
    // This thread's one instance (see Singleton).
    static ServiceKit& Inst();

    static void Init();
    static IAuth& getAuth();
    static IEnvironment& getEnv();
    static ILogin& getLogin();
    static IPush& getPush();
    static IPurchase& getPurchase();
    static std::string UID() { return getAuth().UID(); }
    static std::string DID() { return getAuth().DeviceID(); }

  private:
    ServiceKit();
    std::unique_ptr<IAuth> authImpl;
    std::unique_ptr<IEnvironment> envImpl;
    std::unique_ptr<ILogin> loginImpl;
    std::unique_ptr<IPush> pushImpl;
    std::unique_ptr<IPurchase> purchaseImpl;
};

}  // namespace service
