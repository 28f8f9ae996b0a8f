/*
 * Shows a number on a zone button and forwards a press, together with the button's authored
 * dirNum, to whatever callback its owner has set.
 */
#include "ui/BatterPredictButtonUI.h"

#include <fmt/core.h>

#include "engine/FieldVisitor.h"
#include "ui/UIUtil.h"

void BatterPredictButtonUI::Awake() {
    RegisterMethod("OnClickPredection", [this] { OnClickPredection(); });
}

void BatterPredictButtonUI::Clear() {
    // Dropped before the base clears, so a later press does nothing.
    onClickPredection = nullptr;
    UIBase::Clear();
}

void BatterPredictButtonUI::Apply(float contact) {
    UIUtil::SetText(label_Contact.get(), fmt::format("{}", contact));
}

void BatterPredictButtonUI::OnClickPredection() {
    if (onClickPredection) onClickPredection(dirNum);
}

void BatterPredictButtonUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Contact", label_Contact);
    v.Field("dirNum", dirNum);
}
