#pragma once
#include "platform/IEnvironment.h"

namespace service {

class EnvironmentKit : public IEnvironment {
  public:
    int LanguageCode() override;
};

}  // namespace service
