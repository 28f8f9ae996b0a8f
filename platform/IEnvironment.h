#pragma once

namespace service {

// Device and build facts of the platform.
class IEnvironment {
  public:
    virtual ~IEnvironment() = default;
    // The device's system language as a number of the engine's language list.
    virtual int LanguageCode() = 0;
};

}  // namespace service
