#pragma once
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/Screen.h"
#include "match/ball/BallPhysics.h"
#include "match/ball/Spline.h"

template <typename E>
struct EnumNames;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

struct BallData;

// The ball's current kind of motion.
enum class BallType {
    PitchBall = 0,           // following the pitch spline
    ThrowBall = 1,           // a fielder's throw on a path
    HitBall = 2,             // a batted ball on a path
    CatchBall = 3,           // held in a hand or glove, no path
    DirectionThrowBall = 4,  // the catcher's return to the pitcher, on a path
    None = 5,                // no ball in play, ball hidden
};

template <>
struct EnumNames<BallType> {
    using T = BallType;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::PitchBall, "PitchBall"},
        {T::ThrowBall, "ThrowBall"},
        {T::HitBall, "HitBall"},
        {T::CatchBall, "CatchBall"},
        {T::DirectionThrowBall, "DirectionThrowBall"},
        {T::None, "None"}};
};

// The one baseball of a match: its scene object ("BaseBall") with the parts hanging on it (trail
// "Eff_Trail_1", shadow projector "SHProjector", landing indicator "BallPos", the spin nodes
// "Ball_Axis_Z" and "Ball_Axis_Y"), its kind of motion, the pitch path and the launched-ball path
// (the BallPhysics component of the ball). It follows a pitch from the hand to the target,
// launches batted, thrown and returned balls, puts the ball in a hand or glove and resets it
// between pitches. Without a "BaseBall" in the scene at Initialize the manager has no ball and
// every operation does nothing.
class BallManager {
  public:
    class BallRotation;

    BallManager();
    ~BallManager();
    BallManager(BallManager&&) noexcept;
    BallManager& operator=(BallManager&&) noexcept;

    // Finds the ball and its parts, builds the spin and the spline, hides the ball, and takes the
    // pitch distance from the common constants. Leaves the manager fresh when run again.
    void Initialize();

    // Switches the kind of motion and the visual parts; the ball goes under parent (at its
    // origin), or back under the ball's parent from the start when parent is null.
    void SetBallType(BallType type, engine::GameObject* parent = nullptr);
    // Under go at its origin; with none, back under the start parent keeping the world position.
    // Either way local scale 1 and local rotation identity.
    void SetParent(engine::GameObject* go);
    void SetReportCallBack(BallReportCallBack callback);

    // Starts a pitch: type PitchBall, spin from the pitch, and the path from the pitch's control
    // points blended by ratio (0 least movement, 1 most), turned to aim from the hand (begin) at
    // the target (end, on the plate plane). The ball is placed a little along the path.
    Spline* BuildSplinePoint(const BallData& data, float ratio, engine::Vector3 begin, engine::Vector3 end);
    // Before the release: only the spin and the target.
    Spline* BuildSplinePoint_Sample(const BallData& data, float ratio, engine::Vector3 begin,
                                    engine::Vector3 end);
    // The authoring tool's form: built for a throw distance of 0, marked with the flag.
    Spline* BuildSplinePoint_Tool(const BallData& data, float ratio, engine::Vector3 begin,
                                  engine::Vector3 end, bool flag);
    // One step of a pitch while it is running: ratio = time / reach time, ball on the path there.
    // A reach time of 0 or less puts the ball at the path's end.
    void UpdateBallLocation(float time, float reachTime);

    // Type HitBall, ball at the hit position.
    void OnHit(engine::Vector3 hitPos);
    // Computes the batted-ball path (elevation LHValue, heading LRValue, batting speed hitForce,
    // slice); the type is unchanged. hitBallPos becomes the path point 0.1 s after contact.
    void MakeHitBall(engine::Vector3 pos, float LHValue, float LRValue, float hitForce, bool bSlice,
                     float fSliceAngle, float fSlicePoint);
    // A fielder's throw from pos along direction (horizontal), at the elevation and speed.
    void MakeThrowBall(engine::Vector3 pos, engine::Vector3 direction, float verticalAngle, float speed,
                       bool airResistance);
    // The catcher's return: type DirectionThrowBall, without the batted-ball air resistance.
    void MakeDirectionalThrowBall(engine::Vector3 pos, engine::Vector3 direction, float verticalAngle,
                                  float speed);
    // The ball held at the holder's origin (type CatchBall, path cleared); fielder may be null.
    void CatchTheBall(engine::GameObject* holder, engine::Transform* fielder);
    // The hit-impact freeze: the ball on the line from the zone centre through hitBallPos, scaled
    // by delta + 1, never below the ground.
    void HitBallDirectionMove(float delta);

    engine::Vector3 GetBallPos() const;
    // The pitch distance; the pitch paths' z is scaled by distance / GameGlobal.ThrowDistance.
    void SetThrowDistance(float distance);
    // Path time after which a throw is removed; 0 or less for never.
    void SetDestroyTime(float seconds) { DestroyTime = seconds; }

    // Per frame: the landing indicator of a batted ball, the removal of an expired throw, the spin.
    // Where no frame is drawn the indicator is not placed and the ball does not spin; the
    // indicator still goes out when the ball comes down. Inline: most frames the ball is held,
    // pitched or hidden, and nothing is drawn; such a frame has nothing to do.
    void Update() {
        if (ballType_ == BallType::HitBall || ballType_ == BallType::ThrowBall ||
            engine::Screen::framesDrawn())
            UpdateFrame();
    }
    // Per physics step: follows the path this manager launched. Most steps have no ball in flight: such a
    // step only advances the ball's clock, so it is counted here and handed to the ball when it is
    // next reached through ballPhysics(), which adds them when its clock is read.
    void FixedUpdate(float step) {
        if (!CountRestingStep(step)) Step(step);
    }
    // The step's whole work when the ball rests (true): counting it.
    bool CountRestingStep(float step) {
        if (!Rests(step)) return false;
        ++restSteps_;
        return true;
    }
    // A step of this length would find the ball resting (CountRestingStep).
    bool Rests(float step) const { return !inFlight_ && step == restStep_; }
    // Steps the ball rests through (Rests), counted at once.
    void CountRestingSteps(int steps) { restSteps_ += steps; }
    // Of the next `steps` steps of `step` seconds, how many in a row raise no report of the ball
    // and change nothing of it but its clocks and owed place (BallPhysics::QuietSteps): all of
    // them while it rests or no longer flies.
    int QuietSteps(int steps, float step) const;
    // Takes that many (at most QuietSteps) at once, as FixedUpdate would one by one.
    void TakeQuietSteps(int steps, float step);
    void DestroyBall() { SetBallType(BallType::None); }
    // Hidden, at the world origin, path cleared.
    void Reset();
    void ResetPhysics();

    // The ball's object and its parts, where the last step left the ball: headless, a step owes
    // the object its place (BallPhysics::OwePlaces), which reaching it through these settles.
    engine::GameObject* ballObject() const { return Settled(ballObject_); }
    engine::GameObject* ballShadow() const { return Settled(ballShadow_); }
    BallRotation* ballRotation() const { return ballRotation_.get(); }
    BallPhysics* ballPhysics() const {
        BallPhysics* physics = ballPhysics_.get();
        if (restSteps_ != 0) HandRestingSteps(physics);
        return physics;
    }
    BallType ballType() const { return ballType_; }
    engine::GameObject* ballIndicator() const { return Settled(ballIndicator_); }
    engine::GameObject* ballTrail() const { return Settled(ballTrail_); }
    // For whoever kept the ball's object and reads where it is.
    void SettleBall() const {
        if (!std::exchange(placeOwed_, false)) return;
        if (const BallPhysics* physics = ballPhysics_.get()) physics->SettlePlace();
    }
    const Spline& splineBall() const { return splineBall_; }
    engine::Vector2 splineZeroPos() const { return splineZeroPos_; }
    float zeroRatio() const { return zeroRatio_; }
    float pitchRatio() const { return pitchRatio_; }
    // The pitch has run its path or gone a metre past the plate: it can no longer be swung at.
    bool IsPitchOver() const { return pitchRatio_ >= 1.0f || GetBallPos().z < -1.0f; }
    float pitchTiming() const { return pitchTiming_; }
    // The running pitch's flight time from the release to the plate, as its steps give it; 0 before
    // the first step of a pitch.
    float pitchReachTime() const { return pitchReachTime_; }
    float throwDistance() const { return throwDistance_; }
    engine::Transform* catchPlayerTransfrom() const { return catchPlayerTransfrom_.get(); }
    engine::Vector3 hitBallPos() const { return hitBallPos_; }

    // Path time after which a throw ball is removed; -1 after every throw.
    float DestroyTime = 0.0f;

  private:
    Spline* Build(const BallData& data, float ratio, engine::Vector3 begin, engine::Vector3 end,
                  float distance);
    void Aim(engine::Vector3 ballPos, engine::Vector3 end, engine::Vector3 start);
    void ShowParts(bool trail, bool shadow, bool indicator, bool spin);
    void Throw(BallType type, engine::Vector3 pos, engine::Vector3 direction, float verticalAngle,
               float speed, bool airResistance);
    void ClearTrail();
    void UpdateFrame();
    void UpdateBallIndicator();
    void Step(float step);
    engine::GameObject* Settled(const engine::Handle<engine::GameObject>& object) const {
        SettleBall();
        return object.get();
    }
    // Counted only while the ball rested, and the launchers reach the ball before they launch.
    void HandRestingSteps(BallPhysics* physics) const {
        if (physics) physics->CountRestingSteps(restSteps_, restStep_);
        restSteps_ = 0;
    }

    engine::Handle<engine::GameObject> ballObject_;
    engine::Handle<engine::GameObject> ballShadow_;
    std::unique_ptr<BallRotation> ballRotation_;
    engine::Handle<BallPhysics> ballPhysics_;
    // Launched by this manager and not yet seen at rest by a step.
    bool inFlight_ = false;
    // The last step owed the ball's object its place (only this manager's steps do): most reaches
    // of the object then look no further.
    mutable bool placeOwed_ = false;
    float restStep_ = 0.0f;
    mutable int restSteps_ = 0;
    BallType ballType_ = BallType::None;
    engine::Handle<engine::GameObject> ballIndicator_;
    engine::Handle<engine::GameObject> ballTrail_;
    Spline splineBall_;
    engine::Vector2 splineZeroPos_;
    float zeroRatio_ = 0.0f;
    float pitchRatio_ = 0.0f;
    float pitchTiming_ = 0.0f;
    float pitchReachTime_ = 0.0f;
    float throwDistance_ = 0.0f;
    engine::Handle<engine::GameObject> ballParent_;
    engine::Handle<engine::Transform> catchPlayerTransfrom_;
    engine::Vector3 hitBallPos_;
    std::vector<engine::Vector3> points_;  // the blended control points, reused by every pitch
};
