/*
 * Fills one list with either nations or languages, using pooled items. ApplyNation and
 * ApplyLanguage return the old items, take one per row through GetItem, and lay the list out at
 * the end. A press travels from the item through OnClickNation or OnClickLanguage to the owner's
 * callback. Init has to come first, since it makes the pool.
 */
#include "ui/TeamCreateSelectUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "foundation/GameObjectPool.h"
#include "tables/CountryTBL.h"
#include "tables/LanguageTBL.h"
#include "ui/TeamCreateSelectItemUI.h"
#include "ui/UIManager.h"
#include "ui/UIResc.h"
#include "ui/UIUtil.h"

void TeamCreateSelectUI::Init() {
    UIBase::Init();
    // The pool is made once and kept, so a second Init does not build another.
    if (!goPool.get())
        goPool = GameObjectPool::MakeComponent(
            gameObject(), UIManager::LoadOBJ(UIResc("TeamCreate", "TeamCreateSelectItemUI")), 10, 5);
    lstItem.clear();
}

void TeamCreateSelectUI::Clear() {
    Reset();
    UIBase::Clear();
}

void TeamCreateSelectUI::Reset() {
    if (GameObjectPool* pool = goPool.get()) pool->Remove(go_Nation.get());
    // The pool may hand these items out again, so no pointer to them is kept.
    lstItem.clear();
}

void TeamCreateSelectUI::ApplyNation(const std::vector<CountryData>& list) {
    UIUtil::SetText(label_Title.get(), 960005);
    Reset();
    for (const CountryData& country : list) {
        TeamCreateSelectItemUI* item = GetItem();
        // A row without an item is skipped and the rest still go in, so items() can be shorter
        // than the table list.
        if (!item) continue;
        item->onClickItem = [this](int id) { OnClickNation(id); };
        // Init gives a reused item the unselected look before the new row is applied.
        item->Init();
        item->ApplyNation(country);
    }
    Rebuild();
}

void TeamCreateSelectUI::ApplyLanguage(const std::vector<LanguageData>& list) {
    UIUtil::SetText(label_Title.get(), 960006);
    Reset();
    for (const LanguageData& language : list) {
        TeamCreateSelectItemUI* item = GetItem();
        if (!item) continue;
        item->onClickItem = [this](int id) { OnClickLanguage(id); };
        item->Init();
        item->ApplyLanguage(language);
    }
    Rebuild();
}

TeamCreateSelectItemUI* TeamCreateSelectUI::GetItem() {
    GameObjectPool* pool = goPool.get();
    // Languages go under go_Nation too; Reset empties that same parent.
    TeamCreateSelectItemUI* item = pool ? pool->AddChild<TeamCreateSelectItemUI>(go_Nation.get()) : nullptr;
    if (item) lstItem.push_back(item);
    return item;
}

void TeamCreateSelectUI::SetSelectColor(int itemID) {
    // With items 1, 2 and 3, an itemID of 2 highlights the second and resets the others; an id not
    // in the list leaves none highlighted.
    for (TeamCreateSelectItemUI* item : lstItem) item->SetSelectColor(item->itemID == itemID);
}

void TeamCreateSelectUI::OnClickNation(int id) {
    if (onNation) onNation(id);
}

void TeamCreateSelectUI::OnClickLanguage(int id) {
    if (onLanguage) onLanguage(id);
}

// The list is laid out in the frame it is filled, so a press finds the items where they show.
void TeamCreateSelectUI::Rebuild() {
    if (engine::GameObject* parent = go_Nation.get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent->GetComponent<engine::RectTransform>());
}

void TeamCreateSelectUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Title", label_Title);
    v.Ref("go_Nation", go_Nation);
}
