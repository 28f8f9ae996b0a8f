/*
 * Turns the list of event records into banners on the panel. Apply picks the event group or the
 * no-event group, and ApplyEvent makes a banner per usable record and files its handle in lstItem,
 * which the counts and RefreshJoin read later. Banner clicks and expiry travel back through the
 * panel to the callbacks its owner set. Apply only adds banners, so a repeated fill has to go
 * through RefreshComplete, which empties the containers first.
 */
#include "screens/content/EventMainSceneUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/content/EventBannerItemUI.h"
#include "tables/EventTBL.h"
#include "ui/UIBaseMake.h"
#include "ui/UIUtil.h"

namespace {

void Rebuild(engine::GameObject* go) {
    if (go) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(go->GetComponent<engine::RectTransform>());
}

}  // namespace

void EventMainSceneUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_NoneEvent.get(), 908006);
    UIUtil::SetText(label_CurrEvent.get(), 908007);
    UIUtil::SetText(label_WaitEvent.get(), 908026);
    UIUtil::SetText(label_EndEvent.get(), 908008);
    lstItem.clear();
    // Headings start hidden because ApplyEvent only ever switches them on.
    for (auto& head : go_Head) UIUtil::SetActive(head.get(), false);
}

void EventMainSceneUI::Clear() {
    lstItem.clear();
    UIBase::Clear();
}

// An empty list just swaps the groups: banners already made are neither destroyed nor dropped from
// lstItem here.
void EventMainSceneUI::Apply(const std::vector<std::unique_ptr<EventInfo>>& lstEvent) {
    SetGroupActive(!lstEvent.empty());
    if (!lstEvent.empty()) ApplyEvent(lstEvent);
}

void EventMainSceneUI::ApplyEvent(const std::vector<std::unique_ptr<EventInfo>>& lstEvent) {
    for (const auto& info : lstEvent) {
        const EventTBL::EventData* row = EventTBL::GetData(info->eventTID());
        if (!row) continue;
        const auto state = static_cast<std::size_t>(info->state);
        // The state doubles as an index into go_Head. The bound check covers a list with fewer
        // headings than states, and a negative state would become a huge unsigned value and fail
        // it too.
        if (state < go_Head.size()) UIUtil::SetActive(go_Head[state].get(), true);
        // A state other than Prev or Curr lands in the ended container.
        engine::GameObject* parent = info->state == EventInfo::State::Prev   ? go_WaitBanner.get()
                                     : info->state == EventInfo::State::Curr ? go_CurrBanner.get()
                                                                             : go_EndBanner.get();
        auto* banner = parent ? UIBase::MakeUI<EventBannerItemUI>(
                                    parent->transform(), UIResc("EventBanner", row->bannerName), true)
                              : nullptr;
        if (!banner) {
            engine::Log::Error("[ERROR] Event Prefab is Not Exist : ({0})", row->bannerName);
            continue;
        }
        // The callbacks capture the panel and look up its own callbacks at click time, so the
        // owner may set or replace those after the banners exist.
        banner->onClickJoin = [this](int uid) { OnClickJoin(uid); };
        banner->onClickOpenBoxUI = [this](int uid) { OnClickOpenBoxUI(uid); };
        banner->onRefresh = [this] { Refresh(); };
        banner->Apply(*info, *row);
        lstItem.emplace_back(banner);
    }
    // Counts lstItem, so it has to follow the loop that fills it.
    SetStateActive();
    // go_Content comes last, once the three banner containers have their new sizes.
    for (engine::GameObject* go :
         {go_CurrBanner.get(), go_WaitBanner.get(), go_EndBanner.get(), go_Content.get()})
        Rebuild(go);
}

void EventMainSceneUI::Reset() {
    for (engine::GameObject* parent : {go_CurrBanner.get(), go_WaitBanner.get(), go_EndBanner.get()}) {
        if (!parent) continue;
        // Counts down so that the remaining indices stay valid even if a destroyed child leaves
        // the list at once: three children go as 2, 1, 0.
        for (int i = parent->transform()->childCount() - 1; i >= 0; --i)
            engine::GameObject::Destroy(parent->transform()->GetChild(i)->gameObject());
    }
    lstItem.clear();
}

void EventMainSceneUI::RefreshComplete(const std::vector<std::unique_ptr<EventInfo>>& lstEvent) {
    Reset();
    Apply(lstEvent);
}

void EventMainSceneUI::RefreshJoin(int eventUID) {
    for (auto& item : lstItem)
        if (EventBannerItemUI* banner = item.get(); banner && banner->eventUID == eventUID) {
            banner->RefreshJoin(true);
            return;
        }
}

void EventMainSceneUI::SetGroupActive(bool isEvent) {
    UIUtil::SetActive(eventGroup.get(), isEvent);
    UIUtil::SetActive(noneEventGroup.get(), !isEvent);
}

// Comparing the two booleans lets one loop serve both counts: with one upcoming, one running and
// one ended banner, false gives 2 and true gives 1. Handles whose banner is gone are not counted.
int EventMainSceneUI::GetStateCount(bool isEnd) const {
    int count = 0;
    for (const auto& item : lstItem)
        if (const EventBannerItemUI* banner = item.get())
            count += (banner->state == EventInfo::State::End) == isEnd ? 1 : 0;
    return count;
}

void EventMainSceneUI::SetStateActive() {
    UIUtil::SetActive(label_CurrEvent.get(), GetStateCount(false) > 0);
    UIUtil::SetActive(label_EndEvent.get(), GetStateCount(true) > 0);
}

void EventMainSceneUI::Refresh() {
    // Emptied before the callback, so that an owner who refills the panel directly from onRefresh
    // does not lose the new banners.
    Reset();
    if (onRefresh) onRefresh();
}

void EventMainSceneUI::OnClickJoin(int eventUID) {
    // Calling an empty std::function throws, hence the test.
    if (onClickJoin) onClickJoin(eventUID);
}

void EventMainSceneUI::OnClickOpenBoxUI(int eventUID) {
    if (onClickOpenBoxUI) onClickOpenBoxUI(eventUID);
}

void EventMainSceneUI::Fields(engine::FieldVisitor& v) {
    v.Ref("noneEventGroup", noneEventGroup);
    v.Ref("eventGroup", eventGroup);
    v.Ref("go_CurrBanner", go_CurrBanner);
    v.Ref("go_WaitBanner", go_WaitBanner);
    v.Ref("go_EndBanner", go_EndBanner);
    v.Ref("go_Content", go_Content);
    // The order of this list matters: ApplyEvent picks a heading by the numeric value of the
    // event's state.
    v.List("go_Head", go_Head,
           [](engine::FieldVisitor& e, engine::Handle<engine::GameObject>& o) { e.Ref("object", o); });
    v.Ref("label_NoneEvent", label_NoneEvent);
    v.Ref("label_CurrEvent", label_CurrEvent);
    v.Ref("label_WaitEvent", label_WaitEvent);
    v.Ref("label_EndEvent", label_EndEvent);
}
