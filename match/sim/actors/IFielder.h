#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Vector3.h"

enum class E_PLAYER_POSITION;

namespace Zelt::Mechanism {

class Actor;

// What the simulation asks of a fielder: his actor, his role, the stance and turn steps his
// animation's behaviours call, and the few values they read. The defence implements it; an actor
// of a fielding role owns one, made by the maker the defence registers.
class IFielder {
  public:
    using BallPosCallback = std::function<engine::Vector3()>;
    using Maker = std::unique_ptr<IFielder> (*)();

    virtual ~IFielder() = default;

    // The fielder a new actor of a fielding role gets; none until the defence registers its maker.
    static std::unique_ptr<IFielder> Make() { return maker_ ? maker_() : nullptr; }
    static void SetMaker(Maker maker) { maker_ = maker; }

    // Binds the actor and copies its defence attributes.
    virtual void SetPlayer(Actor* player) = 0;
    virtual Actor* GetActor() const = 0;
    virtual E_PLAYER_POSITION DefenseRole() const = 0;
    virtual bool isInfielder() const = 0;
    // The standing point at height 0.
    virtual engine::Vector3 GetFootStepPos() const = 0;
    // Back to the idle fielder; with bMoundCheckReset also off the mound.
    virtual void Reset(bool bMoundCheckReset) = 0;
    virtual void SetParameterBool(std::string_view name, bool value) = 0;
    virtual int GetParameter(std::string_view name) const = 0;
    virtual void AddActAnimation(float StartTime, std::string Trigger, std::string param1 = {},
                                 int value1 = 0, std::string param2 = {}, int value2 = 0) = 0;
    virtual void ClearRotation(bool bStarted) = 0;
    virtual void ReCalculateRotate() = 0;
    virtual void SetMoundCheckException(bool value) = 0;
    virtual void SetupGoDugoutType(int type, float time) = 0;
    virtual void SetupRoundingStartTime(float time, int roundingType) = 0;
    void SetMoundCheckHeightModify(float value) { MoundCheckYModify = value; }

    // The ball's or the catcher's position, for the fielder to look at.
    BallPosCallback ballOrCatcherPos;
    bool MoundCheckException = false;
    float MoundCheckYModify = 0;
    float Catcher_Block_Probability = 0;

  private:
    static inline Maker maker_ = nullptr;
};

}  // namespace Zelt::Mechanism
