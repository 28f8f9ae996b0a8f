#pragma once
#include <optional>

#include "platform/IAuth.h"
#include "platform/QVUser.h"

namespace service {

// The ids read from the plug-in's user record, fresh at every call; empty without a user.
class AuthKit : public IAuth {
  public:
    std::optional<QVUser> user();
    std::string UID() override;
    std::string DeviceID() override;
    std::string GooglePlayID() override;
    std::string AppleID() override;
    std::string FacebookID() override;

    // A random number from 100000 to 999998.
    static int BuildRandomDID();
    // A random 128-bit id as 32 upper-case hexadecimal digits.
    static std::string BuildRandomUID();
};

}  // namespace service
