#pragma once
#include <optional>

#include "engine/Object.h"
#include "engine/animation/Animation.h"
#include "match/ball/BallManager.h"
#include "tables/PlayerDefinePitch.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The spin of the ball model: the Z-axis node tilts the spin axis per pitch, the Y-axis node
// below it turns every drawn frame while the ball is shown and spinning. The spin is per frame.
class BallManager::BallRotation {
  public:
    static constexpr float revise = -90.0f;
    static constexpr float rotateSpped = 60.0f;

    // root is the ball; the axis nodes are found by name in the scene and straightened, and the
    // animation under the Z-axis node is stopped.
    void Init(engine::GameObject* root);
    // The spin of the pitch with the path's id; kept as it was when no pitch has that id.
    void SetBallRotation(const BallData& data);
    void SetBallRotation(const PlayerDefinePitch& pitch);
    void Play() { isPlay = true; }
    void Stop() { isPlay = false; }
    void OnUpdate();

    engine::Transform* transAxis_Y() const;
    engine::Transform* transAxis_Z() const;
    // The ball exists, is active in the scene, and spins.
    bool isPlaying() const;
    // The pitch's spin speed; 1 without a pitch.
    float rotateRate() const;

    engine::Handle<engine::GameObject> root;
    engine::Handle<engine::GameObject> goBall_Axis_Y;
    engine::Handle<engine::GameObject> goBall_Axis_Z;
    bool isPlay = false;
    engine::Handle<engine::Animation> ballAnimation;
    // A copy, so that a table reload leaves it valid.
    std::optional<PlayerDefinePitch> pitchData;
};
