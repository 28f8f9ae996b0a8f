/*
 * Shows one emblem layer as a grid of items cloned from a hidden template. Apply rebuilds the
 * items, SetSelected then marks the worn ones and remembers the worn set, and SetButton relies on
 * that set to decide where the take-on button may appear. Taps and requests from the items are
 * passed up through the three callbacks.
 */
#include "screens/shop/account/EmblemBoxGroupUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "model/EmblemDataList.h"
#include "model/UserInfo.h"
#include "screens/shop/account/EmblemItemUI.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilClone.h"

void EmblemBoxGroupUI::Init() {
    UIBase::Init();
    lstEmblemItem.clear();
    UIUtil::SetActive(itemTemplate.get(), false);
}

void EmblemBoxGroupUI::Clear() {
    ClearPool();
    onClickItem = nullptr;
    onChangeEmblem = nullptr;
    onClickNew = nullptr;
    UIBase::Clear();
}

// The clones are destroyed together with the handles to them, so the list does not keep entries
// for items that are gone.
void EmblemBoxGroupUI::ClearPool() {
    if (goRoot) UIUtil::DestroyChildren(goRoot->transform());
    lstEmblemItem.clear();
}

void EmblemBoxGroupUI::Apply(const EmblemDataList& list, bool own) {
    isMyInfo = own;
    const int layer = static_cast<int>(list.emblemType);
    SetTitle(layer);
    SetTip(layer);
    ClearPool();
    if (!goRoot || !itemTemplate) return;
    int column = 0;
    for (const EmblemData* row : list.lstData) {
        auto* item = UIUtil::GetTemplateClone<EmblemItemUI>(goRoot.get(), itemTemplate.get(), true);
        if (!item) continue;
        item->gameObject()->SetActive(true);
        // The column runs 0 to 3 and starts over: the sixth item has index 5 and gets column 1.
        // The counter moves on only when a clone was made, so a failed one leaves no gap.
        item->Apply(row, column++ % 4, own && UserInfo::Inst().IsNewEmblem(row->id));
        item->onClickItem = [this](int id) { OnClickItem(id); };
        // The callback is tested when the item fires, not here, because the owner assigns it after
        // Apply has returned.
        item->onChangeEmblem = [this](int id) {
            if (onChangeEmblem) onChangeEmblem(id);
        };
        item->onClickNew = [this](const EmblemData& data) {
            if (onClickNew) onClickNew(data);
        };
        lstEmblemItem.emplace_back(item);
    }
}

void EmblemBoxGroupUI::SetTitle(int layer) {
    // Layers 1 to 3 map to texts 907007 to 907009; any other layer uses text 0.
    UIUtil::SetText(label_Title.get(), layer >= 1 && layer <= 3 ? 907006 + layer : 0);
}

void EmblemBoxGroupUI::SetTip(int layer) {
    UIUtil::SetText(label_Tip.get(), 907010);
    UIUtil::SetActive(label_Tip.get(), layer == static_cast<int>(EmblemType::Back));
}

void EmblemBoxGroupUI::SetSelected(const EmblemBase& worn) {
    emBase = worn;
    for (auto& item : lstEmblemItem)
        if (item) item->SetSelected(isMyInfo && item->data() && worn.IsEqurls(*item->data()));
}

// Call SetSelected first, since the test uses the set stored there. An id that matches no item, as
// 0 is used by the owner, hides the button on each item.
void EmblemBoxGroupUI::SetButton(int emblemID) {
    for (auto& item : lstEmblemItem) {
        if (!item) continue;
        const EmblemData* row = item->data();
        item->SetButton(row && row->id == emblemID && !emBase.IsEqurls(*row));
    }
}

void EmblemBoxGroupUI::OnClickItem(int emblemID) {
    if (isMyInfo && onClickItem) onClickItem(emblemID);
}

EmblemItemUI* EmblemBoxGroupUI::FindItem(int emblemID) const {
    for (const auto& item : lstEmblemItem)
        if (item && item->data() && item->data()->id == emblemID) return item.get();
    return nullptr;
}

void EmblemBoxGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("goRoot", goRoot);
    v.Ref("itemTemplate", itemTemplate);
    v.Ref("label_Title", label_Title);
    v.Ref("label_Tip", label_Tip);
}
