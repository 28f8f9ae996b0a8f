/*
 * Feeds the match's gauge while a pitch is in flight and draws the stop once the swing is settled.
 * The value lives in the match's BattingGaugeInfo: SetGauge writes it and OnSwingResult reads it
 * back to place the bar. updateGauge is the latch for one pitch: ReadyGauge raises it, OnUpdate
 * works only while it is up, and either OnSwingResult or entering ThrowEnd lowers it. ReadyGauge
 * has to come first, as it also picks the batter.
 */
#include "ui/BattingGaugeUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Transform.h"
#include "match/ball/BallManager.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"
#include "match/characters/Team.h"
#include "match/flow/GameManager.h"
#include "match/situation/GameInfo.h"
#include "tables/GameGlobal.h"
#include "tables/StatUnit.h"
#include "ui/MatchView.h"
#include "ui/UIRawImageUV.h"
#include "ui/UIUtil.h"

namespace {

Match::BattingGaugeInfo* Gauge(const engine::Component& panel) {
    const GameManager* gm = MatchView::GameOf(panel);
    Match::GameInfo* info = gm ? gm->gameInfo.get() : nullptr;
    return info ? &info->battingGaugeInfo() : nullptr;
}

}  // namespace

void BattingGaugeUI::ReadyGauge() {
    UIUtil::SetActive(timingGroup.get(), false);
    const GameManager* gm = MatchView::GameOf(*this);
    const Match::Team* team = gm ? gm->attackTeam() : nullptr;
    currBatter = team ? team->curBatter() : nullptr;
    updateGauge = true;
    // currBatter must be set by now, since SetAreaData and SetAlign use it. The areas are drawn
    // after SetAreaData so that they show this batter's rates.
    SetAreaData();
    SetGaugeArea();
    SetAlign();
}

void BattingGaugeUI::SetAreaData() {
    Match::BattingGaugeInfo* gauge = Gauge(*this);
    if (!gauge || !currBatter || !currBatter->playerAttribute) return;
    gauge->SetAreaRate(static_cast<int>(currBatter->playerAttribute->GetStat(PlayerStat::B_Contact)));
}

void BattingGaugeUI::SetGaugeArea() {
    if (const Match::BattingGaugeInfo* gauge = Gauge(*this))
        for (size_t i = 0; i < gauge->areaRate.size(); ++i)
            SetGaugeArea(static_cast<int>(i), gauge->centerRate, gauge->areaRate[i]);
    UIUtil::SetActive(efxGroup.get(), false);
    UIUtil::SetActive(excellEfxGroup.get(), false);
}

void BattingGaugeUI::SetGaugeArea(int index, float center, float width) {
    if (index < 0 || static_cast<size_t>(index) >= imgArea.size()) return;
    UIRawImageUV* area = imgArea[index].get();
    if (!area) return;
    // The wider the area, the smaller the offset: a width of 0.3 gives 0.7, a full width of 1
    // gives 0.
    area->SetOffset(1.0f - width);
    area->SetPosRate(center);
    area->ApplyPosRate();
}

void BattingGaugeUI::SetAlign() {
    if (!timingGroup || !currBatter) return;
    engine::Transform* side = currBatter->isLeftHand ? pos_Left.get() : pos_Right.get();
    if (!side) return;
    timingGroup->transform()->SetParent(side, false);
    timingGroup->transform()->SetLocalPosition({0, 0, 0});
}

void BattingGaugeUI::SetGauge(float value) {
    Match::BattingGaugeInfo* gauge = Gauge(*this);
    if (!gauge || (imgBar && imgBar->offset() < 0.0f)) return;
    gauge->SetGaugeVal(1.0f - value);
}

float BattingGaugeUI::ACCEL(float ratio) {
    // The float one step below the float nearest 0.2.
    constexpr float low = 0.19999999f;
    // Ratio 0 gives 0. Ratio 0.5 gives about (1.0 + 0.2) * 0.5 * 0.5 = 0.3, and ratio 1 about (1.8
    // + 0.2) * 0.5 = 1.
    return (engine::Mathf::Lerp(low, 1.8f, ratio) + low) * 0.5f * ratio;
}

void BattingGaugeUI::OnUpdateGauge() {
    const GameManager* gm = MatchView::GameOf(*this);
    const Match::GameInfo* info = gm ? gm->gameInfo.get() : nullptr;
    const BallManager* ball = gm ? gm->ballMgr : nullptr;
    // Both times are divisors below, so at zero or less the gauge keeps its last value.
    if (!info || !ball || info->ballReachTime() <= 0.0f || ball->zeroRatio() <= 0.0f) return;
    const float ratio = (GameGlobal::Inst().swingHitTiming() + ball->pitchTiming()) / info->ballReachTime() /
                        ball->zeroRatio();
    // SetGauge inverts this, so the stored value falls from 1 at ratio 0 to about 0.2 at ratio 1.
    SetGauge(ACCEL(ratio) * 0.8f);
}

void BattingGaugeUI::OnSwingResult() {
    if (!updateGauge) return;
    UIUtil::SetActive(timingGroup.get(), true);
    updateGauge = false;
    UIUtil::SetActive(excellEfxGroup.get(), true);
    UIUtil::SetActive(efxGroup.get(), true);
    const Match::BattingGaugeInfo* gauge = Gauge(*this);
    if (!imgBar || !gauge) return;
    // The panel moves the bar only here, so it jumps to the stop and does not follow the pitch.
    imgBar->SetOffset(gauge->gaugeVal);
    imgBar->ApplyPos();
}

void BattingGaugeUI::SetActive(GameStateType state) {
    // A range test on the enum's order: a state inserted between the two ends would show the panel
    // as well.
    const int s = static_cast<int>(state);
    UIBase::SetActive(s >= static_cast<int>(GameStateType::Ready2Hit) &&
                      s <= static_cast<int>(GameStateType::ControlEnd));
}

void BattingGaugeUI::OnEnter(GameStateType state) {
    SetActive(state);
    if (state == GameStateType::Ready2Hit) ReadyGauge();
    // The latch is still up, so no swing result came during this pitch; SetGauge(1) stores a gauge
    // value of 0.
    if (state == GameStateType::ThrowEnd && updateGauge) {
        updateGauge = false;
        SetGauge(1.0f);
    }
}

void BattingGaugeUI::OnUpdate(GameStateType state) {
    if (state == GameStateType::Throw && updateGauge) OnUpdateGauge();
}

// Reads the bar, not the match's gauge, so during a pitch it does not give the live value; 0
// without a bar.
float BattingGaugeUI::gaugeValue() const { return imgBar ? imgBar->offset() : 0.0f; }

void BattingGaugeUI::Fields(engine::FieldVisitor& v) {
    v.Field("bSwing", bSwing);
    v.Ref("timingGroup", timingGroup);
    v.Ref("pos_Left", pos_Left);
    v.Ref("pos_Right", pos_Right);
    v.List("imgArea", imgArea,
           [](engine::FieldVisitor& f, engine::Handle<UIRawImageUV>& image) { f.Ref("object", image); });
    v.Ref("imgBar", imgBar);
    v.Ref("efxGroup", efxGroup);
    v.Ref("excellEfxGroup", excellEfxGroup);
}
