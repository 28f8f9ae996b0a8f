#pragma once
#include <string>

#include "platform/Market.h"

namespace service {

// Device and build facts of the platform.
class IEnvironment {
  public:
    virtual ~IEnvironment() = default;
    // The device's system language as a number of the engine's language list.
    virtual int LanguageCode() = 0;
    virtual std::string DeviceName() = 0;
    // The application's version text ("1.0.3").
    virtual std::string VersionName() = 0;
    // The version text with every "." removed ("103"), a folder of the download paths.
    virtual std::string VersionNameShort() = 0;
    virtual Market MarketCode() = 0;
};

}  // namespace service
