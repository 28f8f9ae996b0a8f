#pragma once
#include <functional>

#include "engine/Authored.h"
#include "platform/PlatformInfoList.h"
#include "ui/UIBase.h"

class TeamCreatePlatformLoginUI;
class TutorialItemUI;

// Club creation's last page: how the new account is held, a platform or the guest.
class TeamCreatePlatformSceneUI : public UIBase, public engine::Authored {
  public:
    // The choice list bound to OnClickPlatformLogin; the guide, when the first tutorial's second
    // step exists.
    void Init() override;
    void Clear() override;
    void ApplyPlatform(const PlatformInfoList& list);
    // The choice list shows exactly when no found account's record does; the guide always.
    void SetActiveUI(bool isRecord);
    void OnClickPlatformLogin(LoginType type);

    std::function<void(LoginType)> onClickPlatformLogin;
    engine::Handle<TeamCreatePlatformLoginUI> loginUI;
    engine::Handle<TutorialItemUI> tutorialUI;

    void Fields(engine::FieldVisitor& v) override;
};
