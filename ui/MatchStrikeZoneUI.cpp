/*
 * Remembers the last pitch and the last swing as marked areas and redraws the zone from them.
 * UpdatePitch and UpdateBatting may come in either order: each stores its own part and calls
 * UpdateUI, which hides every marker and shows those that fit the current state. Init forgets both
 * areas before the next pitch.
 */
#include "ui/MatchStrikeZoneUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/GameObjectUtil.h"
#include "ui/UIUtil.h"

namespace {

// Each list element is visited as a record with the single key "object", which holds the handle.
template <typename T>
void RefList(engine::FieldVisitor& v, std::string_view name, std::vector<engine::Handle<T>>& list) {
    v.List(name, list, [](engine::FieldVisitor& f, engine::Handle<T>& item) { f.Ref("object", item); });
}

// Marked and Place use the value as an index, so the four areas have to stay consecutive and
// within 0 to 3.
bool IsArea(PitchDirectionType dir) {
    return dir >= PitchDirectionType::pitchArea_1 && dir <= PitchDirectionType::pitchArea_4;
}

}  // namespace

void MatchStrikeZoneUI::Fields(engine::FieldVisitor& v) {
    RefList(v, "go_Direction", go_Direction);
    RefList(v, "pitch_Ball", pitch_Ball);
    v.Ref("goPitch_Strike", goPitch_Strike);
    v.Ref("goPitch_Failed", goPitch_Failed);
    v.Ref("goBatting_Predict", goBatting_Predict);
    v.Ref("goBatting_Success", goBatting_Success);
}

// ResetUI only hides markers. Without clearing the areas here, the next UpdateUI would bring the
// old ones back.
void MatchStrikeZoneUI::Init() {
    bStrike = false;
    pitchDir.reset();
    battingDir.reset();
    ResetUI();
}

void MatchStrikeZoneUI::ResetUI() {
    for (const auto& ball : pitch_Ball) UIUtil::SetActive(ball.get(), false);
    for (const auto& marker : {goPitch_Strike, goPitch_Failed, goBatting_Predict, goBatting_Success})
        UIUtil::SetActive(marker.get(), false);
}

// An area with value 2 gives {Max, Max, 2, Max}. A direction outside the four gives Max
// throughout, yet the caller's optional is still set: the pitch or swing is known but has no place
// in the zone.
MatchStrikeZoneUI::Areas MatchStrikeZoneUI::Marked(PitchDirectionType dir) {
    Areas areas;
    areas.fill(PitchDirectionType::Max);
    if (IsArea(dir)) areas[static_cast<size_t>(dir)] = dir;
    return areas;
}

PitchDirectionType MatchStrikeZoneUI::First(const std::optional<Areas>& areas) {
    if (areas)
        for (PitchDirectionType area : *areas)
            if (area != PitchDirectionType::Max) return area;
    return PitchDirectionType::Max;
}

void MatchStrikeZoneUI::UpdatePitch(PitchDirectionType dir, bool isStrike, PitchRelease release) {
    pitchDir = Marked(dir);
    bStrike = isStrike || release == PitchRelease::Failed;
    pitch_Release = release;
    UpdateUI();
}

void MatchStrikeZoneUI::UpdateBatting(PitchDirectionType dir) {
    battingDir = Marked(dir);
    UpdateUI();
}

// A failed release returns true before the areas are looked at, even without a swing, so UpdateUI
// tests battingDir first. Skipping Max keeps two unmarked elements from counting as a match: pitch
// 2 and swing 2 match at k = 2, pitch 2 and swing 1 do not match.
bool MatchStrikeZoneUI::CalcBattingPredictSuccess() const {
    if (pitch_Release == PitchRelease::Failed) return true;
    if (!bStrike || !pitchDir || !battingDir) return false;
    for (size_t k = 0; k < 4; ++k)
        if ((*pitchDir)[k] != PitchDirectionType::Max && (*pitchDir)[k] == (*battingDir)[k]) return true;
    return false;
}

// With no marker, area or anchor it does nothing, and the marker stays hidden as ResetUI left it.
void MatchStrikeZoneUI::Place(engine::GameObject* marker, PitchDirectionType area) {
    const auto index = static_cast<size_t>(area);
    if (!marker || !IsArea(area) || index >= go_Direction.size() || !go_Direction[index]) return;
    GameObjectUtil::AttachObject(go_Direction[index].get(), marker);
    UIUtil::SetActive(marker, true);
}

void MatchStrikeZoneUI::UpdateUI() {
    ResetUI();
    UIBase::SetActive(true);
    const PitchDirectionType pitch = GetPitchingDir();
    const PitchDirectionType swing = GetBattingDir();
    if (pitchDir) {
        if (battingDir && CalcBattingPredictSuccess()) {
            Place(goBatting_Success.get(), swing);
            // The success mark stands for both pitch and swing, so the separate marks below are
            // skipped.
            return;
        }
        // Reached only while no swing is known, since any swing against a failed release has
        // returned above.
        if (pitch_Release == PitchRelease::Failed) {
            UIUtil::SetActive(goPitch_Failed.get(), true);
        } else if (bStrike) {
            Place(goPitch_Strike.get(), pitch);
        } else if (IsArea(pitch) && static_cast<size_t>(pitch) < pitch_Ball.size()) {
            // Balls have one image per area, so the image is switched on in place instead of being
            // moved to an anchor.
            UIUtil::SetActive(pitch_Ball[static_cast<size_t>(pitch)].get(), true);
        }
    }
    // Shows a swing that missed the pitch's area, or one that came before the pitch was known.
    if (battingDir) Place(goBatting_Predict.get(), swing);
}
