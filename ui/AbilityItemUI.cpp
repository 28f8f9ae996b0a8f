/*
 * Shows one ability's icon and owns the handle to its tooltip. Apply stores the element first,
 * since SetTooltip takes the description from data_.
 */
#include "ui/AbilityItemUI.h"

#include "engine/FieldVisitor.h"
#include "model/Utility.h"
#include "ui/AtlasImage.h"

void AbilityItemUI::Awake() {
    RegisterMethod("ShowToolTip", [this] { ShowToolTip(); });
}

void AbilityItemUI::Apply(const AbilityElement& abilityElement, ToolTipUI::AlignType anchor, bool w) {
    data_ = abilityElement;
    AtlasImage::SetSprite(img_Icon.get(), data_.iconName, true);
    SetTooltip(anchor, w);
}

void AbilityItemUI::SetTooltip(ToolTipUI::AlignType anchor, bool w) {
    if (ToolTipUI* tip = uiTooltip_.get()) {
        tip->Adjust(Manage::Utility::GetString(data_.desc), anchor);
        return;
    }
    // Reached when no tooltip exists or the handle no longer resolves. Only this path uses w: a
    // later Apply changes the text and side of the same tooltip.
    uiTooltip_ = ToolTipUI::Init(tooltipRoot.get(), data_.desc, anchor, w, 23);
}

void AbilityItemUI::ShowToolTip() {
    if (ToolTipUI* tip = uiTooltip_.get()) tip->Active();
}

void AbilityItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("img_Icon", img_Icon);
    v.Ref("tooltipRoot", tooltipRoot);
}
