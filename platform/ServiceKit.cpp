#include "platform/ServiceKit.h"

#include "platform/EnvironmentKit.h"

namespace service {

ServiceKit::ServiceKit() : envImpl(std::make_unique<EnvironmentKit>()) {}

void ServiceKit::Init() { Inst().envImpl = std::make_unique<EnvironmentKit>(); }

IEnvironment& ServiceKit::getEnv() { return *Inst().envImpl; }

}  // namespace service
