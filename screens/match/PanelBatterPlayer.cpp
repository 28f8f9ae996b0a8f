#include "screens/match/PanelBatterPlayer.h"

#include <algorithm>

#include "match/flow/GameAct.h"
#include "match/flow/GameManager.h"
#include "match/situation/GameInfo.h"
#include "screens/match/MatchBatterUI.h"
#include "ui/BattingControlUI.h"
#include "ui/MatchView.h"

float PanelBatterPlayer::TargetGauge(float centerRate, const std::vector<float>& areaRate, int grade,
                                     bool pull) {
    const auto half = [&](int i) {
        return i < 0 || areaRate.empty() ? 0.0f : areaRate[std::min<size_t>(i, areaRate.size() - 1)] * 0.5f;
    };
    const int windows = static_cast<int>(std::min<size_t>(areaRate.size(), 4));
    const float offset =
        grade < windows ? (half(grade - 1) + half(grade)) * 0.5f : half(windows - 1) * 1.5f + 0.01f;
    return centerRate + (pull ? offset : -offset);
}

void PanelBatterPlayer::Update() {
    // It plays the match of the panel it plays on.
    MatchBatterUI* panel = batterUI.get();
    GameManager* gm = panel ? MatchView::GameOf(*panel) : nullptr;
    // The panel is shown only while the user's side bats.
    if (!gm || !gm->gameAct || !gm->gameInfo || !panel || !panel->isActive()) return;
    const GameStateType state = gm->GetGameState();
    Match::GameInfo& info = *gm->gameInfo;
    if (state != state_ && state == GameStateType::Throw) {
        Match::Batting& batting = gm->gameAct->batting;
        batting.SetupBattingAI();
        aiming_ = batting.aiSwing;
        batting.ResetBattingAI();
        const Match::BattingGaugeInfo& gauge = info.battingGaugeInfo();
        target_ = TargetGauge(gauge.centerRate, gauge.areaRate, info.battingResult(), info.isPullBatting());
        above_ = false;
        lastGauge_ = 0.0f;
    }
    state_ = state;
    if (state != GameStateType::Throw || !aiming_) return;
    // The gauge falls from 1 as the pitch comes in (it reads 0 until it first follows the pitch),
    // by more than a timing window a frame near the end: the tap goes on the frame nearest the
    // target, which is this one once the next fall would overshoot by more than it is above.
    const float gaugeVal = info.battingGaugeInfo().gaugeVal;
    const float fall = above_ ? lastGauge_ - gaugeVal : 0.0f;
    lastGauge_ = gaugeVal;
    if (gaugeVal > target_) {
        const bool first = !above_;
        above_ = true;
        if (first || gaugeVal - target_ > fall * 0.5f) return;
    }
    if (!above_) return;
    aiming_ = false;
    BattingControlUI* control = panel->uiBattingControl();
    const auto area = info.enum_SwingDirection();
    if (!control || area == PitchDirectionType::Max) return;
    ++swings;
    control->OnBatting(static_cast<BattingControlUI::SwingAreaType>(area));
}
