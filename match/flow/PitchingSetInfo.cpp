/*
 * Reads and writes the user's pitch choice in the match state through a thin view that stores only
 * the ready flag itself. Setters and getters reach the state through the two pointer accessors, so
 * a view built without a state ignores writes and answers with fallback values. Init clears what
 * the last pitch left before a new choice is made.
 */
#include "match/flow/PitchingSetInfo.h"

#include "match/situation/GameInfo.h"

namespace Match {

void Pitching::SetInfo::Init() {
    SetPredictionData(nullptr);
    SetPitchRelease(PitchRelease::Max);
    isSelectNext = false;
}

void Pitching::SetInfo::SetPredictionData(const PitchingPredictionData* data) {
    PitchingInfo* info = pitchingInfo();
    if (!info) return;
    if (data)
        info->SetPredictionData(*data);
    else
        info->predictionData.reset();
}

void Pitching::SetInfo::SetPitchRelease(PitchRelease release) {
    if (PitchingInfo* info = pitchingInfo()) info->SetPitchingResult(release);
}

// Without gauge areas the release counts as failed. As the grading includes a roll, the same rate
// may grade differently when asked again.
void Pitching::SetInfo::SetPitchRelease(float gaugeRate) {
    const PitchingGaugeInfo* gauge = pitchingGaugeInfo();
    SetPitchRelease(gauge ? gauge->GetReleaseResult(gaugeRate) : PitchRelease::Failed);
}

void Pitching::SetInfo::SetGaugeAreaRate(int control) {
    if (PitchingGaugeInfo* gauge = pitchingGaugeInfo()) gauge->SetAreaRate(control);
}

// Null only when the view has no match state. The object belongs to that state, so the pointer
// must not outlive it.
PitchingInfo* Pitching::SetInfo::pitchingInfo() const {
    return gameInfo ? &gameInfo->pitchingInfo() : nullptr;
}

PitchingGaugeInfo* Pitching::SetInfo::pitchingGaugeInfo() const {
    return gameInfo ? &gameInfo->pitchingGaugeInfo() : nullptr;
}

// Points into the stored choice, so it is no longer valid once the choice is cleared.
const PitchingPredictionData* Pitching::SetInfo::predictionData() const {
    const PitchingInfo* info = pitchingInfo();
    return info && info->predictionData ? &*info->predictionData : nullptr;
}

PitchRelease Pitching::SetInfo::pitchRelease() const {
    const PitchingInfo* info = pitchingInfo();
    return info ? static_cast<PitchRelease>(info->pitchingResult) : PitchRelease::Max;
}

int Pitching::SetInfo::control() const { return pitchingInfo() ? pitchingInfo()->control() : 0; }
int Pitching::SetInfo::ballPower() const { return pitchingInfo() ? pitchingInfo()->ballPower() : 0; }
int Pitching::SetInfo::velocity() const { return pitchingInfo() ? pitchingInfo()->velocity() : 0; }
int Pitching::SetInfo::pitchTID() const { return pitchingInfo() ? pitchingInfo()->pitchTID() : 0; }

PitchDirectionType Pitching::SetInfo::direction() const {
    return pitchingInfo() ? pitchingInfo()->pitchDirection() : PitchDirectionType::Max;
}

bool Pitching::SetInfo::isStrike() const { return pitchingInfo() && pitchingInfo()->isStrike(); }

}  // namespace Match
