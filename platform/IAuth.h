#pragma once
#include <string>

namespace service {

// The ids of the signed-in platform account.
class IAuth {
  public:
    virtual ~IAuth() = default;
    // The account id of the game everywhere: server login, white list, account lookup.
    virtual std::string UID() = 0;
    virtual std::string DeviceID() = 0;
    virtual std::string GooglePlayID() = 0;
    virtual std::string AppleID() = 0;
    virtual std::string FacebookID() = 0;
};

}  // namespace service
