#pragma once
#include <memory>

#include "foundation/Singleton.h"
#include "platform/IEnvironment.h"

namespace service {

// The one way to the platform's services. The kits exist from the first use; Init makes new ones.
class ServiceKit : public Singleton<ServiceKit> {
  public:
    static void Init();
    static IEnvironment& getEnv();

  private:
    friend class Singleton<ServiceKit>;
    ServiceKit();
    std::unique_ptr<IEnvironment> envImpl;
};

}  // namespace service
