/*
 * Fills the match result view from two sources: LeagueManager's result record for the teams and
 * outcome, and the live scoreboard for the innings. Enter shows the screen and runs Apply, which
 * redraws both parts, so Refresh can repeat it at any time after Init. The stored matchResult is
 * seen from the local user's side, and ApplyTeam turns it round for the opponent's panel. The
 * inning rows come from a pool that Init creates. A click leaves through onNextStep, which Clear
 * drops.
 */
#include "screens/match/MatchGameResultViewUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "foundation/GameObjectPool.h"
#include "match/flow/MatchResult.h"
#include "match/situation/GameInfo.h"
#include "model/Utility.h"
#include "screens/content/LeagueManager.h"
#include "screens/match/MatchGameEndInningScoreItemUI.h"
#include "ui/MatchView.h"
#include "ui/UIManager.h"
#include "ui/UIResc.h"
#include "ui/UIUtil.h"

void MatchGameResultViewUI::Fields(engine::FieldVisitor& v) {
    v.Record("uiResultGroup", [&](engine::FieldVisitor& n) {
        n.Ref("root", uiResultGroup.root);
        n.Record("uiAway", [&](engine::FieldVisitor& p) { uiResultGroup.uiAway.Fields(p); });
        n.Record("uiHome", [&](engine::FieldVisitor& p) { uiResultGroup.uiHome.Fields(p); });
        n.Ref("goMyResult_FxWin", uiResultGroup.goMyResult_FxWin);
        n.Ref("goMyResult_FxDraw", uiResultGroup.goMyResult_FxDraw);
        n.Ref("goMyResult_FxLose", uiResultGroup.goMyResult_FxLose);
    });
    v.Record("uiInningScore", [&](engine::FieldVisitor& n) {
        n.Ref("root", uiInningScore.root);
        n.Ref("layoutGroup", uiInningScore.layoutGroup);
    });
}

void MatchGameResultViewUI::Awake() {
    RegisterMethod("OnClickNextStep", [this] { OnClickNextStep(); });
}

// matchResult is the local user's result and mine tells whose score is drawn. After a win the
// user's score gets 203 and the opponent's 2; after a loss the two swap.
int MatchGameResultViewUI::ScoreColor(int matchResult, bool mine) {
    switch (static_cast<MatchResult>(matchResult)) {
        case MatchResult::Win:
            return mine ? 203 : 2;
        case MatchResult::Lose:
            return mine ? 2 : 203;
        default:
            return 9;
    }
}

void MatchGameResultViewUI::Init() {
    // Each panel is given its side here, and ApplyTeam later goes by the panel's own fieldType to
    // find the team and the score.
    uiResultGroup.uiAway.Init(FieldType::Away);
    uiResultGroup.uiHome.Init(FieldType::Home);
    // An existing pool is kept, so running Init again does not create a second one.
    if (engine::GameObject* root = uiInningScore.root.get(); root && !uiInningScore.goPool)
        uiInningScore.goPool = GameObjectPool::MakeComponent(
            root, UIManager::LoadOBJ(UIResc("GamePlay", "League", "MatchGameEndInningScoreItemUI")),
            kPoolSize, kPoolSize);
    UIUtil::SetText(gameObject(), "UILabel_TouchDesc", 912040);
}

void MatchGameResultViewUI::Clear() {
    onNextStep = nullptr;
    UIBase::Clear();
}

void MatchGameResultViewUI::Enter() {
    SetActive(true);
    Apply();
}

void MatchGameResultViewUI::Apply() {
    SetResultGroup();
    SetInningScore();
}

void MatchGameResultViewUI::ApplyTeam(MatchUserInfoUI& ui, const LeagueMatchResultInfo& result) const {
    const Net::LeagueMessages::MatchTeam& team = MatchUserInfoUI::TeamOf(*this, ui.fieldType);
    // A side without a team leaves its panel as it was.
    if (!MatchUserInfoUI::HasTeam(team)) return;
    ui.SetUser(team);
    UIUtil::SetActive(ui.sprite_GoodIcon.get(), result.goodplayTeam == static_cast<int>(ui.fieldType));
    UIUtil::SetText(ui.label_GradePoint.get(), Manage::Utility::GetNumberString(team.leaguePoint));
    const bool mine = MatchUserInfoUI::IsMine(team);
    // ScoreColor takes the unturned result together with mine. Passing it the turned value from
    // below would swap the colours twice.
    ui.SetScore(ui.fieldType == FieldType::Home ? result.homeScore : result.awayScore,
                ScoreColor(result.matchResult, mine));
    // The other side's panel shows the result the other way round.
    int shown = result.matchResult;
    // If the user won, the opponent's panel gets Lose. The else matters: with two separate tests,
    // a Win turned to Lose would be turned straight back. Draws and unknown values pass through
    // unchanged.
    if (!mine && shown == static_cast<int>(MatchResult::Win))
        shown = static_cast<int>(MatchResult::Lose);
    else if (!mine && shown == static_cast<int>(MatchResult::Lose))
        shown = static_cast<int>(MatchResult::Win);
    ui.SetResult(shown);
    ui.SetMine(mine);
}

void MatchGameResultViewUI::SetResultGroup() {
    const LeagueMatchResultInfo& result = LeagueManager::Inst().matchResultInfo;
    ApplyTeam(uiResultGroup.uiAway, result);
    ApplyTeam(uiResultGroup.uiHome, result);
    // The effects follow the user's own result, so at most one of the three is on, and none for an
    // unknown value.
    UIUtil::SetActive(uiResultGroup.goMyResult_FxWin.get(),
                      result.matchResult == static_cast<int>(MatchResult::Win));
    UIUtil::SetActive(uiResultGroup.goMyResult_FxLose.get(),
                      result.matchResult == static_cast<int>(MatchResult::Lose));
    UIUtil::SetActive(uiResultGroup.goMyResult_FxDraw.get(),
                      result.matchResult == static_cast<int>(MatchResult::Draw));
}

void MatchGameResultViewUI::SetInningScore() {
    GameObjectPool* pool = uiInningScore.goPool.get();
    engine::GameObject* list = uiInningScore.layoutGroup.get();
    // The old rows are removed before the scoreboard is checked, so a missing scoreboard leaves an
    // empty list rather than the rows of an earlier fill.
    if (pool && list) pool->Remove(list);
    const Match::GameInfo* info = MatchView::InfoOf(*this);
    const GameScoreboard* scoreboard = info ? info->gameScore.get() : nullptr;
    if (!scoreboard || !pool || !list) return;
    // Innings count from 1 and the current one is included: a scoreboard at inning 3 gives rows 1,
    // 2 and 3, and one at 0 gives none.
    for (int n = 1; n <= scoreboard->inning; ++n)
        if (auto* item = pool->AddChild<MatchGameEndInningScoreItemUI>(list)) item->Apply(n, scoreboard);
}

void MatchGameResultViewUI::OnClickNextStep() {
    // Without a callback, as after Clear, a click does nothing.
    if (onNextStep) onNextStep();
}
