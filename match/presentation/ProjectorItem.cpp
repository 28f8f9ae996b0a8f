/*
 * Switches a ground marker between two side materials. Awake finds the projector among the
 * children, inactive ones included; SetColor changes nothing until that and SetMaterial have run.
 */
#include "match/presentation/ProjectorItem.h"

#include "engine/GameObject.h"

void ProjectorItem::Awake() { projector = gameObject()->GetComponentInChildren<engine::Projector>(true); }

void ProjectorItem::SetMaterial(std::shared_ptr<engine::Material> my,
                                std::shared_ptr<engine::Material> other) {
    materials = {std::move(my), std::move(other)};
}

void ProjectorItem::SetColor(bool isMyTeam) {
    if (!projector || (!materials[0] && !materials[1])) return;
    projector->material = materials[isMyTeam ? 0 : 1];
}
