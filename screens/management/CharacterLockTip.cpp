/*
 * Builds the text that tells when or how a locked player opens and shows it in a tooltip.
 * SetLockTip makes the text from the player's data and either adjusts the existing tooltip or
 * creates one; OnShowToolTip brings it up.
 */
#include "screens/management/CharacterLockTip.h"

#include <cstdlib>

#include "engine/DeviceClock.h"
#include "engine/FieldVisitor.h"
#include "engine/TimeSpan.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"

namespace {

constexpr int kOpenByValue = 1;
constexpr int kOpenAtTime = 2;

// Formats one part of the time and reads it back as a number, which drops leading zeros: a month
// of "07" becomes 7.
int Part(const engine::DateTime& time, std::string_view pattern) {
    return std::atoi(time.ToString(pattern).c_str());
}

}  // namespace

void CharacterLockTip::Awake() {
    RegisterMethod("OnShowToolTip", [this] { OnShowToolTip(); });
}

std::string CharacterLockTip::GetLockText(const PlayerBase& pb) {
    const PlayerData* data = pb.playerData.get();
    if (!data) return {};
    if (data->open_type == kOpenAtTime) {
        // The opening time is worked out from the seconds held in openUnit, and the inner format
        // turns it into year, month, day and hour. Minutes are cut off, so 10:59 shows as hour 10.
        const engine::DateTime open = GetOpenTime(pb.openUnit.seconds);
        return Manage::Utility::GetStringFormat(
            901054, Manage::Utility::GetStringFormat(901056, Part(open, "yyyy"), Part(open, "MM"),
                                                     Part(open, "dd"), Part(open, "HH")));
    }
    if (data->open_type == kOpenByValue) return Manage::Utility::GetStringFormat(901053, data->open_value);
    return {};
}

engine::DateTime CharacterLockTip::GetOpenTime(int second) {
    // The seconds count from the device's present time: 90000 seconds at 10:00 give 11:00 the next
    // day. The same count read later gives a later time, so it has to be current when the text is
    // made.
    return engine::DeviceClock::Now() + engine::TimeSpan::FromSeconds(second);
}

ToolTipUI::AlignType CharacterLockTip::GetPivot(int pivot) {
    return pivot == 2 || pivot == 3 ? ToolTipUI::AlignType::UpLeft : ToolTipUI::AlignType::UpRight;
}

void CharacterLockTip::SetLockTip(const PlayerBase& pb, int pivot) {
    const std::string text = GetLockText(pb);
    // An empty lock text is passed on too, so a reused tooltip does not keep the text of the card
    // shown before.
    if (ToolTipUI* tip = uiTooltip.get()) {
        tip->Adjust(text, GetPivot(pivot));
        return;
    }
    uiTooltip = ToolTipUI::Init(tooltipRoot.get(), text, GetPivot(pivot), false, 23);
}

void CharacterLockTip::OnShowToolTip() {
    if (ToolTipUI* tip = uiTooltip.get()) tip->Active();
}

void CharacterLockTip::Fields(engine::FieldVisitor& v) { v.Ref("tooltipRoot", tooltipRoot); }
