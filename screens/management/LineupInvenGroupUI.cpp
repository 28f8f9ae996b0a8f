/*
 * Draws the card inventory from LineupSetInfo's list, in the order that list already has, and
 * passes touches on to the owner's callbacks. Apply either empties the card root and builds each
 * item again or reuses the items found by player id, then replaces lstCard with the items it has
 * just drawn. The filter button only reports the next order; the shown order changes when the
 * owner sorts the list and calls Apply again.
 */
#include "screens/management/LineupInvenGroupUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "foundation/GameObjectPool.h"
#include "model/PlayerBase.h"
#include "screens/management/LineupCardItemUI.h"
#include "ui/UIManager.h"
#include "ui/UIResc.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

namespace {

constexpr int kColumns = 4;
constexpr int kShownLimit = 100;

}  // namespace

void LineupInvenGroupUI::Awake() {
    RegisterMethod("OnClickFilter", [this] { OnClickFilter(); });
}

void LineupInvenGroupUI::Init() {
    goPool = GameObjectPool::MakeComponent(gameObject(),
                                           UIManager::LoadOBJ(UIResc("LineUp", "LineupCardItemUI")), 11, 5);
    lstCard.clear();
    UIUtil::SetText(label_CharacterList.get(), 901009);
    UIUtil::SetText(label_caption.get(), 901037);
}

void LineupInvenGroupUI::Apply(const LineupSetInfo& setInfo, bool bRefresh) {
    filterType = setInfo.filterType;
    GameObjectPool* pool = goPool.get();
    // The handles are dropped only when the pool reports that it removed the items. In a refresh
    // FindListItem is skipped as well, so no old item is reused.
    if (bRefresh && pool && pool->Remove(cardRoot.get())) lstCard.clear();
    std::vector<engine::Handle<LineupCardItemUI>> shown;
    for (std::size_t i = 0; i < setInfo.lstInven.size(); ++i) {
        const std::shared_ptr<PlayerBase>& card = setInfo.lstInven[i];
        // The search reads lstCard as the previous Apply left it, which is why the new handles
        // gather in shown and replace lstCard only after the loop.
        LineupCardItemUI* item = bRefresh ? nullptr : FindListItem(*card);
        if (!item && pool) item = pool->AddChild<LineupCardItemUI>(cardRoot.get());
        if (!item) continue;
        item->Init();
        // The last argument is the card's column, 0 to 3: index 5 gives 5 % 4 = 1, the second card
        // of the second row.
        item->Apply(setInfo, card, static_cast<int>(i) % kColumns);
        item->onClickItem = [this](const std::shared_ptr<PlayerBase>& pb) {
            if (onClickItem) onClickItem(pb, SelectType::Inven);
        };
        item->onClickChange = [this] {
            if (onClickChange) onClickChange(SelectType::Inven);
        };
        item->onClickDetail = [this](const std::shared_ptr<PlayerBase>& pb) {
            if (onClickDetail) onClickDetail(pb);
        };
        // Unlike the other handlers this one returns a result; with no callback set it is false.
        item->onClickNew = [this](const std::shared_ptr<PlayerBase>& pb) {
            return onClickNew && onClickNew(pb);
        };
        shown.push_back(item);
    }
    lstCard = std::move(shown);
    UIUtil::SetText(label_caption.get(), GetFilterLabel(filterType));
    // The count is the number of items drawn. The limit is only printed beside it and does not cap
    // the loop.
    UIUtil::SetTextFormat(label_CharacterCount.get(), 900007, static_cast<int>(lstCard.size()), kShownLimit);
}

// Filter 2 gives 901047 + 2 = 901049. Values outside 1 to 5 share the text of filter 3, 901050.
int LineupInvenGroupUI::GetFilterLabel(LineUpFilterType filterType) {
    const int filter = static_cast<int>(filterType);
    return filter >= 1 && filter <= 5 ? 901047 + filter : 901050;
}

// Pitcher is treated as 0 so that the + 1 wraps round to the first order; other values simply move
// up by one.
LineUpFilterType LineupInvenGroupUI::NextFilter(LineUpFilterType filterType) {
    const int shown = filterType == LineUpFilterType::Pitcher ? 0 : static_cast<int>(filterType);
    return static_cast<LineUpFilterType>(shown + 1);
}

// filterType is left alone here, as Apply copies it from the LineupSetInfo.
void LineupInvenGroupUI::OnClickFilter() {
    if (onClickFilter) onClickFilter(NextFilter(filterType));
}

// Compares ids rather than pointers, so another PlayerBase object with the same playerTID still
// finds its item. The first match wins.
LineupCardItemUI* LineupInvenGroupUI::FindListItem(const PlayerBase& p) const {
    for (const engine::Handle<LineupCardItemUI>& item : lstCard)
        if (LineupCardItemUI* ui = item.get();
            ui && ui->playerBase && ui->playerBase->playerTID() == p.playerTID())
            return ui;
    return nullptr;
}

void LineupInvenGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("cardRoot", cardRoot);
    v.Ref("label_CharacterList", label_CharacterList);
    v.Ref("label_CharacterCount", label_CharacterCount);
    v.Ref("label_caption", label_caption);
}
