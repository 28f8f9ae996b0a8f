#pragma once

enum class E_PLAYER_POSITION;

namespace Zelt::Mechanism {

// The graphic dressing of a character (shadow, parts, name mark), which the character layer
// implements.
class ActorGraphic {
  public:
    virtual ~ActorGraphic() = default;
    virtual void RepositionFootStep(bool force) = 0;
    virtual void SwitchPartsRole(E_PLAYER_POSITION role) = 0;
    virtual void SwitchBatter2RunnerParts() = 0;
    virtual void ActiveCacherParts_Camera(bool active) = 0;
};

}  // namespace Zelt::Mechanism
