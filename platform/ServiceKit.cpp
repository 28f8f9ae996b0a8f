#include "platform/ServiceKit.h"

#include "platform/AuthKit.h"
#include "platform/EnvironmentKit.h"
#include "platform/LoginKit.h"

namespace service {

ServiceKit::ServiceKit()
    : authImpl(std::make_unique<AuthKit>()),
      envImpl(std::make_unique<EnvironmentKit>()),
      loginImpl(std::make_unique<LoginKit>()) {}

void ServiceKit::Init() {
    ServiceKit& kit = Inst();
    kit.authImpl = std::make_unique<AuthKit>();
    kit.envImpl = std::make_unique<EnvironmentKit>();
    kit.loginImpl = std::make_unique<LoginKit>();
}

IAuth& ServiceKit::getAuth() { return *Inst().authImpl; }

IEnvironment& ServiceKit::getEnv() { return *Inst().envImpl; }

ILogin& ServiceKit::getLogin() { return *Inst().loginImpl; }

}  // namespace service
