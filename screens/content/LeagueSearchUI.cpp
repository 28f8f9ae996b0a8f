/*
 * Runs one panel with two faces, league and event, chosen by isLeague. The static calls look up
 * the open panel and fill it, which starts tTimer. ApplyTimer then draws the time left and starts
 * a one-second coroutine that calls it again, until the timer expires. Stop only runs onStopSearch
 * and does not hide the panel itself.
 */
#include "screens/content/LeagueSearchUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Utility.h"
#include "net/LeagueInfo.h"
#include "screens/content/EventInfo.h"
#include "ui/LeagueBadgeUI.h"
#include "ui/MainUIMake.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

namespace {

// Holds the panel by handle because it may be destroyed during the wait; the tick is then dropped.
// Each routine lasts one tick, and ApplyTimer starts the next.
engine::Routine TimerRoutine(engine::Handle<LeagueSearchUI> panel) {
    co_await engine::WaitForSeconds{1.0f};
    if (LeagueSearchUI* p = panel.get()) p->ApplyTimer();
}

}  // namespace

LeagueSearchUI* LeagueSearchUI::Open() {
    return MainUI::ActiveUI<LeagueSearchUI>(eUIRootType::Overlay, UI::LeagueSearchUI,
                                            UIResc("League", "LeagueSearchUI"), 930, false, false);
}

LeagueSearchUI* LeagueSearchUI::RefreshLeague(bool bActive, const Net::LeagueMessages::LeagueInfo* info,
                                              int sec) {
    auto* panel = MainUI::GetUI<LeagueSearchUI>(UI::LeagueSearchUI);
    if (!panel) return nullptr;
    // Shown before it is filled, so the panel has been activated by the time ApplyTimer starts its
    // coroutine.
    panel->SetActive(bActive);
    if (bActive) panel->ApplyLeague(info, sec);
    return panel;
}

LeagueSearchUI* LeagueSearchUI::RefreshEvent(bool bActive, const EventInfo* info, int sec) {
    auto* panel = MainUI::GetUI<LeagueSearchUI>(UI::LeagueSearchUI);
    if (!panel) return nullptr;
    panel->SetActive(bActive);
    if (bActive) panel->ApplyEvent(info, sec);
    return panel;
}

LeagueSearchUI* LeagueSearchUI::Close() {
    auto* panel = MainUI::GetUI<LeagueSearchUI>(UI::LeagueSearchUI);
    if (panel) panel->SetActive(false);
    return panel;
}

void LeagueSearchUI::Awake() {
    RegisterMethod("OnClickStopSearch", [this] { OnClickStopSearch(); });
}

void LeagueSearchUI::Init() {
    UIBase::Init();
    // Both groups get the same texts here, since either may be the one shown later.
    for (engine::Text* cancel : {label_Cancel.get(), eventUI.label_Cancel.get()})
        UIUtil::SetText(cancel, 911019);
    for (engine::Text* searching : {label_Searching.get(), eventUI.label_Searching.get()})
        UIUtil::SetText(searching, 911020);
}

void LeagueSearchUI::ApplyLeague(const Net::LeagueMessages::LeagueInfo* info, int sec) {
    // Set before the null check: a null info still switches the label that the countdown writes
    // to, while the groups, the timer and the texts stay as they were.
    isLeague = true;
    if (!info) return;
    UIUtil::SetActive(leagueGroup.get(), true);
    UIUtil::SetActive(eventUI.eventGroup.get(), false);
    tTimer.Active(sec);
    // A refill can arrive while a countdown runs. Without this stop two routines would go on side
    // by side, each starting its own successor.
    if (timer_.running()) StopCoroutine(timer_);
    ApplyTimer();
    if (Unit::LeagueBadgeUI* badge = uiLeagueBadge.get()) badge->Apply(info->leaugePoint);
    UIUtil::SetTextFormat(lable_LeaguePoint.get(), 911007,
                          Manage::Utility::GetNumberString(info->leaugePoint));
}

void LeagueSearchUI::ApplyEvent(const EventInfo* info, int sec) {
    isLeague = false;
    if (!info) return;
    UIUtil::SetActive(eventUI.eventGroup.get(), true);
    UIUtil::SetActive(leagueGroup.get(), false);
    tTimer.Active(sec);
    if (timer_.running()) StopCoroutine(timer_);
    ApplyTimer();
    // With a currCount of 2 the label is formatted with 3.
    UIUtil::SetTextFormat(eventUI.label_VicCount.get(), 908018, info->currCount + 1);
    SetChallengeTicket(info->challengeMaxCount(), info->challengeRemainCount);
}

// Shows the first maxCount tickets and hides the others. With maxCount 5 and remainCount 2, 5 - 2
// = 3 are used, so tickets 0 to 2 get true and 3 and 4 get false. A list shorter than maxCount
// shows just what it has.
void LeagueSearchUI::SetChallengeTicket(int maxCount, int remainCount) {
    for (std::size_t i = 0; i < eventUI.ticketItemUI.size(); ++i) {
        const int n = static_cast<int>(i);
        eventUI.ticketItemUI[i].SetActive(n < maxCount);
        if (n < maxCount) eventUI.ticketItemUI[i].Apply(n < maxCount - remainCount);
    }
}

void LeagueSearchUI::ApplyTimer() {
    UIUtil::SetTextFormat(isLeague ? label_Timer.get() : eventUI.label_Timer.get(), 911021,
                          Manage::Utility::ToTime(tTimer));
    // If the timer has already expired when the panel is filled, the stop action runs at once,
    // from inside ApplyLeague or ApplyEvent.
    if (!tTimer.isExpire())
        timer_ = StartCoroutine(TimerRoutine(engine::Handle<LeagueSearchUI>(this)));
    else
        Stop();
}

void LeagueSearchUI::OnApplicationPause(bool paused) {
    // A hidden panel, or one under a hidden parent, ignores the pause, and so does the return to
    // the foreground.
    if (paused && isActive() && gameObject()->activeInHierarchy()) Stop();
}

void LeagueSearchUI::Fields(engine::FieldVisitor& v) {
    v.Ref("leagueGroup", leagueGroup);
    // The record keeps these names apart from the panel's own, since label_Searching, label_Cancel
    // and label_Timer occur in both.
    v.Record("eventUI", [&](engine::FieldVisitor& e) {
        e.Ref("eventGroup", eventUI.eventGroup);
        e.Ref("label_Searching", eventUI.label_Searching);
        e.Ref("label_Cancel", eventUI.label_Cancel);
        e.Ref("label_Timer", eventUI.label_Timer);
        e.Ref("label_VicCount", eventUI.label_VicCount);
        e.List("ticketItemUI", eventUI.ticketItemUI,
               [](engine::FieldVisitor& t, EventVictoryBoxUI::TicketItemUI& ticket) {
                   t.Ref("root", ticket.root);
                   t.Ref("atlas_Ticket", ticket.atlas_Ticket);
               });
    });
    v.Ref("label_Searching", label_Searching);
    v.Ref("label_Cancel", label_Cancel);
    v.Ref("label_Timer", label_Timer);
    v.Ref("lable_LeaguePoint", lable_LeaguePoint);
    v.Ref("uiLeagueBadge", uiLeagueBadge);
}
