#pragma once
#include <functional>
#include <memory>

#include "engine/Authored.h"
#include "foundation/IState.h"
#include "platform/LoginType.h"
#include "screens/shop/account/IAccountBoxAdjust.h"
#include "ui/UIBase.h"

class AccountInfo;
class AtlasImage;
class EmblemInfoGroupUI;
class PlatformInfoList;
class TeamCreatePlatformLoginUI;
namespace Unit {
class EmblemBaseUI;
}
namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

// The account tab: name, UID, level and experience, worn emblem, nation and creation date. The
// own account offers the name change, the emblem tab and the link group (one login item per
// platform, as club creation shows them); another user's shows its owned emblems inline.
class AccountInfoGroupUI : public UIBase, public engine::Authored, public IState, public IAccountBoxAdjust {
  public:
    void Init() override;
    void Clear() override;
    void Enter() override;
    void Execute() override {}
    void Exit() override { SetActive(false); }
    void Apply(std::shared_ptr<AccountInfo> info);
    void Adjust(AccountInfo& info) override;
    // Shows the login item of each platform of the list with its link state.
    void ApplyPlatform(const PlatformInfoList& list);

    EmblemInfoGroupUI* inlineEmblems() const;
    TeamCreatePlatformLoginUI* loginUI() const { return loginUI_.get(); }

    std::function<void()> onClickChangeTeamName, onClickEmblem, onClickCopy, onEnter;
    std::function<void(LoginType)> onClickLogin;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    std::shared_ptr<AccountInfo> shown;
    engine::Handle<engine::Text> label_MyInfoTitle, label_LoginTitle, label_Name, label_UID, label_Copy,
        label_Level, label_Exp, label_AccountConnect, label_CreateDate, label_Max;
    engine::Handle<AtlasImage> img_Nation;
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::GameObject> go_TeamName, go_Copy, go_Emblem, go_ConnetGroup;
    engine::Handle<EmblemInfoGroupUI> emblemInfo;
    engine::Handle<Unit::EmblemBaseUI> unit_EmblemBase;
    engine::Handle<TeamCreatePlatformLoginUI> loginUI_;
};
