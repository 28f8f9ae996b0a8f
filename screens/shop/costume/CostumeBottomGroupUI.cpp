/*
 * Draws the lower part of the costume screen for one costume and turns the state button into a buy
 * or a change request. Apply stores the record and redraws the dots, the button, the texts and the
 * remaining time from it. SetState works out btnState, which decides both the look of the button
 * and what a click does. Time running out is reported through onTimeEnd.
 */
#include "screens/shop/costume/CostumeBottomGroupUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GameObjectPool.h"
#include "model/CostumeData.h"
#include "model/CostumeSetInfo.h"
#include "model/PlayerBase.h"
#include "screens/shop/costume/CostumeDotUI.h"
#include "tables/PlayerCostumeData.h"
#include "ui/ContentTimerUI.h"
#include "ui/UILabel.h"
#include "ui/UIManager.h"
#include "ui/UIResc.h"
#include "ui/UIUtil.h"

namespace {

struct StateLook {
    int text;
    const char* sprite;
    Zelt::UI::EffectUnit::State effect;
};

// The text, picture and label effect of a state are kept together here, so a new state needs only
// one entry; Buy takes the default branch.
StateLook LookOf(CostumeBottomGroupUI::BtnState state) {
    switch (state) {
        case CostumeBottomGroupUI::BtnState::Wear:
            return {950005, "C_BTN_002", Zelt::UI::EffectUnit::State::Normal};
        case CostumeBottomGroupUI::BtnState::Change:
            return {950004, "C_BTN_001", Zelt::UI::EffectUnit::State::Custom0};
        default:
            return {950006, "C_BTN_003", Zelt::UI::EffectUnit::State::Custom1};
    }
}

}  // namespace

void CostumeBottomGroupUI::Awake() {
    RegisterMethod("OnClickState", [this] { OnClickState(); });
}

void CostumeBottomGroupUI::Init() {
    UIBase::Init();
    // The pool is made once and kept, so running Init again does not build a second one.
    if (!goPool)
        goPool = GameObjectPool::MakeComponent(gameObject(),
                                               UIManager::LoadOBJ(UIResc("Costume", "CostumeDotUI")), 5, 3);
    UIUtil::SetText(label_EventGet.get(), 950013);
}

void CostumeBottomGroupUI::Apply(const CostumeSetInfo* setInfo) {
    if (!setInfo) return;
    // Has to be set before the helpers below, since they read the record through this member.
    info = setInfo;
    MakeDots();
    SetState();
    const PlayerCostumeData* row = info->costumeTBLData();
    // An event costume shows the event text in place of the button. A costume without a table row
    // counts as an ordinary one, and its texts get id 0.
    const bool isEvent = row && row->openType == PlayerCostumeData::OpenType::Event;
    UIUtil::SetActive(btn_State.get(), !isEvent);
    UIUtil::SetActive(go_EventGet.get(), isEvent);
    UIUtil::SetText(label_Title.get(), row ? row->costumeName : 0);
    UIUtil::SetText(label_Desc.get(), row ? row->costumeDesc : 0);
    SetRemain();
}

void CostumeBottomGroupUI::MakeDots() {
    GameObjectPool* pool = goPool.get();
    // The old dots go back to the pool before new ones are taken, so dots do not pile up when
    // another costume is shown.
    if (pool) pool->Remove(goRoot.get());
    lstDot_.clear();
    // Costume numbers start at 1 and include the maximum: a maximum of 3 gives dots 1, 2 and 3,
    // each told which number is shown.
    for (int no = 1; pool && no <= info->costumeMaxCount(); ++no)
        if (CostumeDotUI* dot = pool->AddChild<CostumeDotUI>(goRoot.get())) {
            dot->Apply(no, info->costumeNo);
            lstDot_.push_back(dot);
        }
}

void CostumeBottomGroupUI::SetState() {
    const bool owned = info->cotumeData() != nullptr;
    // Worn needs ownership as well as a matching number. For costume 3, an owned one on a card
    // wearing 3 is Wear, on a card wearing 1 it is Change, and one that is not owned is Buy
    // whatever the card wears.
    const bool worn = owned && info->costumePB && info->costumePB->costumeID() == info->costumeNo;
    btnState = worn ? BtnState::Wear : (owned ? BtnState::Change : BtnState::Buy);
    // A worn costume leaves nothing to do, so the button is disabled, and OnClickState ignores
    // that state too.
    UIUtil::SetButtonEnabled(btn_State.get(), btnState != BtnState::Wear);
    const StateLook look = LookOf(btnState);
    UIUtil::SetText(label_State.get(), look.text);
    UIUtil::SetImageWithAtlas(img_State.get(), look.sprite);
    if (Zelt::UI::UILabel* label = label_State.get()) label->SetEffectOption(look.effect);
}

void CostumeBottomGroupUI::SetRemain() {
    std::shared_ptr<CostumeData> owned = info->cotumeData();
    UIUtil::SetActive(label_Remain.get(), owned != nullptr);
    ContentTimerUI* timer = remainTimer_.get();
    if (!owned || !timer) return;
    if (owned->isInfinify()) {
        timer->Apply(owned->expireTime, 950003, false);
        // Written after the timer's Apply, so that this text is the one that stays for a costume
        // without an end.
        UIUtil::SetText(timer->label_Timer(), 950022);
        return;
    }
    timer->Apply(owned->expireTime, 950003, true);
    timer->onFinish = [this] {
        // The label is hidden before the owner is told, so a redraw made in onTimeEnd can show it
        // again.
        UIUtil::SetActive(label_Remain.get(), false);
        if (onTimeEnd) onTimeEnd();
    };
}

void CostumeBottomGroupUI::OnClickState() {
    // Acts on the state from the last SetState and does not look at ownership again.
    switch (btnState) {
        case BtnState::Buy:
            if (onClickBuy) onClickBuy();
            return;
        case BtnState::Change:
            if (onClickChange) onClickChange();
            return;
        case BtnState::Wear:
            return;
    }
}

void CostumeBottomGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Title", label_Title);
    v.Ref("label_Desc", label_Desc);
    v.Ref("label_Remain", label_Remain);
    v.Ref("remainTimer", remainTimer_);
    v.Ref("goRoot", goRoot);
    v.Ref("btn_State", btn_State);
    v.Ref("img_State", img_State);
    v.Ref("label_State", label_State);
    v.Ref("go_EventGet", go_EventGet);
    v.Ref("label_EventGet", label_EventGet);
}
