/*
 * Fills two rows of ability icons from one AbilityData. Apply stores the data and the world flag
 * before it fills the rows, because both row setters read them from the members. For the same
 * reason either setter can be called again alone, with another anchor.
 */
#include "ui/AbilityGroupUI.h"

#include "engine/FieldVisitor.h"
#include "ui/AbilityItemUI.h"
#include "ui/UIUtil.h"

void AbilityGroupUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_Good.get(), 901193);
    UIUtil::SetText(label_Week.get(), 901194);
}

void AbilityGroupUI::Apply(const AbilityData& abilityData, ToolTipUI::AlignType anchor, bool w) {
    data_ = abilityData;
    bWorld = w;
    SetGoodArry(anchor);
    SetWeakArry(anchor);
}

void AbilityGroupUI::SetGoodArry(ToolTipUI::AlignType anchor) { SetArry(goodArry, data_.goodArray, anchor); }

void AbilityGroupUI::SetWeakArry(ToolTipUI::AlignType anchor) { SetArry(weakArry, data_.weakArray, anchor); }

void AbilityGroupUI::SetArry(const Items& items, const std::array<AbilityElement, 3>& elements,
                             ToolTipUI::AlignType anchor) {
    // The table leaves a slot it has no row for at count 0: the player has fewer abilities.
    for (size_t i = 0; i < elements.size() && i < items.size(); ++i) {
        AbilityItemUI* item = items[i].get();
        // An empty slot is skipped and the loop goes on: with counts 2, 0 and 1 the first and
        // third items are filled and the second is left untouched.
        if (!item || elements[i].count <= 0) continue;
        item->Init();
        item->Apply(elements[i], anchor, bWorld);
    }
}

void AbilityGroupUI::Fields(engine::FieldVisitor& v) {
    auto item = [](engine::FieldVisitor& f, engine::Handle<AbilityItemUI>& ui) { f.Ref("object", ui); };
    v.List("goodArry", goodArry, item);
    v.List("weakArry", weakArry, item);
    v.Ref("label_Good", label_Good);
    v.Ref("label_Week", label_Week);
}
