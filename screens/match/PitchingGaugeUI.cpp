/*
 * Moves the throwing gauge from its start to the release of the pitch. OnStartGauge takes the
 * pitch's set info, looks up the pitcher, places the gauge and its grade areas and lets the time
 * run; OnUpdate then raises the bar during Ready2Hit and calls onPitching when it is full.
 * SetPitchActive stops the bar. A bar's offset runs backwards: 1 is empty and 0 is full.
 */
#include "screens/match/PitchingGaugeUI.h"

#include <algorithm>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"
#include "match/characters/Team.h"
#include "match/sim/offence/AIFunc.h"
#include "match/situation/PitchingGaugeInfo.h"
#include "ui/MatchView.h"
#include "ui/UIRawImageUV.h"
#include "ui/UIUtil.h"

void PitchingGaugeUI::Fields(engine::FieldVisitor& v) {
    v.Ref("gaugeGroup", gaugeGroup);
    v.Ref("excellEfxGroup", excellEfxGroup);
    v.Ref("pos_Left", pos_Left);
    v.Ref("pos_Right", pos_Right);
    v.List("imgArea", imgArea,
           [](engine::FieldVisitor& f, engine::Handle<UIRawImageUV>& image) { f.Ref("object", image); });
    v.Ref("imgBar", imgBar);
}

void PitchingGaugeUI::Init() {
    enabledGauge = false;
    time = 0.0f;
}

void PitchingGaugeUI::Clear() {
    onPitching = nullptr;
    setInfo = nullptr;
    currPitcher = nullptr;
    UIBase::Clear();
}

void PitchingGaugeUI::SetAlign() {
    if (!gaugeGroup || !currPitcher) return;
    engine::Transform* side = currPitcher->isLeftHand ? pos_Right.get() : pos_Left.get();
    if (!side) return;
    // The local values are kept under the new parent, and the zero position then puts the group
    // right on the anchor.
    gaugeGroup->transform()->SetParent(side, false);
    gaugeGroup->transform()->SetLocalPosition({0, 0, 0});
}

void PitchingGaugeUI::SetAreaByContol() {
    if (!setInfo || !currPitcher || !currPitcher->playerAttribute) return;
    const float stat =
        currPitcher->playerAttribute->GetPitchStat(setInfo->pitchTID(), PitchStatType::Control);
    // The control value loses its fraction here. The areas are set before the gauge info is read,
    // so the loop below lays out this pitch's areas.
    setInfo->SetGaugeAreaRate(static_cast<int>(stat));
    const Match::PitchingGaugeInfo* gauge = setInfo->pitchingGaugeInfo();
    if (!gauge) return;
    // Stops at the shorter list, so extra rates or extra images are ignored.
    const size_t n = std::min(gauge->areaRate().size(), imgArea.size());
    for (size_t i = 0; i < n; ++i)
        SetAreaByContol(static_cast<int>(i), gauge->centerPos(), gauge->areaRate()[i]);
}

void PitchingGaugeUI::SetAreaByContol(int index, float centerPos, float areaPos) {
    if (index < 0 || static_cast<size_t>(index) >= imgArea.size()) return;
    UIRawImageUV* area = imgArea[index].get();
    if (!area) return;
    // Offset and position are set first because ApplyPosRate comes last to put them to use. An
    // areaPos of 0.25 gives an offset of 0.75.
    area->SetOffset(1.0f - areaPos);
    area->SetPosRate(centerPos);
    area->ApplyPosRate();
}

void PitchingGaugeUI::SetGauge(float value) {
    if (!imgBar) return;
    imgBar->SetOffset(std::max(1.0f - value, 0.0f));
}

float PitchingGaugeUI::gaugeRate() const { return imgBar ? 1.0f - imgBar->offset() : 0.0f; }

float PitchingGaugeUI::ACCEL(float ratio) {
    // Ratio 0.5 gives (1.0 + 0.5) * 0.5 * 0.5 = 0.375 and ratio 1 gives exactly 1. Beyond 1 the
    // blend stays at 1.5, so the result equals the ratio and keeps growing.
    return (engine::Mathf::Lerp(0.5f, 1.5f, ratio) + 0.5f) * 0.5f * ratio;
}

float PitchingGaugeUI::aniTime() const {
    return Zelt::Mechanism::AIFunc::IsEmptyRunner() ? kWindUpThrowSeconds : kSetPositionThrowSeconds;
}

void PitchingGaugeUI::OnUpdateGauge() {
    const Match::PitchingGaugeInfo* gauge = setInfo ? setInfo->pitchingGaugeInfo() : nullptr;
    const float centre = gauge ? gauge->centerPos() : 0.0f;
    // The bar meets the centre when the throwing motion ends and then runs on. With a centre of
    // 0.8 and empty bases it shows 0.8 at 1.6 seconds and is full at 2.0. Without gauge info the
    // centre is 0 and the bar stays empty.
    SetGauge(centre * ACCEL(time / aniTime()));
    // The time runs on after this, so onPitching is called again on later updates until
    // SetPitchActive or a new state stops the gauge.
    if (imgBar && imgBar->offset() <= 0.0f && onPitching) onPitching();
}

void PitchingGaugeUI::OnStartGauge(Match::Pitching::SetInfo* info) {
    setInfo = info;
    time = 0.0f;
    enabledGauge = true;
    SetActive(true);
    const Match::Team* team = MatchView::DefenseOf(*this);
    // The pitcher and setInfo must be in place before SetAlign and SetAreaByContol, which read
    // them and do nothing without them.
    SetPitcher(team ? team->pitcher() : nullptr);
    SetAlign();
    SetAreaByContol();
    SetGauge(0.0f);
    UIUtil::SetActive(excellEfxGroup.get(), false);
}

void PitchingGaugeUI::SetPitchActive() {
    enabledGauge = false;
    UIUtil::SetActive(excellEfxGroup.get(), true);
}

void PitchingGaugeUI::SetActive(GameStateType state) {
    using S = GameStateType;
    switch (state) {
        case S::ThrowDirecting:
        case S::ThrowDirectingEnd:
        case S::Throw:
        case S::Hit:
        case S::ThrowEnd:
        case S::Control:
        case S::ControlEnd:
            SetActive(true);
            return;
        default:
            // In Ready2Hit the gauge shows from its start on.
            SetActive(false);
            return;
    }
}

void PitchingGaugeUI::OnEnter(GameStateType state) {
    SetActive(state);
    // Entering the state only readies the gauge; time starts to count with OnStartGauge.
    if (state == GameStateType::Ready2Hit) enabledGauge = false;
}

void PitchingGaugeUI::OnUpdate(GameStateType state) {
    if (state != GameStateType::Ready2Hit || !enabledGauge) return;
    time += engine::Time::deltaTime();
    OnUpdateGauge();
}
