#pragma once
#include <functional>
#include <vector>

#include "engine/Color.h"
#include "platform/LoginType.h"

// One platform a game account can be held by, with whether the signed-in user is linked to it.
struct PlatformInfo {
    LoginType type = LoginType::None;
    bool isConnect = false;
    engine::Color signatureColor;
    int nameID = 0;  // text id of the platform's name
};

// The platforms offered for holding an account, in the order they are shown.
class PlatformInfoList {
  public:
    // Google Play, Facebook and Guest, none linked.
    void Init();
    // Asks the platform for the link states; each entry's isConnect is set from whether the auth
    // service has an id of that platform (a guest never is), then onFinished runs.
    void Apply(std::function<void()> onFinished);
    const PlatformInfo* GetInfo(LoginType type) const;
    void Clear() { lstInfo.clear(); }

    std::vector<PlatformInfo> lstInfo;
};
