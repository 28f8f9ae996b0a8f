/*
 * Shows the chosen pitch in two stages. Apply writes the plain numbers and marks the area without
 * a grade; ApplyTiming later rewrites them scaled by the release grade, reveals the grade image
 * and speed, and recolours the values. Entering Ready2Hit resets the box for a new pitch, and
 * entering Hit adds the swung area to both strike zones. Either zone may be absent, and each is
 * updated on its own.
 */
#include "screens/match/PitcherPitchInfoUI.h"

#include <fmt/format.h>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/presentation/PitcherReleaseTBL.h"
#include "match/situation/GameInfo.h"
#include "model/Utility.h"
#include "screens/match/PitcherSlotItemUI.h"
#include "tables/PlayerDefinePitchTBL.h"
#include "ui/AtlasImage.h"
#include "ui/BatterPitchInfoUI.h"
#include "ui/ColorRegister.h"
#include "ui/MatchStrikeZoneUI.h"
#include "ui/MatchView.h"
#include "ui/StrikeZone3D.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

namespace {

constexpr int kControlCaption = 910005;
constexpr int kPowerCaption = 910006;
constexpr int kSpeedString = 910004;
constexpr int kPlainColor = 10;
constexpr int kReleasedColor = 203;

// The rate is in ten-thousandths: 85 at 9500 is 80.75 and shows as 81. Going to double before
// multiplying keeps a large product from overflowing int.
int Scaled(int value, int perTenThousand) {
    return engine::Mathf::RoundAwayFromZero(static_cast<double>(value) * perTenThousand / 10000.0);
}

}  // namespace

void PitcherPitchInfoUI::Fields(engine::FieldVisitor& v) {
    v.Ref("sprite_Timing", sprite_Timing);
    v.Ref("label_Velocity", label_Velocity);
    v.Ref("label_Control", label_Control);
    v.Ref("label_Power", label_Power);
    v.Ref("label_ControlVal", label_ControlVal);
    v.Ref("label_PowerVal", label_PowerVal);
    v.Ref("label_PitchType", label_PitchType);
    v.Ref("textAtlas", textAtlas);
    v.Ref("strikeZone2DUI", strikeZone2DUI);
}

void PitcherPitchInfoUI::Init() {
    UIUtil::SetText(label_Control.get(), kControlCaption);
    UIUtil::SetText(label_Power.get(), kPowerCaption);
}

// Fills in the texts and zones but does not show the box; visibility comes from SetActiveUI or the
// state change.
void PitcherPitchInfoUI::Apply(const Match::Pitching::SetInfo& info) {
    SetPitchStat(info.control(), info.ballPower());
    SetPitchType(info.pitchTID());
    if (MatchStrikeZoneUI* zone = strikeZone2DUI.get())
        zone->UpdatePitch(info.direction(), info.isStrike(), PitchRelease::Max);
    if (StrikeZone3D* zone = strikeZone3D.get())
        zone->SetLocation(static_cast<int>(info.direction()), true, info.isStrike());
}

void PitcherPitchInfoUI::ApplyTiming(const Match::Pitching::SetInfo& info) {
    const PitchRelease grade = info.pitchRelease();
    // Without a row for the grade the name, numbers and speed keep their earlier texts, yet the
    // box and grade image below are still shown.
    if (const PitcherReleaseData* row = PitcherReleaseTBL::GetData(grade)) {
        SetPitchType(info.pitchTID());
        // Scaling starts from the stored plain values, not the shown ones, so a repeated call does
        // not scale twice.
        SetPitchStat(Scaled(info.control(), row->control), Scaled(info.ballPower(), row->ballpower));
        SetVelocity(Scaled(info.velocity(), row->ballspeed));
    }
    // Undoes what Reset hid: the box itself, the grade image and the speed.
    SetActiveUI(true);
    UIUtil::SetActive(sprite_Timing.get(), true);
    UIUtil::SetActive(label_Velocity.get(), true);
    SetPitchStatColor(true);
    SetTimingResult(static_cast<int>(grade));
    if (MatchStrikeZoneUI* zone = strikeZone2DUI.get())
        zone->UpdatePitch(info.direction(), info.isStrike(), grade);
    if (StrikeZone3D* zone = strikeZone3D.get()) zone->SetPitchRelease(grade);
}

void PitcherPitchInfoUI::SetPitchStat(int control, int power) {
    UIUtil::SetText(label_ControlVal.get(), fmt::format("{0}", control));
    UIUtil::SetText(label_PowerVal.get(), fmt::format("{0}", power));
}

void PitcherPitchInfoUI::SetPitchType(int pitchTID) {
    // An unknown pitch id blanks the name instead of leaving the previous pitch's.
    const PlayerDefinePitch* pitch = PlayerDefinePitchTBL::GetData(pitchTID);
    UIUtil::SetText(label_PitchType.get(),
                    pitch ? Manage::Utility::GetString(pitch->commonStrTID) : std::string());
}

void PitcherPitchInfoUI::SetVelocity(int velocity) {
    // The speed passes through the slot item's conversion, so this box and the slots show it in
    // the same form.
    UIUtil::SetTextFormat(label_Velocity.get(), kSpeedString, PitcherSlotItemUI::ShownSpeed(velocity));
}

void PitcherPitchInfoUI::SetActiveUI(bool value) { SetActive(value); }

void PitcherPitchInfoUI::SetPitchStatColor(bool isTiming) {
    const engine::Color color = ColorRegister::GetColor(isTiming ? kReleasedColor : kPlainColor);
    // Only the two values change colour; the captions, the name and the speed keep theirs.
    for (engine::Text* text : {label_ControlVal.get(), label_PowerVal.get()})
        if (text) text->SetColor(color);
}

void PitcherPitchInfoUI::SetTimingResult(int grade) {
    BatterPitchInfoUI::SetGaugeTimingResult(textAtlas.get(), grade, sprite_Timing.get());
}

void PitcherPitchInfoUI::Reset() {
    // The zone's Init serves here to wipe the marks of the last pitch.
    if (MatchStrikeZoneUI* zone = strikeZone2DUI.get()) zone->Init();
    SetActiveUI(false);
    UIUtil::SetActive(sprite_Timing.get(), false);
    UIUtil::SetActive(label_Velocity.get(), false);
    SetPitchStatColor(false);
}

void PitcherPitchInfoUI::SetActive(GameStateType state) {
    using S = GameStateType;
    // The box may be seen from the ready phase to the end of the pitch's control states; any state
    // not listed hides it, including ones added later.
    switch (state) {
        case S::Ready2Hit:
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
            SetActive(false);
            return;
    }
}

void PitcherPitchInfoUI::OnEnter(GameStateType state) {
    SetActive(state);
    // Must follow SetActive(state), which has just shown the box for Ready2Hit: Reset hides it
    // again until the pitch is ready to be shown.
    if (state == GameStateType::Ready2Hit) Reset();
    if (state != GameStateType::Hit) return;
    const Match::GameInfo* info = MatchView::InfoOf(*this);
    // Without game info the swing counts as Max, so the zones are still updated but with no real
    // area.
    const PitchDirectionType swung = info ? info->enum_SwingDirection() : PitchDirectionType::Max;
    if (MatchStrikeZoneUI* zone = strikeZone2DUI.get()) zone->UpdateBatting(swung);
    // The false marks this as the swung area; Apply passes true for the pitch's own area.
    if (StrikeZone3D* zone = strikeZone3D.get()) zone->SetLocation(static_cast<int>(swung), false, true);
}
