/*
 * Runs the name change box from opening to closing. Open finds or makes the box and fills it from
 * the own account; typing then keeps teamName up to date, and the change button hands that string
 * to onClickChange. Price, currency and the number of free changes are read from the configuration
 * table whenever they are needed, so none of them is stored in the box.
 */
#include "screens/shop/account/UserNameChangeBoxUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "screens/shop/account/AccountUITypes.h"
#include "tables/SystemConfigTBL.h"
#include "ui/MainUIMake.h"
#include "ui/UIUtil.h"

namespace {

// The colour table's price colours (its row 1 is already the home score's).
constexpr int kColorEnough = 8;
constexpr int kColorShort = 9;

int Price() { return SystemConfigTBL::GetData(SystemConfigType::Basic_TeamNameChangeMoney); }

MoneyType PriceType() {
    return static_cast<MoneyType>(SystemConfigTBL::GetData(SystemConfigType::Basic_TeamNameChangeMoneyType));
}

}  // namespace

UserNameChangeBoxUI* UserNameChangeBoxUI::Open() {
    AccountUITypes::Register();
    auto* box = MainUI::ActiveUI<UserNameChangeBoxUI>(eUIRootType::Overlay, UI::UserNameChangeBoxUI,
                                                      UIResc("Common", "BoxUI/UserNameChangeBoxUI"), 920,
                                                      true, false);
    // Filled on every opening, so the name, the free changes and the price match the account at
    // that moment.
    if (box) box->Apply();
    return box;
}

void UserNameChangeBoxUI::Close() {
    // Goes through OnClose, so the typed name is dropped as well; with no box there is nothing to
    // do.
    if (auto* box = MainUI::GetUI<UserNameChangeBoxUI>(UI::UserNameChangeBoxUI)) box->OnClose();
}

void UserNameChangeBoxUI::Awake() {
    RegisterMethod("OnClickChange", [this] { OnClickChange(); });
    RegisterMethod("OnClose", [this] { OnClose(); });
}

void UserNameChangeBoxUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_CurrentTeamName.get(), 907014);
    UIUtil::SetText(label_Before.get(), 907015);
    UIUtil::SetText(label_Question.get(), 907016);
    UIUtil::SetText(label_Free.get(), 907058);
    UIUtil::SetText(label_Change.get(), 907059);
    if (inputFieid)
        inputFieid->onValueChanged().AddListener([this](const std::string& text) { OnClickInput(text); });
}

void UserNameChangeBoxUI::Clear() {
    onClickChange = nullptr;
    UIBase::Clear();
}

bool UserNameChangeBoxUI::Shuts() {
    OnClose();
    return true;
}

int UserNameChangeBoxUI::freeCount() {
    // The configured allowance minus the changes already made. With 1 allowed and 3 made it is -2,
    // so callers compare with 0 and treat anything below as none left.
    return SystemConfigTBL::GetData(SystemConfigType::Basic_TeamNameChangeCount) -
           UserInfo::Inst().account.changeCount;
}

bool UserNameChangeBoxUI::IsUserMoeny() {
    // Either condition is enough. With a price of 500 and money of 100 the result is true while a
    // free change is left and false once there is none.
    return UserInfo::Inst().GetMoney(PriceType()) >= Price() || freeCount() > 0;
}

std::string UserNameChangeBoxUI::FindMoneyIconString() {
    return Manage::Utility::FindMoneyIconString(static_cast<int>(PriceType()));
}

void UserNameChangeBoxUI::Apply() {
    UIUtil::SetText(label_TeamName.get(), UserInfo::Inst().accountName());
    UIUtil::SetActive(label_Free.get(), freeCount() > 0);
    SetPrice();
}

void UserNameChangeBoxUI::SetPrice() {
    // A free change hides the icon and the gold group. The price texts are still written, in the
    // colour for enough money, because IsUserMoeny() is true whenever a free change is left.
    const bool paid = freeCount() <= 0;
    UIUtil::SetImageWithAtlas(img_MoneyIcon.get(), FindMoneyIconString());
    UIUtil::SetActive(img_MoneyIcon.get(), paid);
    UIUtil::SetActive(goldGroup.get(), paid);
    const int color = IsUserMoeny() ? kColorEnough : kColorShort;
    for (engine::Text* label : {label_Price.get(), label_Gold.get()}) {
        UIUtil::SetText(label, std::to_string(Price()));
        UIUtil::SetColor(label, color);
    }
}

void UserNameChangeBoxUI::OnClickChange() {
    // The box stays open after this call; hiding it is a separate step through Close or OnClose.
    if (onClickChange) onClickChange(teamName);
}

void UserNameChangeBoxUI::OnClose() {
    // The input is emptied without raising its change event, so OnClickInput does not run and
    // teamName has to be cleared on its own.
    if (inputFieid) inputFieid->SetTextWithoutNotify("");
    teamName.clear();
    SetActive(false);
}

void UserNameChangeBoxUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_CurrentTeamName", label_CurrentTeamName);
    v.Ref("label_TeamName", label_TeamName);
    v.Ref("inputFieid", inputFieid);
    v.Ref("label_Before", label_Before);
    v.Ref("label_After", label_After);
    v.Ref("label_Question", label_Question);
    v.Ref("img_MoneyIcon", img_MoneyIcon);
    v.Ref("label_Price", label_Price);
    v.Ref("label_Free", label_Free);
    v.Ref("goldGroup", goldGroup);
    v.Ref("label_Change", label_Change);
    v.Ref("label_Gold", label_Gold);
}
