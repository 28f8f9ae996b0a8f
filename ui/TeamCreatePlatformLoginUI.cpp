/*
 * Matches platform entries to the choices placed in the template and passes their presses to one
 * callback. Init wires each item to OnClickItem, and Clear removes those links along with the
 * owner's callback, so both must be set again before presses are reported.
 */
#include "ui/TeamCreatePlatformLoginUI.h"

#include "engine/FieldVisitor.h"
#include "ui/TeamCreatePlatformLoginItemUI.h"
#include "ui/UIUtil.h"

void TeamCreatePlatformLoginUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_Title.get(), 960010);
    for (auto& handle : items)
        if (TeamCreatePlatformLoginItemUI* item = handle.get())
            item->onClickItem = [this](LoginType type) { OnClickItem(type); };
}

void TeamCreatePlatformLoginUI::Clear() {
    onClickItem = nullptr;
    for (auto& handle : items)
        if (TeamCreatePlatformLoginItemUI* item = handle.get()) item->Clear();
    UIBase::Clear();
}

void TeamCreatePlatformLoginUI::Apply(const PlatformInfoList& list) {
    Reset();
    for (const PlatformInfo& info : list.lstInfo) {
        // An entry whose type has no choice is skipped. Two entries of one type land on the same
        // item, and the later one stays.
        TeamCreatePlatformLoginItemUI* item = GetItemUI(info.type);
        if (!item) continue;
        item->SetActive(true);
        item->Apply(info);
    }
}

void TeamCreatePlatformLoginUI::Reset() {
    for (auto& handle : items) UIUtil::SetActive(handle.get(), false);
}

TeamCreatePlatformLoginItemUI* TeamCreatePlatformLoginUI::GetItemUI(LoginType type) const {
    // The first live item of the type wins; null handles are passed over.
    for (const auto& handle : items)
        if (TeamCreatePlatformLoginItemUI* item = handle.get(); item && item->type == type) return item;
    return nullptr;
}

void TeamCreatePlatformLoginUI::OnClickItem(LoginType type) {
    // The callback is read at the press, so it may be set after Init; without one the press does
    // nothing.
    if (onClickItem) onClickItem(type);
}

void TeamCreatePlatformLoginUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Title", label_Title);
    v.List("items", items, [](engine::FieldVisitor& f, engine::Handle<TeamCreatePlatformLoginItemUI>& item) {
        f.Ref("object", item);
    });
}
