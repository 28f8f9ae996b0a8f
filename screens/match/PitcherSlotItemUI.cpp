/*
 * Holds one suggested pitch and draws it on a slot. Apply keeps a copy in predictData, which also
 * marks the slot as taken for PitcherSelectUI, and Clear drops it and hides the slot. The drawing
 * itself is in the static ShowPitch, so the ready panel can use it with its own widgets.
 */
#include "screens/match/PitcherSlotItemUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "foundation/GameSetting.h"
#include "match/flow/GameUtil.h"
#include "model/Utility.h"
#include "screens/match/PitchBallMovementUI.h"
#include "tables/IngameCommonTBL.h"
#include "tables/PlayerDefinePitchTBL.h"
#include "ui/AtlasImage.h"
#include "ui/ColorRegister.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

namespace {

constexpr int kSpeedString = 910004;
constexpr int kSlowColor = 104;
constexpr int kFastColor = 301;

std::string PitchName(int pitchTID) {
    // A pitch missing from the table gives an empty name.
    const PlayerDefinePitch* pitch = PlayerDefinePitchTBL::GetData(pitchTID);
    return pitch ? Manage::Utility::GetString(pitch->commonStrTID) : std::string();
}

}  // namespace

void PitcherSlotItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("sprite_BG", sprite_BG);
    v.Ref("label_PitchType", label_PitchType);
    v.Ref("label_Velocity", label_Velocity);
    v.Ref("sprite_Select", sprite_Select);
    v.Ref("outline_Velocity", outline_Velocity);
    v.Ref("ballUI", ballUI);
    // The enum passes through the visitor as an int. Whatever comes back outside 0 to 3 becomes
    // Max, so 4 or -1 never turns into an area.
    int area = static_cast<int>(pitchDirType);
    v.Field("pitchDirType", area);
    pitchDirType = area >= 0 && area < 4 ? static_cast<PitchDirectionType>(area) : PitchDirectionType::Max;
}

void PitcherSlotItemUI::Init() {
    predictData.reset();
    // The owner assigns the real direction after this call.
    direction = StickDirections::None;
    // An outline that is already set is kept; one is asked for on the label only when it is
    // missing.
    if (!outline_Velocity && label_Velocity)
        outline_Velocity = engine::Outline::On(label_Velocity->gameObject());
}

void PitcherSlotItemUI::Clear() {
    predictData.reset();
    // The highlight is switched off too, so the slot does not come back lit with its next
    // suggestion.
    SetSelect(false);
    SetActive(false);
}

int PitcherSlotItemUI::ShownSpeed(int kmh) {
    return GameSetting::isMph() ? GameUtil::ConvertMileToKM(static_cast<float>(kmh)) : kmh;
}

void PitcherSlotItemUI::ShowPitch(const Match::PitchingPredictionData& data, engine::Image* bg,
                                  engine::Text* type, engine::Text* velocity, engine::Outline* outline,
                                  PitchBallMovementUI* ball) {
    // bg, outline and ball may each be null, and that part is then left out.
    if (bg) AtlasImage::SetSprite(bg, data.isStrike ? "IN_BALL_003" : "IN_BALL_002", false);
    UIUtil::SetText(type, PitchName(data.pitchTID));
    UIUtil::SetTextFormat(velocity, kSpeedString, ShownSpeed(data.velocity));
    const int threshold = IngameCommonTBL::GetData(IngameCommonData::Pitcher_Lead_VelocityColor);
    // Compares the stored speed, not the shown one, so the colour is the same in both units. A
    // speed equal to the threshold counts as fast.
    if (outline)
        outline->effectColor = ColorRegister::GetColor(data.velocity < threshold ? kSlowColor : kFastColor);
    if (ball) ball->Apply(data.pitchStat);
}

std::string PitcherSlotItemUI::Caption(const Match::PitchingPredictionData& data) {
    // Uses the same name lookup and speed conversion as ShowPitch, so the text agrees with the
    // slot. Without a name only the space and the speed remain.
    return PitchName(data.pitchTID) + " " +
           Manage::Utility::GetStringFormat(kSpeedString, ShownSpeed(data.velocity));
}

void PitcherSlotItemUI::Apply(const Match::PitchingPredictionData& data) {
    // The copy lets the slot outlive the list it was filled from, and SetSelect in PitcherSelectUI
    // hands out a pointer to it.
    predictData = data;
    ShowPitch(data, sprite_BG.get(), label_PitchType.get(), label_Velocity.get(), outline_Velocity.get(),
              ballUI.get());
    SetActive(true);
}

void PitcherSlotItemUI::SetSelect(bool value) { UIUtil::SetActive(sprite_Select.get(), value); }
