/*
 * Draws the league's home panel from a private copy of the league information, which Apply stores
 * and the timer, the reward steps and the gauge button read later. Apply starts a one-second timer
 * loop while the reward wait lasts and shows the current win step; the arrows then browse other
 * steps without touching that copy. Clicks are forwarded through the callbacks, which may be
 * unset, except those that only browse, preview or show a tip.
 */
#include "screens/content/LeagueMainSceneUI.h"

#include <fmt/format.h>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Texture.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/AssetLoader.h"
#include "model/Utility.h"
#include "net/LeagueInfo.h"
#include "screens/content/LeagueGaugeRewardUI.h"
#include "screens/content/LeagueGaugeUI.h"
#include "screens/content/LeagueRewardRescUI.h"
#include "screens/content/LeagueSearchUI.h"
#include "tables/ItemData.h"
#include "tables/LeagueTBL.h"
#include "tables/LeagueWinRewardTBL.h"
#include "ui/AtlasImage.h"
#include "ui/LeagueBadgeUI.h"
#include "ui/ToolTipUI.h"
#include "ui/UIBaseMake.h"
#include "ui/UITexture.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

namespace {

// Waits before its first redraw because ApplyTimer has just drawn once. The loop ends when the
// panel is gone or DrawTimer reports the wait over; that last call has already switched to the
// rewards.
engine::Routine TimerRoutine(engine::Handle<LeagueMainSceneUI> ui) {
    for (;;) {
        co_await engine::WaitForSeconds{1.0f};
        LeagueMainSceneUI* panel = ui.get();
        if (!panel || !panel->DrawTimer()) co_return;
    }
}

}  // namespace

void LeagueMainSceneUI::Awake() {
    RegisterMethod("OnClickPrevReward", [this] { OnClickPrevReward(); });
    RegisterMethod("OnClickNextReward", [this] { OnClickNextReward(); });
    RegisterMethod("OnClickGaugeReward", [this] { OnClickGaugeReward(); });
    RegisterMethod("OnClickWinReward", [this] { OnClickWinReward(); });
    RegisterMethod("OnClickLeague", [this] { OnClickLeague(); });
    RegisterMethod("OnClickSearch", [this] { OnClickSearch(); });
    RegisterMethod("OnClickRanker", [this] { OnClickRanker(); });
    RegisterMethod("OnClickRecord", [this] { OnClickRecord(); });
    RegisterMethod("OnClickQuest", [this] { OnClickQuest(); });
    RegisterMethod("OnShowRewardTip", [this] { OnShowRewardTip(); });
    RegisterMethod("OnShowTrophyTip", [this] { OnShowTrophyTip(); });
}

void LeagueMainSceneUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_Quest.get(), 911008);
    UIUtil::SetText(label_Rank.get(), 911009);
    UIUtil::SetText(label_Record.get(), 911010);
    UIUtil::SetText(label_WinReward.get(), 911012);
    UIUtil::SetText(label_WinRewardWaiting.get(), 911013);
    UIUtil::SetText(label_GaugeReward.get(), 911018);
    engine::GameObject* root = goWinRewardRoot.get();
    // The first cell stands for the whole row: if it exists, the cells were made by an earlier
    // Init and are kept.
    if (!root || reward_Win[0].get()) return;
    for (auto& cell : reward_Win)
        cell = UIBase::MakeUI<LeagueRewardRescUI>(root->transform(),
                                                  UIResc("Common", "IconResc", "LeagueRewardRescUI"), true);
}

void LeagueMainSceneUI::Apply(const Net::LeagueMessages::LeagueInfo& i) {
    // Stored before the league is looked up, so clicks and a running timer use the new values even
    // when the points match no league and the drawing below is skipped.
    info = i;
    currentStepNo = i.winRewardCurrentStepCount;
    // The cells are given the real current step here, while ApplyStep later gives them the step
    // being viewed. The two differ once the player browses.
    for (auto& cell : reward_Win)
        if (LeagueRewardRescUI* c = cell.get()) c->currentStep = currentStepNo;
    const LeagueData* league = LeagueTBL::GetData(i.leaugePoint);
    if (!league) return;
    UIUtil::SetTextFormat(lable_LeaguePoint.get(), 911007, Manage::Utility::GetNumberString(i.leaugePoint));
    UIUtil::SetText(lable_LeagueName.get(), league->nameString);
    if (Unit::LeagueBadgeUI* badge = uiLeagueBadge.get()) badge->Apply(i.leaugePoint);
    // The league id is padded to three digits, so league 7 loads L_GRADE_TITLE_007. If no texture
    // is loaded, the former title stays.
    if (Zelt::UI::UITexture* title = texture_Title.get())
        if (auto texture = AssetLoader::LoadAsset<engine::Texture>(
                "Texture/League", fmt::format("L_GRADE_TITLE_{0:03}", league->leagueID)))
            title->SetTexture(std::move(texture));
    ApplyTimer();
    UIUtil::SetTextFormat(label_WinRewardCount.get(), 911072, i.winGaugeCurrent, i.winGaugeMax);
    // A gauge without a maximum stays empty.
    if (engine::Slider* gauge = winGaugeUI.get()) gauge->SetValueWithoutNotify(i.winGaugeRate());
    // The wins are passed both as the done count and as the under-way limit, so a cell is either
    // filled or empty: with 3 wins of 5, cells 0 to 2 are filled. The cells share the size of the
    // gauge's own rectangle, cut to whole units.
    if (LeagueGaugeUI* cells = uiGaugeCells.get()) {
        const auto* rect = cells->rectTransform();
        cells->Apply(i.winGaugeMax, i.winGaugeCurrent, i.winGaugeCurrent,
                     static_cast<int>(rect->sizeDelta().x), static_cast<int>(rect->sizeDelta().y));
    }
    // The gauge button uses the same comparison, so the full icon and the pulse appear when a
    // click would ask for the reward: 5 of 5 is full, 4 of 5 is not.
    const bool full = i.winGaugeCurrent >= i.winGaugeMax;
    AtlasImage::SetSprite(sprite_Gauge.get(),
                          Manage::Utility::GetSpriteAtlas(Manage::SpriteAtlasType::NewCommon),
                          full ? "GAUGE_F_ICON" : "GAUGE_Z_ICON", false);
    if (engine::TweenAnimation* pulse = dotween.get()) {
        if (full) {
            pulse->Restart();
        } else {
            pulse->Rewind();
            pulse->Pause();
        }
    }
    // Each Apply returns the view to the real current step, even if the player was browsing
    // another one.
    ApplyReward(currentStepNo);
    // The tips are made once and kept, since Apply runs again on later refreshes.
    if (!tipReward.get() && goTipReward.get())
        tipReward = ToolTipUI::Init(goTipReward.get(), 911026, ToolTipUI::AlignType::UpRight, false, 23);
    if (!tipTrophy.get() && goTipTrophy.get())
        tipTrophy = ToolTipUI::Init(goTipTrophy.get(), 911025, ToolTipUI::AlignType::UpRight, false, 23);
}

void LeagueMainSceneUI::OnShowRewardTip() {
    if (ToolTipUI* tip = tipReward.get()) tip->Active();
}

void LeagueMainSceneUI::OnShowTrophyTip() {
    if (ToolTipUI* tip = tipTrophy.get()) tip->Active();
}

void LeagueMainSceneUI::ApplyReward(int selectStep) {
    // Steps count from 0 but table rows from 1, so step 0 reads row 1. Leaving here before
    // currentStepNo changes keeps the view on the last valid step when an arrow leads past either
    // end.
    const LeagueWinRewardData* row = LeagueWinRewardTBL::GetData(info.winRewardGroupID, selectStep + 1);
    if (!row) return;
    const int maxStep = LeagueWinRewardTBL::GetMaxStap(info.winRewardGroupID);
    for (std::size_t n = 0; n < reward_Win.size(); ++n) {
        LeagueRewardRescUI* cell = reward_Win[n].get();
        if (!cell) continue;
        const int id = row->winRewardItemID[n];
        cell->SetActive(id > 0);
        // A slot without an item is only hidden, and the cell stays ready for a step that fills
        // it.
        if (id <= 0) continue;
        cell->Apply(id, 1, info.winRewardHas != 0, ToolTipUI::AlignType::UpCenter,
                    ItemResc::RescScale::down_07, false);
        // Set or cleared on each draw because the cells are reused; a click left from a
        // collectable reward would otherwise still ask for it.
        cell->onClick =
            info.winRewardHas != 0 ? std::function<void()>([this] { OnClickWinReward(); }) : nullptr;
        cell->ApplyStep(selectStep);
    }
    currentStepNo = selectStep;
    UIUtil::SetButtonEnabled(btnPrev.get(), selectStep > 0);
    // The next step's row number is selectStep + 2. With 5 rows, step 3 can go on because 5 >= 5,
    // while step 4, the last, cannot because 5 < 6.
    UIUtil::SetButtonEnabled(btnNext.get(), maxStep >= selectStep + 2);
}

void LeagueMainSceneUI::ApplyTimer() {
    // DrawTimer stands first so that the panel is redrawn on each call, even with a loop already
    // running. The second test keeps repeated calls from starting parallel loops.
    if (DrawTimer() && !timer_.running())
        timer_ = StartCoroutine(TimerRoutine(engine::Handle<LeagueMainSceneUI>(this)));
}

bool LeagueMainSceneUI::DrawTimer() {
    // The count and rewards are switched opposite to the waiting items, so one side shows at a
    // time. The time text is written only during the wait.
    const bool waiting = !info.tWinRewardTimer.isExpire();
    UIUtil::SetActive(label_WinRewardCount.get(), !waiting);
    UIUtil::SetActive(goRewardItems.get(), !waiting);
    UIUtil::SetActive(goWaitingItems.get(), waiting);
    if (waiting)
        UIUtil::SetText(label_WinRewardWaitingTime.get(), Manage::Utility::ToTime(info.tWinRewardTimer));
    return waiting;
}

void LeagueMainSceneUI::OnSearchStart() {
    LeagueSearchUI* panel = LeagueSearchUI::Open();
    uiSearch = panel;
    // The handle is stored even when no panel opened, which drops an earlier one. The stop action
    // goes through StopSearch, so it reads onSearchStop when pressed.
    if (panel) panel->onStopSearch = [this] { StopSearch(); };
}

void LeagueMainSceneUI::OnClickGaugeReward() {
    // A full gauge is left to the owner's callback. Below that the reward is only previewed, and
    // an id without item data opens nothing.
    if (info.winGaugeCurrent >= info.winGaugeMax) return Invoke(onGaugeReward);
    if (const ItemData* item = Manage::Utility::GetItemData(info.winGaugeRewardID))
        LeagueGaugeRewardUI::Open(*item);
}

void LeagueMainSceneUI::Fields(engine::FieldVisitor& v) {
    v.Ref("lable_LeagueName", lable_LeagueName);
    v.Ref("lable_LeaguePoint", lable_LeaguePoint);
    v.Ref("label_Quest", label_Quest);
    v.Ref("label_Rank", label_Rank);
    v.Ref("label_Record", label_Record);
    v.Ref("label_WinReward", label_WinReward);
    v.Ref("label_WinRewardCount", label_WinRewardCount);
    v.Ref("label_WinRewardWaiting", label_WinRewardWaiting);
    v.Ref("label_WinRewardWaitingTime", label_WinRewardWaitingTime);
    v.Ref("label_GaugeReward", label_GaugeReward);
    v.Ref("uiLeagueBadge", uiLeagueBadge);
    v.Ref("texture_Title", texture_Title);
    v.Ref("winGaugeUI", winGaugeUI);
    v.Ref("uiGaugeCells", uiGaugeCells);
    v.Ref("sprite_Gauge", sprite_Gauge);
    v.Ref("dotween", dotween);
    v.Ref("btnPrev", btnPrev);
    v.Ref("btnNext", btnNext);
    v.Ref("goRewardItems", goRewardItems);
    v.Ref("goWaitingItems", goWaitingItems);
    v.Ref("goWinRewardRoot", goWinRewardRoot);
    v.Ref("goTipReward", goTipReward);
    v.Ref("goTipTrophy", goTipTrophy);
}
