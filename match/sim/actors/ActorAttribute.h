#pragma once
#include <array>

#include "match/sim/actors/ActorAttributeType.h"

enum class AddDefenderData;
enum class DefaultDefenderData;

namespace Zelt::Mechanism {

// The 44 simulation attributes of an actor (speeds, reach distances, catch and throw chances, lead
// and steal timings), each derived from one stat ratio in [0, 1] and the constant tables. The match
// layer fills them; the fielder and the runner read them.
class ActorAttribute {
  public:
    // Stores the attribute's formula at ratio; setting Base_Throw_Speed_KPH also sets Base_Throw_Speed.
    void SetAttrib(ActorAttributeType type, float ratio);
    // Stores value unchanged.
    void SetPositionStat(ActorAttributeType type, float value);
    float GetAttrib(ActorAttributeType type) const { return attributeValue[static_cast<int>(type)]; }
    // The formula of the attribute at ratio; 0 for a type without one.
    float CalcAttributeStat(ActorAttributeType type, float ratio) const;
    // The fielder formula: default plus the addition between its Min and Max rows at ratio, with the
    // position penalty of the kind of row (speed S or throw balance B).
    float CalcDefenderStat(float ratio, DefaultDefenderData defaultData, AddDefenderData minAddData,
                           AddDefenderData maxAddData) const;

    bool IsDefenseRefresh() const { return isDefenseRefresh; }
    void SetIsDefenseRefresh(bool value) { isDefenseRefresh = value; }

    std::array<float, static_cast<int>(ActorAttributeType::Max)> attributeValue{};

  private:
    bool isDefenseRefresh = false;
};

}  // namespace Zelt::Mechanism
