/*
 * Shows the local user what a finished match paid, reading the result kept by LeagueManager. Enter
 * either skips the screen through onNextStep or shows it and runs Apply, which fills the team
 * panel first and the reward box second. myTeam finds the user's side and stores it in fieldType,
 * which SetUserInfo then relies on. While a gold limit countdown runs, Execute keeps its text
 * current through RewardInfoUI::OnUpdate. The virtual hooks decide which rewards, texts and
 * colours are used, so a change here reaches the derived screens too.
 */
#include "screens/match/MatchGameMatchRewardUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/TimeSpan.h"
#include "engine/ui/Text.h"
#include "foundation/GameObjectPool.h"
#include "match/flow/DataManager.h"
#include "match/flow/MatchResult.h"
#include "model/Utility.h"
#include "screens/content/LeagueManager.h"
#include "screens/match/MatchGameEndRewardItemIconUI.h"
#include "ui/MatchSetup.h"
#include "ui/MatchView.h"
#include "ui/UIManager.h"
#include "ui/UIResc.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

void MatchGameMatchRewardUI::Fields(engine::FieldVisitor& v) {
    v.Record("uiUserInfo", [&](engine::FieldVisitor& n) { uiUserInfo.Fields(n); });
    v.Record("uiRewardInfo", [&](engine::FieldVisitor& n) {
        n.Ref("root", uiRewardInfo.root);
        n.Ref("layoutGroup", uiRewardInfo.layoutGroup);
        n.Ref("label_RewardTitle", uiRewardInfo.label_RewardTitle);
        n.Ref("label_RewardDesc", uiRewardInfo.label_RewardDesc);
        n.Ref("label_LimitGold", uiRewardInfo.label_LimitGold);
    });
}

void MatchGameMatchRewardUI::Awake() {
    RegisterMethod("OnClickNextStep", [this] { OnClickNextStep(); });
}

void MatchGameMatchRewardUI::Init() {
    uiUserInfo.Init(fieldType);
    uiRewardInfo.Init();
    // A fixed title is written once here, and SetRewardInfo then leaves both labels alone. With a
    // title of 0 they stay untouched until the match result is known.
    if (TitleString()) {
        UIUtil::SetText(uiRewardInfo.label_RewardTitle.get(), TitleString());
        UIUtil::SetText(uiRewardInfo.label_RewardDesc.get(),
                        DescString() ? Manage::Utility::GetString(DescString()) : std::string());
    }
    // The hook picks where the description label is looked up: under the whole screen or only
    // under the reward box.
    engine::GameObject* descRoot = LimitDescOnScreen() ? gameObject() : uiRewardInfo.root.get();
    if (descRoot) UIUtil::SetText(descRoot, "UILabel_GetLimitGoldDesc", 912003);
}

void MatchGameMatchRewardUI::Clear() {
    // The callback may hold on to whoever runs the sequence, so it is dropped with the screen.
    onNextStep = nullptr;
    UIBase::Clear();
}

bool MatchGameMatchRewardUI::HasReward(const LeagueMatchResultInfo& resultInfo) const {
    return resultInfo.matchRewardGold > 0;
}

// HasReward and Rewards test the same amount, so a screen that opens has an icon to show. A
// derived screen that overrides one has to keep the other in step.
std::vector<ItemUnit> MatchGameMatchRewardUI::Rewards(const LeagueMatchResultInfo& resultInfo) {
    std::vector<ItemUnit> items;
    if (resultInfo.matchRewardGold > 0) items.emplace_back(kGoldItemID, resultInfo.matchRewardGold);
    return items;
}

void MatchGameMatchRewardUI::Enter() {
    // The skip comes before SetActive, so a screen with nothing to show never becomes visible
    // through Enter.
    if (!HasReward(LeagueManager::Inst().matchResultInfo)) {
        if (onNextStep) onNextStep();
        return;
    }
    SetActive(true);
    Apply();
}

void MatchGameMatchRewardUI::Execute() {
    // isLimit turns false when the countdown ends, which stops the per-frame text updates.
    if (uiRewardInfo.isLimit) uiRewardInfo.OnUpdate();
}

const Net::LeagueMessages::MatchTeam* MatchGameMatchRewardUI::myTeam() {
    for (FieldType side : {FieldType::Away, FieldType::Home}) {
        const Net::LeagueMessages::MatchTeam& team = MatchUserInfoUI::TeamOf(*this, side);
        if (MatchUserInfoUI::HasTeam(team) && MatchUserInfoUI::IsMine(team)) {
            // This side effect has to happen before SetUserInfo, which picks the score and the
            // good-play mark by fieldType.
            fieldType = side;
            return &team;
        }
    }
    return nullptr;
}

void MatchGameMatchRewardUI::Apply() {
    const LeagueMatchResultInfo& result = LeagueManager::Inst().matchResultInfo;
    // When neither side is the user's, the panel keeps its earlier content, but the reward box is
    // still filled.
    if (const Net::LeagueMessages::MatchTeam* team = myTeam()) SetUserInfo(*team, result);
    SetRewardInfo(result);
}

void MatchGameMatchRewardUI::SetUserInfo(const Net::LeagueMessages::MatchTeam& team,
                                         const LeagueMatchResultInfo& resultInfo) {
    MatchUserInfoUI& ui = uiUserInfo;
    // The panel was set up in Init, before the user's side was known, so it is given the side
    // again here.
    ui.fieldType = fieldType;
    ui.SetUser(team);
    UIUtil::SetActive(ui.sprite_GoodIcon.get(), resultInfo.goodplayTeam == static_cast<int>(fieldType));
    const MatchView* view = MatchView::Of(*this);
    const DataManager* data = view && view->setup ? view->setup->dataMgr.get() : nullptr;
    // An event match shows the league points alone. Other modes add the points this match changed,
    // with one text for a loss of points and another for a gain or for 0.
    if (data && data->gameMode() == GameMode::Event)
        UIUtil::SetTextFormat(ui.label_GradePoint.get(), 912045,
                              Manage::Utility::GetNumberString(team.leaguePoint));
    else
        UIUtil::SetTextFormat(ui.label_GradePoint.get(), resultInfo.matchPoint < 0 ? 912039 : 912017,
                              Manage::Utility::GetNumberString(team.leaguePoint),
                              Manage::Utility::GetNumberString(resultInfo.matchPoint));
    const int score = fieldType == FieldType::Home ? resultInfo.homeScore : resultInfo.awayScore;
    const MatchResult result = static_cast<MatchResult>(resultInfo.matchResult);
    // The panel is the local user's, so matchResult applies to it directly and needs no turning
    // round. A win gives 203, a loss the hook's colour, and a draw or an unknown result 9.
    ui.SetScore(score, result == MatchResult::Win ? 203 : result == MatchResult::Lose ? LoserColor() : 9);
    ui.SetMine(MatchUserInfoUI::IsMine(team));
    ui.SetResult(resultInfo.matchResult);
}

void MatchGameMatchRewardUI::SetRewardInfo(const LeagueMatchResultInfo& resultInfo) {
    uiRewardInfo.SetRewardIcon(Rewards(resultInfo));
    if (!TitleString()) {
        // Both ids stay 0 for a result that is none of the three, which empties the labels instead
        // of keeping the last match's text.
        int title = 0, desc = 0;
        switch (static_cast<MatchResult>(resultInfo.matchResult)) {
            case MatchResult::Win:
                title = 912004, desc = 912005;
                break;
            case MatchResult::Lose:
                title = 912008, desc = 912009;
                break;
            case MatchResult::Draw:
                title = 912006, desc = 912007;
                break;
            default:
                break;
        }
        UIUtil::SetText(uiRewardInfo.label_RewardTitle.get(), title ? Manage::Utility::GetString(title) : "");
        UIUtil::SetText(uiRewardInfo.label_RewardDesc.get(), desc ? Manage::Utility::GetString(desc) : "");
    }
    uiRewardInfo.SetLimitGold(resultInfo);
}

void MatchGameMatchRewardUI::OnClickNextStep() {
    if (onNextStep) onNextStep();
}

void MatchGameMatchRewardUI::RewardInfoUI::Init() {
    lstItems.clear();
    // The pool is built only while there is none, so a second Init reuses it and merely empties
    // the item list.
    if (engine::GameObject* go = root.get(); go && !goPool)
        goPool = GameObjectPool::MakeComponent(
            go, UIManager::LoadOBJ(UIResc("GamePlay", "League", "GameEndRewardItemIconUI")), kPoolSize,
            kPoolSize);
}

void MatchGameMatchRewardUI::RewardInfoUI::ClearPool() {
    if (GameObjectPool* pool = goPool.get(); pool && layoutGroup) pool->Remove(layoutGroup.get());
}

void MatchGameMatchRewardUI::RewardInfoUI::SetRewardIcon(const std::vector<ItemUnit>& list) {
    lstItems = list;
    // The old icons go back first; otherwise a Refresh would add a second set beside them.
    ClearPool();
    GameObjectPool* pool = goPool.get();
    if (!pool || !layoutGroup) return;
    for (const ItemUnit& item : lstItems) {
        if (item.itemCount <= 0) continue;
        if (auto* icon = pool->AddChild<MatchGameEndRewardItemIconUI>(layoutGroup.get())) icon->Apply(item);
    }
}

// Only the list changes here, not the icons on screen. With 100 held of an id, adding 50 more of
// it leaves one entry rather than two.
void MatchGameMatchRewardUI::RewardInfoUI::AddReward(const ItemUnit& item) {
    for (ItemUnit& held : lstItems)
        if (held.itemID == item.itemID) {
            held.AddItemCount(item.itemCount);
            return;
        }
    lstItems.push_back(item);
}

void MatchGameMatchRewardUI::RewardInfoUI::SetLimitGold(const LeagueMatchResultInfo& resultInfo) {
    // This call sets isLimit, which both tests below depend on, so it has to come first.
    SetLimitGold(resultInfo.expireTimer);
    // A match no gold limit counts (an event's, one played without the server) shows none: "0 / 0"
    // would read as a limit used up.
    UIUtil::SetActive(label_LimitGold.get(), isLimit || resultInfo.maxLimitGold > 0);
    // While the countdown runs, the same label holds the time left, so the amounts must not
    // overwrite it.
    if (!isLimit)
        UIUtil::SetTextFormat(label_LimitGold.get(), 912001,
                              Manage::Utility::GetNumberString(resultInfo.limitGold),
                              Manage::Utility::GetNumberString(resultInfo.maxLimitGold));
}

void MatchGameMatchRewardUI::RewardInfoUI::SetLimitGold(const ExpireTimer& timer) {
    expireTimer = timer;
    isLimit = !expireTimer.isExpire();
    // The first text is written right away, so the label does not show old content until the next
    // Execute.
    if (isLimit) OnUpdate();
}

void MatchGameMatchRewardUI::RewardInfoUI::OnUpdate() {
    if (expireTimer.isExpire()) {
        // The last time written stays: the line is not rewritten once the countdown is over.
        isLimit = false;
        return;
    }
    // Total hours are used so that whole days are not lost: 1 day, 2 hours and 5 minutes shows 26
    // hours and 5 minutes. The cast drops the fraction that the minutes already cover.
    const engine::TimeSpan left = expireTimer.remainTime();
    UIUtil::SetTextFormat(label_LimitGold.get(), 912002, static_cast<int>(left.totalHours()), left.minutes(),
                          left.seconds());
}
