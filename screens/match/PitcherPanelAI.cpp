/*
 * Plays the pitching panel by moving a simulated pointer through a small state machine, one step
 * per update. It presses the stick's centre, drags towards a random filled slot, waits for the
 * ready phase to end and lifts when the gauge nears a drawn target. The panel reacts to the
 * pointer alone; nothing here sets the pitch directly. Once the stick stops taking input the
 * machine returns to Idle, ready for the next pitch.
 */
#include "screens/match/PitcherPanelAI.h"

#include <cmath>
#include <vector>

#include "engine/Input.h"
#include "engine/ui/RectTransform.h"
#include "match/flow/Pitching.h"
#include "match/situation/PitchingGaugeInfo.h"
#include "screens/match/MatchPitcherUI.h"
#include "screens/match/PanelBatterPlayer.h"
#include "screens/match/PitcherSelectUI.h"
#include "screens/match/PitcherSlotItemUI.h"
#include "screens/match/PitchingGaugeUI.h"
#include "ui/JoystickUI.h"

namespace {

// The middle angle of each stick direction, counter-clockwise from the right.
constexpr float kDirectionAngle[] = {67.5f, 22.5f, 337.5f, 292.5f, 247.5f, 202.5f, 157.5f, 112.5f};

}  // namespace

// Draws the grade first and the side second; swapping the draws would change the pitches a given
// seed produces. Without gauge info it aims around 0.5 with an empty area list.
float PitcherPanelAI::TargetRate(const Match::PitchingGaugeInfo* info) {
    const float centre = info ? info->centerPos() : 0.5f;
    const std::vector<float> none;
    const PitchRelease grade = Match::Pitching::PitchReleaseOfRoll(random.Range(0.0f, 100.0f));
    const bool late = random.Range(0, 2) == 1;
    return PanelBatterPlayer::TargetGauge(centre, info ? info->areaRate() : none, static_cast<int>(grade),
                                          late);
}

void PitcherPanelAI::SetPanel(MatchPitcherUI* panel) {
    panel_ = panel;
    step = Step::Idle;
}

// The direction must be 0 to 7, as it indexes the angle table. With an input area 200 wide the
// reach is 70, so direction 1 at 22.5 degrees lies about 65 right of and 27 above the press point.
engine::Vector2 PitcherPanelAI::PointFor(int direction) const {
    const JoystickUI* stick = panel_ ? panel_->joystickUI() : nullptr;
    const float reach = stick && stick->rt_InputArea ? stick->rt_InputArea->size().x * 0.35f : 40.0f;
    const float a = kDirectionAngle[direction] * 3.14159265f / 180.0f;
    return {pressAt.x + reach * std::cos(a), pressAt.y + reach * std::sin(a)};
}

// Needs a panel, which Update has checked, and pressAt already set, since PointFor measures from
// it. A slot's index in itemUI doubles as its stick direction, so empty slots are skipped without
// renumbering the others.
bool PitcherPanelAI::ChooseSlot() {
    PitcherSelectUI* select = panel_->selectUI();
    if (!select) return false;
    std::vector<int> shown;
    for (size_t k = 0; k < select->itemUI.size(); ++k)
        if (const PitcherSlotItemUI* item = select->itemUI[k].get();
            item && item->isActive() && item->hasData())
            shown.push_back(static_cast<int>(k));
    if (shown.empty()) return false;
    pointAt = PointFor(shown[random.Range(0, static_cast<int>(shown.size()))]);
    return true;
}

void PitcherPanelAI::Update() {
    MatchPitcherUI* panel = panel_.get();
    JoystickUI* stick = panel ? panel->joystickUI() : nullptr;
    if (!panel || !stick) return;
    const bool taking =
        panel->gameState == GameStateType::Ready2Hit && stick->isActive() && stick->isEnable();
    if (!taking) {
        // The phase can end with the finger still down, so it is lifted here; after Released it is
        // already up.
        if (step == Step::Pressed || step == Step::Pointing) engine::Input::SetPointer(pointAt, false);
        step = Step::Idle;
        return;
    }
    switch (step) {
        case Step::Idle:
            pressAt = stick->stickCenter();
            // With no filled slot yet the step stays Idle and the next update tries again.
            if (!ChooseSlot()) return;
            engine::Input::SetPointer(pressAt, true);
            step = Step::Pressed;
            return;
        case Step::Pressed:
            // The drag comes an update after the press, so the stick gets a press at its centre
            // before the pointer moves.
            engine::Input::SetPointer(pointAt, true);
            step = Step::Pointing;
            return;
        case Step::Pointing: {
            // The finger stays down until the choice is closed; only then is the gauge followed.
            if (!panel->setInfo || !panel->setInfo->isSelectNext) return;
            const PitchingGaugeUI* gauge = panel->gaugeUI();
            const Match::PitchingGaugeInfo* info = panel->setInfo->pitchingGaugeInfo();
            if (!gauge) return;
            const float rate = gauge->gaugeRate();
            // A target of 0 means none is drawn yet, so the draw happens once per pitch. Starting
            // lastRate_ at the current rate makes the first climb 0, and the finger then lifts
            // only if the gauge has already reached the target.
            if (targetRate <= 0.0f) {
                targetRate = TargetRate(info);
                lastRate_ = rate;
            }
            // The bar climbs by a good part of a grade area a frame near the centre: the finger
            // lifts on the frame nearest the aim.
            const float climb = rate - lastRate_;
            lastRate_ = rate;
            // Half a frame's climb decides whether this frame or the next is closer. With a target
            // of 0.50 and a climb of 0.04, a rate of 0.47 waits, while 0.49 lifts now because the
            // next frame would reach about 0.53.
            if (rate < targetRate && targetRate - rate > climb * 0.5f) return;
            engine::Input::SetPointer(pointAt, false);
            targetRate = 0.0f;
            ++pitchesThrown;
            step = Step::Released;
            return;
        }
        case Step::Released:
            // Waits here until the stick stops taking input, which keeps it to one pitch per
            // phase.
            return;
    }
}
