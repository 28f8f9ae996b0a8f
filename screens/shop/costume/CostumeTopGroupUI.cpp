/*
 * Shows the account's CCoin balance at the top of the costume screen and passes an exit click to
 * the callback its owner sets.
 */
#include "screens/shop/costume/CostumeTopGroupUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "ui/ToolTipUI.h"
#include "ui/UIUtil.h"

void CostumeTopGroupUI::Awake() {
    RegisterMethod("OnClickExit", [this] { OnClickExit(); });
    RegisterMethod("OnClickTooltip", [this] { OnClickTooltip(); });
}

void CostumeTopGroupUI::Init() {
    UIBase::Init();
    // Init can run again on the same panel; the kept handle stops a second tooltip being made.
    if (!uiTooltip_ && tooltipRoot)
        uiTooltip_ = ToolTipUI::Init(tooltipRoot.get(), 950002, ToolTipUI::AlignType::DownLeft, false, 23.0f);
}

// The costume passed in is ignored: the balance belongs to the account and is read afresh from
// UserInfo.
void CostumeTopGroupUI::Apply(const CostumeSetInfo*) {
    UIUtil::SetText(label_Coin.get(),
                    Manage::Utility::GetNumberString(UserInfo::Inst().GetMoney(MoneyType::CCoin)));
}

void CostumeTopGroupUI::OnClickExit() {
    if (onClickExit) onClickExit();
}

void CostumeTopGroupUI::OnClickTooltip() {
    if (ToolTipUI* tip = uiTooltip_.get()) tip->Active();
}

void CostumeTopGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Coin", label_Coin);
    v.Ref("tooltipRoot", tooltipRoot);
}
