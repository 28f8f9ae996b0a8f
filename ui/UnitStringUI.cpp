/*
 * Fills a panel's text elements from their string ids, and gives the header's Set overloads a
 * checked way to one entry.
 */
#include "ui/UnitStringUI.h"

#include "engine/FieldVisitor.h"

namespace Unit {

void UnitStringUI::Apply() {
    for (const UnitSub::String& entry : strings) UIUtil::SetText(entry.txtStrings.get(), entry.stringID);
}

// The result points into the vector's storage, so it must not be kept across a change to the
// list's size.
UnitSub::String* UnitStringUI::At(UnitStringUI* ui, int index) {
    if (!ui || index < 0 || index >= ui->Count()) return nullptr;
    return &ui->strings[static_cast<size_t>(index)];
}

void UnitStringUI::Fields(engine::FieldVisitor& v) {
    v.List("strings", strings, [](engine::FieldVisitor& f, UnitSub::String& entry) {
        f.Ref("txtStrings", entry.txtStrings);
        f.Field("stringID", entry.stringID);
    });
}

}  // namespace Unit
