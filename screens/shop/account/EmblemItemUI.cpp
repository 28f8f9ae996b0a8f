/*
 * Draws one emblem row and reports clicks on it through callbacks that its owner sets. Apply
 * stores the row pointer, and both click handlers take the id from it, so a click before the first
 * row does nothing. The new state has no field of its own: the active flag of the icon holds it.
 */
#include "screens/shop/account/EmblemItemUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "model/Utility.h"
#include "tables/EmblemTBL.h"
#include "ui/UITexture.h"
#include "ui/UIUtil.h"

void EmblemItemUI::Awake() {
    RegisterMethod("OnClickItem", [this] { OnClickItem(); });
    RegisterMethod("OnClickChangeEmblem", [this] { OnClickChangeEmblem(); });
    RegisterMethod("OnPressTooltip", [this] { OnPressTooltip(); });
}

void EmblemItemUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_Change.get(), 907040);
}

void EmblemItemUI::Clear() {
    // The callbacks go before the base class clears, so a late click cannot reach the former
    // owner.
    onClickItem = nullptr;
    onChangeEmblem = nullptr;
    onClickNew = nullptr;
    UIBase::Clear();
}

void EmblemItemUI::Apply(const EmblemData* row, int column, bool isNew) {
    // The item keeps the pointer and not a copy, so the row has to outlive its use here.
    if (row) data_ = row;
    if (!data_) return;
    UIUtil::SetTexture(texture_Emblem.get(), Manage::Utility::GetAccountEmblemTexture(data_->smallFile),
                       false);
    SetSelected(false);
    SetButton(false);
    UIUtil::SetActive(notiIcon.get(), isNew);
    SetTooltip(*data_, column);
}

ToolTipUI::AlignType EmblemItemUI::GetAlign(int column) {
    // Columns count from 0: column 1 gives UpRight, column 2 gives UpLeft.
    return column == 2 || column == 3 ? ToolTipUI::AlignType::UpLeft : ToolTipUI::AlignType::UpRight;
}

void EmblemItemUI::SetTooltip(const EmblemData& row, int column) {
    if (uiTooltip || !tooltipRoot) return;
    uiTooltip = ToolTipUI::Init(tooltipRoot.get(), row.conditionString, GetAlign(column), true, 23.0f);
}

void EmblemItemUI::OnPressTooltip() {
    if (uiTooltip) uiTooltip->Active();
}

void EmblemItemUI::OnClickItem() {
    if (!data_) return;
    if (onClickItem) onClickItem(data_->id);
    // This is read after onClickItem has run, so an Apply made inside that callback counts. Hiding
    // the icon makes isNew() false, so the next click sends onClickItem alone.
    if (isNew()) {
        UIUtil::SetActive(notiIcon.get(), false);
        if (onClickNew) onClickNew(*data_);
    }
}

void EmblemItemUI::OnClickChangeEmblem() {
    if (data_ && onChangeEmblem) onChangeEmblem(data_->id);
}

void EmblemItemUI::SetButton(bool active) { UIUtil::SetActive(btn_Change.get(), active); }

void EmblemItemUI::SetSelected(bool selected) {
    UIUtil::SetActive(img_select.get(), selected);
    isSelect_ = selected;
}

// An item without an icon never counts as new.
bool EmblemItemUI::isNew() const { return notiIcon && notiIcon->activeSelf(); }

bool EmblemItemUI::isButtonShown() const { return btn_Change && btn_Change->activeSelf(); }

ToolTipUI* EmblemItemUI::tooltip() const { return uiTooltip.get(); }

void EmblemItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("texture_Emblem", texture_Emblem);
    v.Ref("img_select", img_select);
    v.Ref("btn_Change", btn_Change);
    v.Ref("label_Change", label_Change);
    v.Ref("tooltipRoot", tooltipRoot);
    v.Ref("notiIcon", notiIcon);
}
