#pragma once
#include <array>
#include <memory>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/Projector.h"

// A ground marker under a player: a projector with two materials, the local user's side's
// (index 0) and the other side's (1).
class ProjectorItem : public engine::Component {
  public:
    void Awake() override;

    void SetMaterial(std::shared_ptr<engine::Material> my, std::shared_ptr<engine::Material> other);
    // Projects the user's colour for true, the other side's for false, once a material is set.
    void SetColor(bool isMyTeam);

    engine::Handle<engine::Projector> projector;
    std::array<std::shared_ptr<engine::Material>, 2> materials;
};
