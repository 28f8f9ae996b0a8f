/*
 * Decides at each game state change whether the inning banner is on screen, and fills it when it
 * is. OnEnter hands the state to SetActive, which asks IsShown, and Apply then writes the inning
 * text and switches the option labels from the match's GameInfo. The wording of those option
 * labels is written in Init, so Apply only toggles them. Apply reads the state from GameManager
 * rather than from OnEnter's argument, so the two have to agree when the banner opens.
 */
#include "screens/match/MatchGameInningChangeUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/flow/GameManager.h"
#include "match/situation/GameInfo.h"
#include "match/situation/InningType.h"
#include "ui/MatchView.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

void MatchGameInningChangeUI::Fields(engine::FieldVisitor& v) {
    v.Record("uiInningMode", [&](engine::FieldVisitor& n) {
        n.Ref("root", uiInningMode.root);
        n.Ref("sprite_BG", uiInningMode.sprite_BG);
        n.Ref("label_InningNo", uiInningMode.label_InningNo);
        n.Ref("label_FullCount", uiInningMode.label_FullCount);
        n.Ref("label_ExtraMode", uiInningMode.label_ExtraMode);
        n.Ref("label_BatterLimit", uiInningMode.label_BatterLimit);
        n.Ref("label_BatterBuff", uiInningMode.label_BatterBuff);
        n.Ref("label_TimeLimit", uiInningMode.label_TimeLimit);
    });
}

bool MatchGameInningChangeUI::IsShown(GameStateType state) const {
    const Match::GameInfo* info = MatchView::InfoOf(*this);
    // Without a scoreboard there is no inning to announce, so the banner stays hidden in every
    // state.
    if (!info || !info->gameScore) return false;
    switch (state) {
        case GameStateType::PitcherAdmission:
        case GameStateType::BatterAdmission:
            // A batterCount of 0 or 1 means play is still at the first batter, so the opening
            // banner does not come back for the second one.
            return info->inningType() == InningType::Top && info->modeOptionInfo.batterCount <= 1 &&
                   info->inning() < 2;
        case GameStateType::ChangeInning:
            return info->inningType() == InningType::Bottom;
        default:
            return false;
    }
}

int MatchGameInningChangeUI::BannerInning(GameStateType state) const {
    const Match::GameInfo* info = MatchView::InfoOf(*this);
    const int inning = info && info->gameScore ? info->inning() : 0;
    // With the board at inning 1, ChangeInning gives 2 while an admission state gives 1.
    return state == GameStateType::ChangeInning ? inning + 1 : inning;
}

void MatchGameInningChangeUI::Init() {
    UIUtil::SetText(uiInningMode.label_FullCount.get(), 912025);
    UIUtil::SetText(uiInningMode.label_ExtraMode.get(), 912026);
    UIUtil::SetText(uiInningMode.label_BatterLimit.get(), 912033);
    UIUtil::SetText(uiInningMode.label_BatterBuff.get(), 912028);
    UIUtil::SetText(uiInningMode.label_TimeLimit.get(), 912027);
}

void MatchGameInningChangeUI::OnEnter(GameStateType state) {
    SetActive(state);
    if (isActive()) Apply();
}

void MatchGameInningChangeUI::Apply() {
    const GameManager* gm = MatchView::GameOf(*this);
    const Match::GameInfo* info = gm ? gm->gameInfo.get() : nullptr;
    if (!info) return;
    const int n = BannerInning(gm->GetGameState());
    // Innings 1 to 3 have a text each, so 2 picks 912030, and any other value, such as 4, falls to
    // 912032.
    const int id = n == 1 ? 912029 : n == 2 ? 912030 : n == 3 ? 912031 : 912032;
    UIUtil::SetTextFormat(uiInningMode.label_InningNo.get(), id, n);
    const GameModeOptionInfo& options = info->modeOptionInfo;
    UIUtil::SetActive(uiInningMode.label_FullCount.get(), options.isFullCount());
    UIUtil::SetActive(uiInningMode.label_ExtraMode.get(), options.isExtraMode());
    UIUtil::SetActive(uiInningMode.label_BatterLimit.get(), options.isBatterLimit());
    UIUtil::SetActive(uiInningMode.label_BatterBuff.get(), options.isBatterBuff());
    UIUtil::SetActive(uiInningMode.label_TimeLimit.get(), options.isTimeLimit());
    // The labels switched above change what the layout has to hold, so it is rebuilt at once, the
    // background before the root.
    for (engine::GameObject* go : {uiInningMode.sprite_BG.get(), uiInningMode.root.get()})
        if (auto* rect = go ? go->GetComponent<engine::RectTransform>() : nullptr)
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}
