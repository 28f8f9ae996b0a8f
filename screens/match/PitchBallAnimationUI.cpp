/*
 * Swaps in the ball object named by a pitch definition and turns the node it hangs from. Applying
 * by id looks the definition up and passes the result on even when it is null, which removes the
 * old ball and leaves the node in the right-handed view. Creation and rotation must pick the same
 * node, root if set and otherwise this component's own transform, or the ball would not turn.
 */
#include "screens/match/PitchBallAnimationUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "tables/PlayerDefinePitchTBL.h"
#include "ui/UIManager.h"
#include "ui/UIResc.h"

void PitchBallAnimationUI::Fields(engine::FieldVisitor& v) {
    v.Ref("root", root);
    v.Field("isPitcher", isPitcher);
}

void PitchBallAnimationUI::Apply(int pitchTID) { Apply(PlayerDefinePitchTBL::GetData(pitchTID)); }

void PitchBallAnimationUI::Apply(const PlayerDefinePitch* pitch) {
    Create(pitch);
    SetRotation(pitch);
}

void PitchBallAnimationUI::Create(const PlayerDefinePitch* pitch) {
    // The old ball goes before the early returns below, so a pitch without an animation shows no
    // ball rather than the last one.
    if (engine::GameObject* old = goPitchBall.get()) engine::GameObject::Destroy(old);
    goPitchBall = nullptr;
    engine::Transform* parent = root ? root.get() : transform();
    if (!pitch || pitch->pitchAniName.empty()) return;
    UIResc resc("GamePlay/Ball", pitch->pitchAniName);
    if (!resc.GetObject()) return;
    engine::GameObject* ball = UIManager::MakeOBJ(resc);
    if (!ball) return;
    ball->transform()->SetParent(parent, false);
    ball->transform()->SetLocalPosition({0, 0, 0});
    ball->transform()->SetLocalScale({1, 1, 1});
    ball->transform()->SetLocalEulerAngles({0, 0, 0});
    goPitchBall = ball;
}

void PitchBallAnimationUI::SetRotation(const PlayerDefinePitch* pitch) {
    engine::Transform* turned = root ? root.get() : transform();
    const float x = isPitcher ? 180.0f : 0.0f;
    const bool left = pitch && pitch->handType() == HandType::Left;
    // A left-handed pitch gives (0, 180, 0) on the batter's side and (180, 360, 0) on the
    // pitcher's.
    turned->SetLocalEulerAngles({x, left ? x + 180.0f : x, 0.0f});
}
