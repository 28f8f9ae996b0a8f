#pragma once
#include <string>

namespace service {

// Local notices and the player's consent to push notices.
class IPush {
  public:
    virtual ~IPush() = default;
    // A notice with the message after interval seconds.
    virtual void SendLocalPush(int interval, const std::string& message) = 0;
    virtual void AgreePush(bool isAgree) = 0;
    // Push notices at night.
    virtual void AgreeNightPush(bool isAgree) = 0;
};

}  // namespace service
