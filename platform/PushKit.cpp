/*
 * Hands local notices and the two push consents to QVSDK, which creates the listener object on
 * demand; setting and plug-in get the same flag, and no result is returned.
 */
#include "platform/PushKit.h"

#include "foundation/GameSetting.h"
#include "platform/QVSDK.h"

namespace service {

using Zelt::Platform::QVSDK;

void PushKit::SendLocalPush(int interval, const std::string& message) {
    QVSDK::SendLocalPushNotification(interval, message);
}

void PushKit::AgreePush(bool isAgree) {
    GameSetting::UpdateSetting(SettingType::PushNotify, isAgree, false);
    QVSDK::AgreePushNotification(isAgree);
}

void PushKit::AgreeNightPush(bool isAgree) {
    GameSetting::UpdateSetting(SettingType::PushNight, isAgree, false);
    QVSDK::AgreeNightPushNotification(isAgree);
}

}  // namespace service
