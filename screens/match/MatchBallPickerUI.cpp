/*
 * Shows a pitch on screen through two markers, the animated ball and the result picker, which
 * SetPosition moves together. Entering a state first settles visibility and then places the
 * markers. During Throw, OnUpdate moves them from the indicator's start towards the aim as the
 * ball advances. On ThrowEnd they jump to the point where the ball's path meets the plate, and
 * SetBall fills in the name and speed. Match data is looked up on each call and may be absent.
 */
#include "screens/match/MatchBallPickerUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "match/ball/BallManager.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameUtil.h"
#include "match/presentation/PitcherReleaseTBL.h"
#include "match/situation/GameInfo.h"
#include "model/Utility.h"
#include "screens/match/PitchBallAnimationUI.h"
#include "screens/match/PitcherSlotItemUI.h"
#include "tables/IngameCommonTBL.h"
#include "tables/PlayerDefinePitchTBL.h"
#include "ui/ColorRegister.h"
#include "ui/MatchView.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

namespace {

using S = GameStateType;

constexpr int kSpeedString = 910004;
constexpr int kSlowColor = 104;
constexpr int kFastColor = 301;

const BallManager* Ball(const engine::Component& panel) {
    const GameManager* gm = MatchView::GameOf(panel);
    return gm ? gm->ballMgr : nullptr;
}

}  // namespace

void MatchBallPickerUI::Fields(engine::FieldVisitor& v) {
    v.Ref("uiPitchBall", uiPitchBall);
    v.Ref("trans_ResultPicker", trans_ResultPicker);
    v.Ref("label_BallType", label_BallType);
    v.Ref("label_BallSpeed", label_BallSpeed);
    v.Ref("sprite_PickerScale", sprite_PickerScale);
    v.Ref("goPitchKind", goPitchKind);
    v.Ref("outline_Velocity", outline_Velocity);
}

void MatchBallPickerUI::Init() {
    // A wired outline is kept; otherwise one is sought on the speed label's object. SetVelocity
    // still checks for null.
    if (!outline_Velocity && label_BallSpeed)
        outline_Velocity = engine::Outline::On(label_BallSpeed->gameObject());
    SetPitckerScale();
}

void MatchBallPickerUI::Clear() { UIBase::Clear(); }

void MatchBallPickerUI::SetPitckerScale() {
    if (sprite_PickerScale)
        sprite_PickerScale->transform()->SetLocalScale({kPickerScale, kPickerScale, kPickerScale});
}

// Without match info the result counts as None, which shows the panel in Throw and hides it in
// ThrowEnd. TurnEnd changes nothing, so what was visible before stays visible.
void MatchBallPickerUI::SetActive(GameStateType state) {
    const Match::GameInfo* info = MatchView::InfoOf(*this);
    const HitResult result = info ? info->hitResult() : HitResult::None;
    switch (state) {
        case S::Throw:
            SetActive(result != HitResult::Balls);
            return;
        case S::ThrowEnd:
            SetActive(result == HitResult::Strike || result == HitResult::Ball);
            return;
        case S::TurnEnd:
            return;
        default:
            SetActive(false);
            return;
    }
}

// Without match info only ThrowEnd gives true.
bool MatchBallPickerUI::IsBallActive(GameStateType state) const {
    const Match::GameInfo* info = MatchView::InfoOf(*this);
    return state == S::ThrowEnd || (info && info->enum_pitchingResult() != PitchRelease::Excellent);
}

void MatchBallPickerUI::SetBallActive(bool value) {
    UIUtil::SetActive(uiPitchBall.get(), value);
    UIUtil::SetActive(trans_ResultPicker.get(), value);
}

// The screen point's depth is dropped, so both markers lie at z 0 whatever the distance of the
// field point.
void MatchBallPickerUI::SetPosition(float x, float y, float z) {
    const engine::Vector3 screen = GameUtil::GameWorldToScreen({x, y, z});
    const engine::Vector3 at{screen.x, screen.y, 0.0f};
    if (PitchBallAnimationUI* ball = uiPitchBall.get()) ball->transform()->SetPosition(at);
    if (engine::Transform* result = trans_ResultPicker.get()) result->SetPosition(at);
}

void MatchBallPickerUI::SetPitchBall(int pitchTID) {
    if (PitchBallAnimationUI* ball = uiPitchBall.get()) ball->Apply(pitchTID);
}

void MatchBallPickerUI::OnEnter(GameStateType state) {
    SetActive(state);
    if (!isActive()) return;
    const Match::GameInfo* info = MatchView::InfoOf(*this);
    const BallManager* ball = Ball(*this);
    if (!info) return;
    UIUtil::SetActive(uiPitchBall.get(), IsBallActive(state));
    const PitchRelease release = info->enum_pitchingResult();
    const bool excellent = release == PitchRelease::Excellent;
    // Relies on the numeric order of PitchRelease: a value above Failed is neither excellent nor
    // graded, and on entering Throw the markers are then left where they are.
    const bool graded = !excellent && static_cast<int>(release) <= static_cast<int>(PitchRelease::Failed);
    switch (state) {
        case S::ThrowStart:
            if (excellent) MoveTo(info->pitchInfo.indicatorPos);
            if (graded && ball) MoveTo(ball->splineZeroPos());
            return;
        case S::Throw: {
            SetPitchBall(info->pitchTID());
            // Both markers start hidden. The first OnUpdate in Throw shows the ball again, while
            // the result picker stays hidden until ThrowEnd or TurnEnd.
            SetBallActive(false);
            // This image is placed on the crossing point once, at the start of the throw, and does
            // not travel with the two markers.
            if (sprite_PickerScale && ball && ball->ballType() == BallType::PitchBall) {
                const engine::Vector2 crossing = ball->splineZeroPos();
                const engine::Vector3 screen = GameUtil::GameWorldToScreen({crossing.x, crossing.y, 0.0f});
                sprite_PickerScale->transform()->SetPosition({screen.x, screen.y, 0.0f});
            }
            engine::Vector2 picking;
            // The picking position is not available until the ball has made some progress; until
            // then the markers are not moved.
            if (excellent && BallPickingPosition(picking)) MoveTo(picking);
            if (graded && ball) MoveTo(ball->splineZeroPos());
            return;
        }
        // TurnEnd repeats the work of ThrowEnd, but gets here only if the panel was still visible.
        case S::ThrowEnd:
        case S::TurnEnd:
            SetBallActive(true);
            SetBall();
            // The actual crossing point replaces the aim that the markers were heading for during
            // the flight.
            if (ball) MoveTo(ball->splineZeroPos());
            return;
        default:
            return;
    }
}

void MatchBallPickerUI::OnUpdate(GameStateType state) {
    if (state != S::Throw || !isActive()) return;
    // Testing activeSelf first means the ball is switched on once and not on every update.
    if (uiPitchBall && !uiPitchBall->gameObject()->activeSelf()) UIUtil::SetActive(uiPitchBall.get(), true);
    engine::Vector2 picking;
    if (BallPickingPosition(picking)) MoveTo(picking);
}

// With zeroRatio 0.8 and pitchRatio 0.4, t is 0.5 and the marker is halfway. At pitchRatio 0.9 the
// quotient 1.125 is clamped to 1, so the marker waits at pitchPos. The test on zeroRatio also
// rules out a division by zero. When the result is false, position is left untouched.
bool MatchBallPickerUI::BallPickingPosition(engine::Vector2& position) const {
    const Match::GameInfo* info = MatchView::InfoOf(*this);
    const BallManager* ball = Ball(*this);
    if (!info || !ball || ball->zeroRatio() <= 0.0f || ball->pitchRatio() <= 0.0f) return false;
    const float t = engine::Mathf::Clamp01(ball->pitchRatio() / ball->zeroRatio());
    position = engine::Vector2::Lerp(info->pitchInfo.indicatorStartPos, info->pitchInfo.pitchPos, t);
    return true;
}

void MatchBallPickerUI::SetBall() {
    const Match::GameInfo* info = MatchView::InfoOf(*this);
    const Match::PitchingPredictionData* prediction = info ? info->predictionData() : nullptr;
    // Without a prediction both labels keep their previous text.
    if (!prediction) return;
    // A negative id skips the table, and a pitch that is not found gives an empty name; the speed
    // is still set.
    const PlayerDefinePitch* pitch =
        prediction->pitchTID >= 0 ? PlayerDefinePitchTBL::GetData(prediction->pitchTID) : nullptr;
    UIUtil::SetText(label_BallType.get(),
                    pitch ? Manage::Utility::GetString(pitch->commonStrTID) : std::string());
    SetVelocity(*prediction);
}

// ballspeed counts in ten-thousandths, so 10000 leaves the velocity as it is, and a velocity of
// 150 with 9000 gives 135. Without a row for the release, or without the label, neither text nor
// colour changes.
void MatchBallPickerUI::SetVelocity(const Match::PitchingPredictionData& data) {
    const Match::GameInfo* info = MatchView::InfoOf(*this);
    const PitcherReleaseData* row = info ? PitcherReleaseTBL::GetData(info->enum_pitchingResult()) : nullptr;
    if (!row || !label_BallSpeed) return;
    const int speed = engine::Mathf::RoundAwayFromZero(data.velocity * row->ballspeed * 0.0001);
    UIUtil::SetTextFormat(label_BallSpeed.get(), kSpeedString, PitcherSlotItemUI::ShownSpeed(speed));
    const int threshold = IngameCommonTBL::GetData(IngameCommonData::Pitcher_Lead_VelocityColor);
    // The colour goes by the predicted velocity before the release scales it, not by the number
    // shown. A velocity equal to the threshold counts as fast.
    if (engine::Outline* outline = outline_Velocity.get())
        outline->effectColor = ColorRegister::GetColor(data.velocity < threshold ? kSlowColor : kFastColor);
}
