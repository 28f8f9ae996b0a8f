#include "screens/match/PanelBatterPlayer.h"

#include "match/ball/BallManager.h"
#include "match/core/GameAct.h"
#include "match/core/GameInfo.h"
#include "match/core/GameManager.h"
#include "match/core/Instance.h"
#include "screens/match/MatchBatterUI.h"
#include "ui/BattingControlUI.h"

void PanelBatterPlayer::Update() {
    GameManager* gm = Match::Instance::gameMgr();
    MatchBatterUI* panel = batterUI.get();
    // The panel is shown only while the user's side bats.
    if (!gm || !gm->gameAct || !gm->ballMgr || !panel || !panel->isActive()) return;
    const GameStateType state = gm->GetGameState();
    Match::Batting& batting = gm->gameAct->batting;
    if (state != state_ && state == GameStateType::Throw) batting.SetupBattingAI();
    state_ = state;
    if (state != GameStateType::Throw || !batting.IsAISwingDue(*gm->ballMgr)) return;
    batting.ResetBattingAI();
    BattingControlUI* control = panel->uiBattingControl();
    const auto area = gm->gameInfo->enum_SwingDirection();
    if (!control || area == PitchDirectionType::Max) return;
    ++swings;
    control->OnBatting(static_cast<BattingControlUI::SwingAreaType>(area));
}
