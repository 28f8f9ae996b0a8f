#pragma once
#include <limits>
#include <memory>
#include <optional>

#include "engine/Vector3.h"
#include "match/sim/core/BallAttachType.h"
#include "match/sim/core/DEFENSE_EVENT_TYPE.h"
#include "match/sim/core/DEFENSE_HIT_CATCH_TYPE.h"

enum class E_PLAYER_POSITION;
class BallPhysics;

namespace Zelt::Mechanism {

class IFielder;

// What the simulation asks of the defence: its events, its clock and ball, the catches it has
// planned and the times it expects. The defence coordinator implements it and registers its maker.
class IDefence {
  public:
    using Maker = std::unique_ptr<IDefence> (*)();

    // A catch the defence has set up: who makes it, where and when (defence clock).
    struct PlannedCatch {
        const IFielder* fielder = nullptr;
        engine::Vector3 position{};
        float time = std::numeric_limits<float>::max();
        float moveEndTime = std::numeric_limits<float>::max();
        DEFENSE_HIT_CATCH_TYPE type = DEFENSE_HIT_CATCH_TYPE::None;
    };

    virtual ~IDefence() = default;

    // The defence of a new simulation; none until the defence registers its maker.
    static std::unique_ptr<IDefence> Make() { return maker_ ? maker_() : nullptr; }
    static void SetMaker(Maker maker) { maker_ = maker; }

    // Runs the defence's part of a defence event; pitchIndicatorPos is the argument of
    // PitcherThrowMotionStart.
    virtual void OnDefenseEvent(DEFENSE_EVENT_TYPE eventType, int param,
                                engine::Vector3 pitchIndicatorPos) = 0;
    virtual void AttachBall(E_PLAYER_POSITION playerPosition, BallAttachType type) = 0;
    // The defence play clock, s.
    virtual float CurTime() const = 0;
    // The launched ball's path; null without one.
    virtual BallPhysics* Ball() const = 0;
    virtual engine::Vector3 GetBallPos_For_Camera() const = 0;
    // This client decides the defence itself.
    virtual bool IsMyClientControl() const = 0;
    // Whether the defence lets the play end.
    virtual bool IsEnableTurnEnd() const = 0;
    // Seconds from now until the defence can make the play at that base.
    virtual float GetExpectTimeFromNow(int Base, bool bRunnerForce) const = 0;
    // The batted ball's catch and the loose ball's pick-up, once set up.
    virtual std::optional<PlannedCatch> HitCatch() const = 0;
    virtual std::optional<PlannedCatch> LooseBallCatch() const = 0;

  private:
    static inline Maker maker_ = nullptr;
};

}  // namespace Zelt::Mechanism
