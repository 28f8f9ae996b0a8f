/*
 * Hands one card to each box in the list. Init comes before Apply because it makes the box's row
 * pool, without which the box lists nothing; empty handles are skipped.
 */
#include "screens/management/StatDetailBatterGroupUI.h"

#include "engine/FieldVisitor.h"
#include "screens/management/StatDetailBoxUI.h"

void StatDetailBatterGroupUI::Apply(const std::shared_ptr<PlayerBase>& pBase) {
    for (const auto& box : boxUIs)
        if (box) {
            box->Init();
            box->Apply(pBase);
        }
}

void StatDetailBatterGroupUI::Fields(engine::FieldVisitor& v) {
    v.List("boxUIs", boxUIs,
           [](engine::FieldVisitor& e, engine::Handle<StatDetailBoxUI>& box) { e.Ref("box", box); });
}
