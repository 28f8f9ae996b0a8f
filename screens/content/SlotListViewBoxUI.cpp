/*
 * Opens the prize list box and fills it with one row per prize. Open activates the overlay and
 * passes the list to Apply, which keeps a sorted copy and rebuilds the rows from it. Closing only
 * deactivates the box, and the next Open builds its rows afresh.
 */
#include "screens/content/SlotListViewBoxUI.h"

#include <algorithm>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "screens/content/SlotViewItem.h"
#include "ui/MainUIMake.h"
#include "ui/UIBaseMake.h"
#include "ui/UIUtil.h"

SlotListViewBoxUI* SlotListViewBoxUI::Open(const std::vector<SlotListData>& list) {
    auto* box =
        MainUI::ActiveUI<SlotListViewBoxUI>(eUIRootType::Overlay, UI::SlotListViewBoxUI,
                                            UIResc("SlotEvent", "SlotListViewBoxUI"), 910, true, false);
    if (box) box->Apply(list);
    return box;
}

void SlotListViewBoxUI::Close() {
    if (auto* box = MainUI::GetUI<SlotListViewBoxUI>(UI::SlotListViewBoxUI)) box->SetActive(false);
}

void SlotListViewBoxUI::Awake() {
    RegisterMethod("OnClose", [this] { SetActive(false); });
}

void SlotListViewBoxUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_Close.get(), 901146);
}

void SlotListViewBoxUI::Apply(const std::vector<SlotListData>& list) {
    // Rows from an earlier opening are destroyed first; otherwise the new ones would be added
    // below them under the same root.
    for (auto& item : lstItem)
        if (SlotViewItem* i = item.get()) engine::GameObject::Destroy(i->gameObject());
    lstItem.clear();
    lstData = list;
    // Sorting the member copy leaves the caller's list untouched. Higher type values come first,
    // and the stable sort keeps prizes of equal type in the order they arrived: A(Normal),
    // B(Rare), C(Normal), D(Rare) becomes B, D, A, C.
    std::stable_sort(lstData.begin(), lstData.end(),
                     [](const SlotListData& a, const SlotListData& b) { return a.type > b.type; });
    engine::GameObject* root = itemRoot.get();
    if (!root) return;
    for (const SlotListData& data : lstData)
        if (auto* row =
                UIBase::MakeUI<SlotViewItem>(root->transform(), UIResc("SlotEvent", "SlotViewItem"), true)) {
            row->Apply(data);
            lstItem.emplace_back(row);
        }
}

void SlotListViewBoxUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Close", label_Close);
    v.Ref("itemRoot", itemRoot);
}
