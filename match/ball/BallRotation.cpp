/*
 * Spins the ball model through two scene nodes. Init finds the nodes and must run before the
 * others have anything to turn; SetBallRotation stores a pitch and tilts the Z node; OnUpdate then
 * turns the Y node by a step scaled with that pitch's rate. Nodes that were not found are skipped.
 */
#include "match/ball/BallRotation.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "match/ball/BallDataTBL.h"
#include "tables/PlayerDefinePitchTBL.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;

void BallManager::BallRotation::Init(GameObject* ball) {
    root = ball;
    goBall_Axis_Y = GameObject::Find("Ball_Axis_Y");
    goBall_Axis_Z = GameObject::Find("Ball_Axis_Z");
    for (Transform* axis : {transAxis_Y(), transAxis_Z()})
        if (axis) axis->SetLocalRotation(Quaternion::identity());
    ballAnimation = goBall_Axis_Z ? goBall_Axis_Z->GetComponentInChildren<engine::Animation>(true) : nullptr;
    if (ballAnimation) ballAnimation->Stop();
}

void BallManager::BallRotation::SetBallRotation(const BallData& data) {
    if (const PlayerDefinePitch* pitch = PlayerDefinePitchTBL::GetData(data.TID)) SetBallRotation(*pitch);
}

void BallManager::BallRotation::SetBallRotation(const PlayerDefinePitch& pitch) {
    // Stored before the node is looked at, so the spin rate follows the new pitch even when there
    // is no Z node to tilt.
    pitchData = pitch;
    // The tilt is set, not added, so repeated pitches do not pile up. A ballRotateZ of 90 gives 0
    // degrees with revise.
    if (Transform* axis = transAxis_Z())
        axis->SetLocalRotation(Quaternion::Euler(0, 0, pitch.ballRotateZ + revise));
}

void BallManager::BallRotation::OnUpdate() {
    // Only a drawn frame shows the spin; nothing else reads the model's turn.
    if (!engine::Screen::framesDrawn() || !isPlaying()) return;
    Transform* spin = transAxis_Y();
    Transform* tilt = transAxis_Z();
    if (!spin) return;
    // The tilt is a pure turn about z, so its y is 0 and the turn is -60 x rate degrees a frame.
    float y = tilt ? tilt->localRotation().y : 0.0f;
    // No elapsed time enters the step: at rate 1, six drawn frames make one full turn at any frame
    // rate.
    spin->Rotate({0, (y - rotateSpped) * rotateRate(), 0});
}

Transform* BallManager::BallRotation::transAxis_Y() const {
    return goBall_Axis_Y ? goBall_Axis_Y->transform() : nullptr;
}

Transform* BallManager::BallRotation::transAxis_Z() const {
    return goBall_Axis_Z ? goBall_Axis_Z->transform() : nullptr;
}

// Hiding the ball only pauses the spin; isPlay stays set, so it goes on once the ball is active
// again.
bool BallManager::BallRotation::isPlaying() const { return root && root->activeInHierarchy() && isPlay; }

float BallManager::BallRotation::rotateRate() const { return pitchData ? pitchData->ballRotateSpeed : 1.0f; }
