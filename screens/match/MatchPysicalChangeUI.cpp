/*
 * Apply copies a player's previous, current and maximum stamina and decides whether there is a
 * rise to count. Update then moves the bar and the share from the previous value to the current
 * one. An amount of at least 1 means that a count is running, and the player's previous value is
 * cleared once the current one has been shown.
 */
#include "screens/match/MatchPysicalChangeUI.h"

#include <algorithm>
#include <cmath>

#include "engine/FieldVisitor.h"
#include "engine/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/characters/Player.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

namespace {

// The share's text: the string takes the number already rounded.
constexpr int kShareText = 910014;
constexpr int kAmountText = 941400;

}  // namespace

void MatchPysicalChangeUI::Fields(engine::FieldVisitor& v) {
    v.Ref("slider_Pysical", slider_Pysical);
    v.Ref("label_Pysical", label_Pysical);
    v.Ref("label_AmountChange", label_AmountChange);
    v.Field("fshowTime", fshowTime);
}

void MatchPysicalChangeUI::Show(float stamina) {
    if (engine::Slider* slider = slider_Pysical.get()) slider->SetValue(max > 0.0f ? stamina / max : 0.0f);
    UIUtil::SetTextFormat(label_Pysical.get(), kShareText,
                          static_cast<int>(std::lround(PhysicalRate(stamina, max))));
}

void MatchPysicalChangeUI::Apply(Match::Player* p) {
    // The board shows its card again at every clock tick: the same rise goes on counting.
    if (p && p == player && amount >= 1.0f && p->staminaPrevVal == prev && p->staminaCurrVal == current)
        return;
    // Zeroed before the early exits, so a null player or a negative previous value leaves Update
    // with nothing to count.
    amount = 0.0f;
    ftime = 0.0f;
    player = p;
    if (!p) return;
    prev = p->staminaPrevVal;
    current = p->staminaCurrVal;
    max = p->staminaMaxVal;
    if (prev < 0.0f) return;
    amount = current - prev;
    UIUtil::SetActive(label_AmountChange.get(), amount >= 1.0f);
    // A drop or a rise below 1 is not counted: the final value goes up at once.
    if (amount < 1.0f) {
        Show(current);
        p->ClearPrevStamina();
        return;
    }
    UIUtil::SetTextFormat(label_AmountChange.get(), kAmountText, static_cast<int>(std::lround(amount)));
    Show(prev);
}

void MatchPysicalChangeUI::Update() {
    if (amount < 1.0f) return;
    ftime += engine::Time::unscaledDeltaTime();
    // The cap keeps a long frame from passing the current value. From 40 to 70, 0.75 s of 1.5 s
    // gives t = 0.5 and shows 55.
    const float t = std::min(ftime / fshowTime, 1.0f);
    Show(prev + amount * t);
    if (t < 1.0f) return;
    amount = 0.0f;
    UIUtil::SetActive(label_AmountChange.get(), false);
    Show(current);
    if (player) player->ClearPrevStamina();
}
