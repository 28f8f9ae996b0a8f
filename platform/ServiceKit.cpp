#include "platform/ServiceKit.h"

#include "foundation/Singleton.h"
#include "platform/AuthKit.h"
#include "platform/EnvironmentKit.h"
#include "platform/LoginKit.h"
#include "platform/PurchaseKit.h"
#include "platform/PushKit.h"

namespace service {

ServiceKit& ServiceKit::Inst() {
    return Singleton<ServiceKit>::Inst([] { return new ServiceKit(); });
}

ServiceKit::ServiceKit()
    : authImpl(std::make_unique<AuthKit>()),
      envImpl(std::make_unique<EnvironmentKit>()),
      loginImpl(std::make_unique<LoginKit>()),
      pushImpl(std::make_unique<PushKit>()),
      purchaseImpl(std::make_unique<PurchaseKit>()) {}

void ServiceKit::Init() {
    ServiceKit& kit = Inst();
    kit.authImpl = std::make_unique<AuthKit>();
    kit.envImpl = std::make_unique<EnvironmentKit>();
    kit.loginImpl = std::make_unique<LoginKit>();
    kit.pushImpl = std::make_unique<PushKit>();
    kit.purchaseImpl = std::make_unique<PurchaseKit>();
}

IAuth& ServiceKit::getAuth() { return *Inst().authImpl; }

IEnvironment& ServiceKit::getEnv() { return *Inst().envImpl; }

ILogin& ServiceKit::getLogin() { return *Inst().loginImpl; }

IPush& ServiceKit::getPush() { return *Inst().pushImpl; }

IPurchase& ServiceKit::getPurchase() { return *Inst().purchaseImpl; }

}  // namespace service
