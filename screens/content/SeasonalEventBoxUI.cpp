/*
 * Draws one seasonal event and passes the player's clicks on to callbacks. The static functions
 * open or look up the box in its UI slot, then hand it an event or have it draw the current one
 * again. Apply stores the event's ids in setInfo, and from then on the drawing, the clicks and the
 * countdown find the record through setInfo, so SetData has to run before any of them. Adjust
 * redraws what an action can change, while Apply also handles the background and the timer group.
 * The reward menu opened from here reports back through this box, which forwards to its own
 * callbacks.
 */
#include "screens/content/SeasonalEventBoxUI.h"

#include <fmt/format.h>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/AssetLoader.h"
#include "model/InvenManager.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "screens/content/EventSeasonalInfo.h"
#include "screens/content/SeasonalChefMotionUI.h"
#include "screens/content/SeasonalEventAddPointItemUI.h"
#include "screens/content/SeasonalEventMenuBoxUI.h"
#include "screens/shop/items/ItemRescUI.h"
#include "tables/ItemTBL.h"
#include "ui/AtlasImage.h"
#include "ui/MainUIMake.h"
#include "ui/MessageNotiUI.h"
#include "ui/UIBaseMake.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

namespace {

SeasonalEventBoxUI* Existing() { return MainUI::GetUI<SeasonalEventBoxUI>(UI::SeasonalEventBoxUI); }

// Shows at once whether an action can be paid for: a white cost with the button enabled, or a red
// cost with it disabled.
void SetActionEnabled(engine::Button* button, engine::Text* cost, bool enabled) {
    UIUtil::SetButtonEnabled(button, enabled);
    UIUtil::SetColor(cost, enabled ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0, 0, 1});
}

}  // namespace

SeasonalEventBoxUI* SeasonalEventBoxUI::OpenBox(EventSeasonalInfo* esInfo) {
    auto* box =
        MainUI::ActiveUI<SeasonalEventBoxUI>(eUIRootType::Overlay, UI::SeasonalEventBoxUI,
                                             UIResc("SeasonalEvent", "SeasonalEventBoxUI"), 910, true, false);
    // The box is filled before the caller gets it, so callbacks the caller sets on the returned
    // box are not there yet during this first Apply.
    if (box) box->Apply(esInfo);
    return box;
}

SeasonalEventBoxUI* SeasonalEventBoxUI::OpenBox(EventInfo* info) {
    // The cast gives null for a null event or one of another kind. The box still opens, with
    // setInfo cleared.
    return OpenBox(dynamic_cast<EventSeasonalInfo*>(info));
}

void SeasonalEventBoxUI::CloseBox() {
    if (SeasonalEventBoxUI* box = Existing()) box->SetActive(false);
}

void SeasonalEventBoxUI::Refresh(bool bActive) {
    SeasonalEventBoxUI* box = Existing();
    if (!box) return;
    box->SetActive(bActive);
    // The record is looked up by the stored id before Apply overwrites that id. If the event is
    // gone, Apply gets null and clears the ids, so later refreshes find nothing until a record is
    // applied again. This runs for bActive false too, so a hidden box is also brought up to date.
    box->Apply(box->setInfo.esInfo());
}

void SeasonalEventBoxUI::RefreshAddPoint() {
    if (SeasonalEventBoxUI* box = Existing()) box->OnRefreshAddPoint();
}

void SeasonalEventBoxUI::Awake() {
    RegisterMethod("OnClickNormalAction", [this] { OnClickNormalAction(); });
    RegisterMethod("OnClickSpecialAction", [this] { OnClickSpecialAction(); });
    // Closing hides the box and keeps it, so its callbacks and loadedBG_ are still there when it
    // is shown again.
    RegisterMethod("OnClose", [this] { SetActive(false); });
}

void SeasonalEventBoxUI::Init() {
    UIBase::Init();
    if (SeasonalChefMotionUI* chef = uiChefMotion.get()) {
        chef->onRewardMenu = [this] { OnClickRewardMenu(); };
        // Forwards through a lambda that reads onAutoReward at the time of the call, so the scene
        // may set or replace that callback after Init.
        chef->onAutoTake = [this](SeasonalEvent::RewardType type) {
            if (onAutoReward) onAutoReward(type);
        };
    }
}

void SeasonalEventBoxUI::Apply(EventSeasonalInfo* esInfo) {
    // Must come before Adjust, which takes the event from setInfo and not from the argument.
    setInfo.SetData(esInfo);
    Adjust();
    if (!esInfo) return;
    // The texture is loaded only when the name differs from the one on show. The name is stored
    // after a successful load, so a failed load leaves the old picture and is tried again on the
    // next Apply.
    if (esInfo->defineData && esInfo->defineData->bgName != loadedBG_)
        if (auto texture = AssetLoader::LoadAsset<engine::Texture>("Texture/SeasonalEvent",
                                                                   esInfo->defineData->bgName)) {
            UIUtil::SetTexture(tex_EventBG.get(), std::move(texture), false);
            loadedBG_ = esInfo->defineData->bgName;
        }
    // Update can hide this group but does not show it, so a box reused for a running event depends
    // on this line to bring the countdown back.
    UIUtil::SetActive(timerGroup.get(), !esInfo->endTimer.isExpire());
}

// Redraws from setInfo. With no event the waiting count becomes 0, the notice icon hides and the
// chef still gets the empty setInfo, while the gauge and bottom group keep what they last showed.
void SeasonalEventBoxUI::Adjust() {
    const int waiting = setInfo.GetTakeCount(SeasonalEvent::RewardType::All);
    UIUtil::SetActive(sprite_NotiIcon.get(), waiting > 0);
    UIUtil::SetText(label_TakeCount.get(), std::to_string(waiting));
    const EventSeasonalInfo* info = setInfo.esInfo();
    if (SeasonalChefMotionUI* chef = uiChefMotion.get()) chef->Apply(setInfo);
    if (!info) return;
    ApplyGauge(*info);
    ApplyBottom(*info);
}

void SeasonalEventBoxUI::ApplyGauge(const EventSeasonalInfo& info) {
    const GaugeGroupUI& g = uiGaugeGroup;
    // A step that needs no points leaves the gauge empty rather than dividing by nothing.
    const int need = info.currNeedPoint();
    // With 20 points of a needed 50 the slider runs from 0 to 50 and stands at 20. With a need of
    // 0 it runs from 0 to 1 and stands at 0, so the range never has zero width.
    if (engine::Slider* slider = g.slider_Point.get()) {
        slider->SetMinValue(0);
        slider->SetMaxValue(need > 0 ? static_cast<float>(need) : 1.0f);
        slider->SetValueWithoutNotify(need > 0 ? static_cast<float>(info.currPoint()) : 0.0f);
    }
    UIUtil::SetTextFormat(g.label_SituationValue.get(), 951002, info.currPoint(), need);
    UIUtil::SetTextFormat(g.label_CurrStepNo.get(), 951003, info.currStepNo());
    // A next step number of 0 or less means there is no further step: the arrow icon hides and
    // text 951004 takes the place of the number.
    const int next = info.nextStepNo();
    UIUtil::SetActive(g.sprite_NextIcon.get(), next > 0);
    if (next > 0)
        UIUtil::SetTextFormat(g.label_NextStepNo.get(), 951003, next);
    else
        UIUtil::SetText(g.label_NextStepNo.get(), 951004);
}

void SeasonalEventBoxUI::ApplyBottom(const EventSeasonalInfo& info) {
    const BottomGroupUI& b = uiBottomGroup;
    if (info.isValid() && info.eventData) {
        UIUtil::SetText(b.label_EventTitle.get(), info.eventData->titlieTID);
        UIUtil::SetText(b.label_EventDesc.get(), info.eventData->detailTID);
    }
    const SeasonalEventDefineData* def = info.defineData;
    // Without the define data there are no costs to show, so icons, costs and button states stay
    // as they were.
    if (!def) return;
    if (ItemRescUI* icon = b.itemResc_NorIcon.get())
        icon->Apply(def->normalItemID, ItemResc::RescScale::down_02);
    UIUtil::SetTextFormat(b.label_NorCost.get(), 951006, def->normalCost);
    SetActionEnabled(b.button_NorAction.get(), b.label_NorCost.get(),
                     InvenManager::Inst().GetItemCount(def->normalItemID) >= def->normalCost);
    const ItemData* special = ItemTBL::GetData(def->specialItemID);
    // The special cost is charged in a currency, and the item's effect type tells which one. When
    // the item is missing or of another kind, money is false and the Gold that type falls back to
    // is not used below.
    const bool money = special && (special->itemEffectType == ItemEffectType::Gold ||
                                   special->itemEffectType == ItemEffectType::Dia);
    const MoneyType type =
        special && special->itemEffectType == ItemEffectType::Dia ? MoneyType::Cash : MoneyType::Gold;
    // The icon number is the MoneyType value plus one, so a value of 0 gives ICON_G_001.
    AtlasImage::SetSprite(b.sprite_SpcIcon.get(),
                          money ? fmt::format("ICON_G_00{0}", static_cast<int>(type) + 1) : std::string("-"),
                          false);
    UIUtil::SetTextFormat(b.label_SpcCost.get(), 951006, def->specialCost);
    // A cost that is neither gold nor diamonds counts as 0 held, which disables the action for any
    // cost above 0.
    const int held = money ? UserInfo::Inst().GetMoney(type) : 0;
    SetActionEnabled(b.button_SpcAction.get(), b.label_SpcCost.get(), held >= def->specialCost);
}

void SeasonalEventBoxUI::OnRefreshAddPoint() {
    // The gauge and step numbers are redrawn first, so the effect appears over the new totals. The
    // points come from the record's addPoint, read after the event is looked up again.
    Adjust();
    if (const EventSeasonalInfo* info = setInfo.esInfo()) OnPlayAddPoint(info->addPoint);
}

void SeasonalEventBoxUI::OnPlayAddPoint(int addPoint) {
    engine::GameObject* root = uiGaugeGroup.goRootAddPoint.get();
    if (!root) return;
    // Each call makes a new effect and keeps no handle to it. The effect removes itself through
    // OnDestorySelf, so two quick actions can have two effects on show together.
    auto* effect = UIBase::MakeUI<SeasonalEventAddPointItemUI>(
        root->transform(), UIResc("SeasonalEvent", "SeasonalEventAddPointItemUI"), true);
    if (!effect) return;
    engine::Transform* t = effect->transform();
    // Puts the effect exactly on the root, unscaled and unrotated, whatever placement it was made
    // with.
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    t->SetLocalRotation(engine::Quaternion::identity());
    effect->Apply(addPoint);
}

void SeasonalEventBoxUI::OnClickNormalAction() {
    // IsPointAction is also false when the event or its step list cannot be found, so the notice
    // appears in those cases too and the action callback is not called.
    if (!setInfo.IsPointAction()) return MessageNotiUI::Active(951005, 2.0f, true, nullptr);
    if (onNoramlAction) onNoramlAction();
}

void SeasonalEventBoxUI::OnClickSpecialAction() {
    if (!setInfo.IsPointAction()) return MessageNotiUI::Active(951005, 2.0f, true, nullptr);
    if (onSpecialAction) onSpecialAction();
}

void SeasonalEventBoxUI::OnClickRewardMenu() {
    SeasonalEventMenuBoxUI* menu = SeasonalEventMenuBoxUI::OpenBox(setInfo.esInfo());
    if (!menu) return;
    // The menu is a separate box that could outlive this one, so its callbacks hold a handle and
    // check it on each call instead of capturing this. They are set again at every opening, and
    // each looks up this box's own callback when it is called.
    menu->onTakeReward = [self = engine::Handle<SeasonalEventBoxUI>(this)](const SeasonalRewardData& row,
                                                                           bool special) {
        if (SeasonalEventBoxUI* box = self.get(); box && box->onTakeReward) box->onTakeReward(row, special);
    };
    menu->onBuySpecial = [self = engine::Handle<SeasonalEventBoxUI>(this)] {
        if (SeasonalEventBoxUI* box = self.get(); box && box->onSpecialBuy) box->onSpecialBuy();
    };
}

void SeasonalEventBoxUI::Update() {
    const EventSeasonalInfo* info = setInfo.esInfo();
    // The event is looked up again on each update, so the countdown disappears both when its time
    // runs out and when the event is no longer found.
    if (!info || info->endTimer.isExpire()) {
        UIUtil::SetActive(timerGroup.get(), false);
        return;
    }
    UIUtil::SetTextFormat(timerUI.get(), 951025, Manage::Utility::ToTime(info->endTimer));
}

// The two records mirror the nested structs GaugeGroupUI and BottomGroupUI. A handle added to
// either struct is not visited until it gets a line here.
void SeasonalEventBoxUI::Fields(engine::FieldVisitor& v) {
    v.Ref("tex_EventBG", tex_EventBG);
    v.Ref("sprite_NotiIcon", sprite_NotiIcon);
    v.Ref("label_TakeCount", label_TakeCount);
    v.Ref("timerGroup", timerGroup);
    v.Ref("timerUI", timerUI);
    v.Ref("uiChefMotion", uiChefMotion);
    v.Record("uiGaugeGroup", [&](engine::FieldVisitor& g) {
        g.Ref("slider_Point", uiGaugeGroup.slider_Point);
        g.Ref("label_SituationValue", uiGaugeGroup.label_SituationValue);
        g.Ref("label_CurrStepNo", uiGaugeGroup.label_CurrStepNo);
        g.Ref("label_NextStepNo", uiGaugeGroup.label_NextStepNo);
        g.Ref("sprite_NextIcon", uiGaugeGroup.sprite_NextIcon);
        g.Ref("goRootAddPoint", uiGaugeGroup.goRootAddPoint);
    });
    v.Record("uiBottomGroup", [&](engine::FieldVisitor& b) {
        b.Ref("label_EventTitle", uiBottomGroup.label_EventTitle);
        b.Ref("label_EventDesc", uiBottomGroup.label_EventDesc);
        b.Ref("label_NorCost", uiBottomGroup.label_NorCost);
        b.Ref("label_SpcCost", uiBottomGroup.label_SpcCost);
        b.Ref("button_NorAction", uiBottomGroup.button_NorAction);
        b.Ref("button_SpcAction", uiBottomGroup.button_SpcAction);
        b.Ref("itemResc_NorIcon", uiBottomGroup.itemResc_NorIcon);
        b.Ref("sprite_SpcIcon", uiBottomGroup.sprite_SpcIcon);
    });
}
