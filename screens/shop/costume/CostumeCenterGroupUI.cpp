/*
 * Shows or hides the two arrows for the costume given and passes their clicks to whichever
 * callbacks are bound; the stepping itself happens in CostumeMainScene.
 */
#include "screens/shop/costume/CostumeCenterGroupUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "model/CostumeSetInfo.h"
#include "ui/UIUtil.h"

void CostumeCenterGroupUI::Awake() {
    RegisterMethod("OnClickLeft", [this] { OnClickLeft(); });
    RegisterMethod("OnClickRight", [this] { OnClickRight(); });
}

void CostumeCenterGroupUI::Apply(const CostumeSetInfo* info) {
    // A null info hides both arrows, since the test stops before the pointer is used.
    UIUtil::SetActive(btn_Left.get(), info && info->IsPriveBase());
    UIUtil::SetActive(btn_Right.get(), info && info->IsNextPBase());
}

void CostumeCenterGroupUI::OnClickLeft() {
    if (onClickLeft) onClickLeft();
}

void CostumeCenterGroupUI::OnClickRight() {
    if (onClickRight) onClickRight();
}

void CostumeCenterGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("btn_Left", btn_Left);
    v.Ref("btn_Right", btn_Right);
}
