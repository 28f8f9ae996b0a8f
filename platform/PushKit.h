#pragma once
#include "platform/IPush.h"

namespace service {

// Push notices through the plug-in; each consent is stored in its setting first.
class PushKit : public IPush {
  public:
    void SendLocalPush(int interval, const std::string& message) override;
    // The setting PushNotify, then the plug-in.
    void AgreePush(bool isAgree) override;
    // The setting PushNight, then the plug-in.
    void AgreeNightPush(bool isAgree) override;
};

}  // namespace service
