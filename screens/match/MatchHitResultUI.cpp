/*
 * Turns the match's turn results into at most the banners bound to that result. A result arrives
 * through the OnTurnResult notice, is kept in currResult and shown by Set; entering TurnEnd runs
 * Set again through Apply, usually with the kept result. Init attaches the listener, and Reset
 * empties the display.
 */
#include "screens/match/MatchHitResultUI.h"

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "match/characters/Team.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/situation/GameInfo.h"
#include "match/situation/PlayModuleType.h"
#include "screens/match/MatchHitResultItemUI.h"
#include "ui/MatchView.h"

void MatchHitResultUI::Fields(engine::FieldVisitor& v) {
    v.List("item_Results", item_Results,
           [](engine::FieldVisitor& f, engine::Handle<MatchHitResultItemUI>& item) { f.Ref("item", item); });
}

void MatchHitResultUI::Init() {
    UIBase::Init();
    GameManager* gm = MatchView::GameOf(*this);
    // Init may run again on the same panel; attached_ keeps a second listener from being added,
    // which would handle each notice twice.
    if (gm && gm->gameInterface && !attached_) {
        // Other listeners share the key, so the panel is looked up again at every notice.
        engine::Handle<MatchHitResultUI> self = this;
        gm->gameInterface->uiDelegaters.AttachDelegate("OnTurnResult", this, [self](const auto& args) {
            if (MatchHitResultUI* panel = self.get()) panel->OnTurnResult(args);
        });
        attached_ = true;
    }
    Reset();
}

void MatchHitResultUI::Clear() {
    item_Results.clear();
    UIBase::Clear();
}

void MatchHitResultUI::Reset() {
    currResult = TurnResult::Max;
    for (const auto& item : item_Results)
        if (MatchHitResultItemUI* banner = item.get()) banner->SetActive(false);
}

void MatchHitResultUI::Apply(GameStateType state, TurnResult result, bool force) {
    const GameManager* gm = MatchView::GameOf(*this);
    // Without a game manager the kept result is used too.
    if (!gm || gm->curModuleType() != PlayModuleType::PracticePlay) result = currResult;
    Set(state, result, force);
}

void MatchHitResultUI::Set(GameStateType state, TurnResult result, bool force) {
    currResult = result;
    // All banners go down before any is raised, because a banner's state overload only shows and
    // would leave the previous result up.
    for (const auto& item : item_Results)
        if (MatchHitResultItemUI* banner = item.get()) banner->SetActive(false);
    for (const auto& item : item_Results)
        if (MatchHitResultItemUI* banner = item.get()) banner->SetActive(state, result, force);
}

void MatchHitResultUI::OnTurnResult(const Match::UIDelegaters::Args& args) {
    // The pointer form of any_cast gives null on a wrong type instead of throwing, so empty and
    // mistyped arguments both end in the log and leave the display unchanged.
    const TurnResult* result = args.empty() ? nullptr : std::any_cast<TurnResult>(&args[0]);
    if (!result) {
        engine::Log::Error("[TURN RESULT] NOT Parameter !!");
        return;
    }
    const GameManager* gm = MatchView::GameOf(*this);
    // Force is false here, so a notice that comes during TurnEnd can still raise its banner.
    Set(gm ? gm->GetGameState() : GameStateType::None, *result, false);
}

bool MatchHitResultUI::IsShown(GameStateType state) const {
    switch (state) {
        case GameStateType::HitDirecting: {
            const GameManager* gm = MatchView::GameOf(*this);
            const Match::Team* attack = gm ? gm->attackTeam() : nullptr;
            return attack && attack->isMyTeam();
        }
        case GameStateType::ThrowEnd:
        case GameStateType::Control:
        case GameStateType::ControlEnd:
        case GameStateType::TurnEnd:
        case GameStateType::HomeRun:
            return true;
        default:
            return false;
    }
}

void MatchHitResultUI::SetActive(GameStateType state) { SetActive(IsShown(state)); }

void MatchHitResultUI::OnEnter(GameStateType state) {
    SetActive(state);
    if (!UIBase::isActive()) return;
    if (state == GameStateType::TurnEnd) {
        const GameManager* gm = MatchView::GameOf(*this);
        const Match::GameInfo* info = MatchView::InfoOf(*this);
        // A network game forces TurnEnd, so Set takes every banner down and raises none: home runs
        // need HomeRun, the others are refused. Otherwise a kept strike is shown again with a
        // fresh countdown.
        Apply(state, info ? info->turnResult : TurnResult::Max, gm && gm->isNetworkGame());
    } else if (state == GameStateType::HitDirecting) {
        // Drops the last result, so that a later Apply doesn't bring it back.
        Reset();
    }
}
