/*
 * Draws one pitch stat as a ball icon with break arrows. The ball is handed to the animation
 * component by pitch id, while the arrows take a direction and a count from GameUtil. Clearing
 * hides the arrows but leaves the ball object as it is.
 */
#include "screens/match/PitchBallMovementUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "match/flow/GameUtil.h"
#include "screens/match/PitchBallAnimationUI.h"
#include "tables/PlayerPitchStat.h"
#include "ui/UIUtil.h"

void PitchBallMovementUI::Fields(engine::FieldVisitor& v) {
    v.Ref("uiBallAni", uiBallAni);
    v.Ref("root_Arrow", root_Arrow);
    v.List(
        "sprite_Arrow", sprite_Arrow,
        [](engine::FieldVisitor& f, engine::Handle<engine::GameObject>& arrow) { f.Ref("object", arrow); });
}

void PitchBallMovementUI::Clear() {
    for (const auto& arrow : sprite_Arrow) UIUtil::SetActive(arrow.get(), false);
    UIBase::Clear();
}

void PitchBallMovementUI::Apply(const PlayerPitchStat& stat) {
    SetPitchBallAni(stat);
    SetArrow(stat);
}

void PitchBallMovementUI::SetPitchBallAni(const PlayerPitchStat& stat) {
    if (PitchBallAnimationUI* ball = uiBallAni.get()) ball->Apply(stat.pitchTID);
}

void PitchBallMovementUI::SetArrow(const PlayerPitchStat& stat) {
    unsigned char turn = 0;
    unsigned char count = 0;
    GameUtil::GetPitchDirIndicatorsData(stat, turn, count);
    // Turn 1 gives 270 degrees and turn 8 gives -45. A turn outside 1 to 8 keeps the rotation of
    // the previous pitch.
    if (turn >= 1 && turn <= 8 && root_Arrow)
        root_Arrow->SetLocalEulerAngles({0.0f, 0.0f, 315.0f - 45.0f * static_cast<float>(turn)});
    // Every arrow is set each time, so those left from a pitch with more break go out; a count
    // above the list's size just lights them all.
    for (size_t i = 0; i < sprite_Arrow.size(); ++i) UIUtil::SetActive(sprite_Arrow[i].get(), i < count);
}
