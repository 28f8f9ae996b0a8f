/*
 * Draws one account record and passes button presses on to callbacks that its owner sets. Init
 * wires the login items to them, Enter shows the panel and lets the owner fill it through onEnter,
 * and Apply draws the record and keeps it. Adjust redraws that kept record, so it relies on
 * changes having been made to the same object. Clear drops both the callbacks and the record.
 */
#include "screens/shop/account/AccountInfoGroupUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "model/AccountInfo.h"
#include "model/Utility.h"
#include "screens/shop/account/EmblemInfoGroupUI.h"
#include "tables/AccountLevelTBL.h"
#include "tables/CountryTBL.h"
#include "ui/AtlasImage.h"
#include "ui/EmblemBaseUI.h"
#include "ui/TeamCreatePlatformLoginUI.h"
#include "ui/UIUtil.h"

void AccountInfoGroupUI::Awake() {
    RegisterMethod("OnClickChangeTeamName", [this] {
        // The callback is looked up at the press, not here, so the owner may set or clear it after
        // Awake.
        if (onClickChangeTeamName) onClickChangeTeamName();
    });
    RegisterMethod("OnClickEmblem", [this] {
        if (onClickEmblem) onClickEmblem();
    });
    RegisterMethod("OnClickCopy", [this] {
        if (onClickCopy) onClickCopy();
    });
}

void AccountInfoGroupUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_Copy.get(), 907001);
    UIUtil::SetText(label_Max.get(), 906008);
    UIUtil::SetText(label_MyInfoTitle.get(), 907054);
    UIUtil::SetText(label_LoginTitle.get(), 907055);
    if (TeamCreatePlatformLoginUI* logins = loginUI()) {
        logins->Init();
        logins->onClickItem = [this](LoginType type) {
            if (onClickLogin) onClickLogin(type);
        };
    }
}

void AccountInfoGroupUI::Clear() {
    onClickChangeTeamName = onClickEmblem = onClickCopy = onEnter = nullptr;
    onClickLogin = nullptr;
    if (TeamCreatePlatformLoginUI* logins = loginUI()) logins->Clear();
    shown.reset();
    UIBase::Clear();
}

void AccountInfoGroupUI::Enter() {
    SetActive(true);
    if (onEnter) onEnter();
}

// The argument is ignored: the redraw uses the record last applied and does nothing when there has
// been none, as Apply returns on null.
void AccountInfoGroupUI::Adjust(AccountInfo&) { Apply(shown); }

EmblemInfoGroupUI* AccountInfoGroupUI::inlineEmblems() const { return emblemInfo.get(); }

void AccountInfoGroupUI::ApplyPlatform(const PlatformInfoList& list) {
    if (TeamCreatePlatformLoginUI* logins = loginUI()) logins->Apply(list);
}

void AccountInfoGroupUI::Apply(std::shared_ptr<AccountInfo> info) {
    if (!info) return;
    shown = info;
    const bool own = info->isMyInfo();
    // These groups and the inline emblem list are opposites: the groups are on for the own
    // account, the list for another user's.
    for (auto* group : {go_TeamName.get(), go_Emblem.get(), go_ConnetGroup.get()})
        UIUtil::SetActive(group, own);
    UIUtil::SetActive(emblemInfo.get(), !own);
    User::Account& account = info->account;
    UIUtil::SetText(label_Name.get(), account.name);
    UIUtil::SetText(label_UID.get(), Manage::Utility::GetStringFormat(907006, info->userID));
    UIUtil::SetText(label_CreateDate.get(),
                    Manage::Utility::GetStringFormat(907002, account.createDate.ToString("yyyy.MM.dd")));
    const int level = account.level;
    const int need = AccountLevelTBL::GetMaxExp(level);
    const int remain = AccountLevelTBL::GetRemainExp(account.exp);
    UIUtil::SetText(label_Level.get(), std::to_string(level));
    UIUtil::SetText(label_Exp.get(), Manage::Utility::GetStringFormat(907004, remain, need));
    UIUtil::SetText(label_AccountConnect.get(), 907005);
    if (unit_EmblemBase) unit_EmblemBase->Apply(&info->emblemBase());
    const bool isMax = level >= AccountLevelTBL::GetMaxLevel();
    if (slider) {
        // The range is set on each call, because the same slider serves levels with different
        // needs.
        slider->SetMinValue(0);
        // At the top level the range becomes 0 to 1 with the value at 1, so the bar is full
        // whatever the table gives; below it, a remain of 30 and a need of 120 set the range to
        // 120 and the value to 30.
        slider->SetMaxValue(isMax ? 1.0f : static_cast<float>(need));
        slider->SetValueWithoutNotify(isMax ? 1.0f : static_cast<float>(remain));
    }
    // A nation missing from the table leaves the sprite as it was.
    if (const CountryData* country = CountryTBL::GetData(account.nation))
        AtlasImage::SetSprite(img_Nation.get(),
                              Manage::Utility::GetSpriteAtlas(Manage::SpriteAtlasType::Nation), country->icon,
                              false);
    // Another user's record alone is passed on, since the inline list is hidden for the own
    // account.
    if (!own && emblemInfo) emblemInfo->Apply(info);
    UIUtil::SetActive(label_Max.get(), isMax);
    UIUtil::SetActive(label_Exp.get(), !isMax);
}

void AccountInfoGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_MyInfoTitle", label_MyInfoTitle);
    v.Ref("label_LoginTitle", label_LoginTitle);
    v.Ref("label_Name", label_Name);
    v.Ref("img_Nation", img_Nation);
    v.Ref("label_UID", label_UID);
    v.Ref("label_Copy", label_Copy);
    v.Ref("label_Level", label_Level);
    v.Ref("label_Exp", label_Exp);
    v.Ref("label_AccountConnect", label_AccountConnect);
    v.Ref("label_CreateDate", label_CreateDate);
    v.Ref("label_Max", label_Max);
    v.Ref("slider", slider);
    v.Ref("go_TeamName", go_TeamName);
    v.Ref("go_Copy", go_Copy);
    v.Ref("go_Emblem", go_Emblem);
    v.Ref("go_ConnetGroup", go_ConnetGroup);
    v.Ref("emblemInfo", emblemInfo);
    v.Ref("unit_EmblemBase", unit_EmblemBase);
    v.Ref("loginUI", loginUI_);
}
