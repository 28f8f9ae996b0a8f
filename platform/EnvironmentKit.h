#pragma once
#include "platform/IEnvironment.h"

namespace service {

// The device facts from the host: Android and iOS builds report their market, everything else
// Other.
class EnvironmentKit : public IEnvironment {
  public:
    int LanguageCode() override;
    std::string DeviceName() override;
    std::string VersionName() override;
    std::string VersionNameShort() override;
    Market MarketCode() override;
};

}  // namespace service
