/*
 * Initialises each slider that is set and passes it the card, with no check for a null card here.
 */
#include "ui/DetailBatterSubGroupUI.h"

#include "engine/FieldVisitor.h"
#include "ui/PlayerDetailSliderItemUI.h"

void DetailBatterSubGroupUI::Apply(const std::shared_ptr<PlayerBase>& pBase, bool w) {
    for (const auto& item : items)
        if (item) {
            item->Init();
            item->Apply(pBase, w);
        }
}

void DetailBatterSubGroupUI::Fields(engine::FieldVisitor& v) {
    // Each entry is visited as an element holding one reference.
    v.List("items", items, [](engine::FieldVisitor& e, engine::Handle<PlayerDetailSliderItemUI>& item) {
        e.Ref("item", item);
    });
}
