/*
 * Keeps a fixed list of login platforms and marks which ones the signed-in user is linked to. Init
 * must fill the list before Apply, which only updates entries already there, reading the auth
 * service's ids once the link status has arrived.
 */
#include "platform/PlatformInfoList.h"

#include "platform/ServiceKit.h"

void PlatformInfoList::Init() {
    lstInfo = {{LoginType::GooglePlay, false, {0.06f, 0.30f, 0.15f, 1}, 960018},
               {LoginType::Facebook, false, {0.23f, 0.35f, 0.60f, 1}, 960017},
               {LoginType::Guest, false, {0.45f, 0.47f, 0.50f, 1}, 960019}};
}

void PlatformInfoList::Apply(std::function<void()> onFinished) {
    // The answer may run later and holds this object's bare address, so the list has to outlive
    // the request.
    service::ServiceKit::getLogin().GetAccountLinkStatus([this, onFinished = std::move(onFinished)] {
        service::IAuth& auth = service::ServiceKit::getAuth();
        for (PlatformInfo& info : lstInfo) {
            switch (info.type) {
                case LoginType::GooglePlay:
                    info.isConnect = !auth.GooglePlayID().empty();
                    break;
                case LoginType::Facebook:
                    info.isConnect = !auth.FacebookID().empty();
                    break;
                case LoginType::Apple:
                    info.isConnect = !auth.AppleID().empty();
                    break;
                default:
                    info.isConnect = false;
            }
        }
        if (onFinished) onFinished();
    });
}

// The pointer goes into lstInfo, so Init or Clear ends it.
const PlatformInfo* PlatformInfoList::GetInfo(LoginType type) const {
    for (const PlatformInfo& info : lstInfo)
        if (info.type == type) return &info;
    return nullptr;
}
