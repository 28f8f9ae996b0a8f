#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "tables/PartsTypes.h"

enum class E_PLAYER_POSITION;

namespace engine {
class GameObject;
}

namespace Match {
class Player;
}
namespace Unit {
class CharacterControllerUnits;
namespace Character {
class ETCActiveUnits;
class PartsActiveUnits;
struct PartsActiveUnit;
}  // namespace Character
}  // namespace Unit
class PlayerBiped;
struct PlayerCostumePartsItemData;
struct PlayerCostumePartsItemList;

// Switches a character's equipment slots by role and binds its costume items to its skeleton,
// through the units its model carries. Without those units every operation does nothing.
class PlayerParts {
  public:
    static constexpr std::string_view tag = "[P.Parts]";

    void Init(engine::GameObject* go) { model(go); }
    // Dresses the player's model for its role, then binds the costume items of its card's
    // costume and level (once per model: dressed again, the model keeps the items it has).
    void Initialize(Match::Player* player, engine::GameObject* go, PlayerBiped* biped);
    void Initialize(int playerTID, int cardTID, int teamPartsTID, bool isHomeTeam, bool leftHand,
                    E_PLAYER_POSITION playerRole, engine::GameObject* go);
    void Initialize_Viewer(int playerTID, int cardTID, int teamPartsTID, bool isHomeTeam, bool leftHand,
                           E_PLAYER_POSITION playerRole, engine::GameObject* go);

    void SwitchPartsRole(E_PLAYER_POSITION role);
    void SwitchBatter2Runner() { SetActiveParts(PartsTypes::Bat, false); }
    void ActiveParts(PartsTypes type, bool bActive) { SetActiveParts(type, bActive); }
    void SetActiveParts(PartsTypes type, bool active);
    std::optional<std::vector<Unit::Character::PartsActiveUnit*>> FindParts(PartsTypes type);

    bool IsValidByPartsActive() { return unit_PartsActive() != nullptr; }
    bool IsValidByETCActive() { return unit_ETCActive() != nullptr; }
    bool IsValidByShadowPlanActive() { return unit_ETCActive() != nullptr; }

    // Builds every item of the list, in order; an item that cannot be built is skipped.
    void BuildPartsItem(engine::GameObject* target, const PlayerCostumePartsItemList& list);
    // The item's cached template's mesh bound to the slot of its part type; false when the
    // template is not cached or the model has no slot of that type. The template stays as it is.
    bool BuildPartsItem(engine::GameObject* target, const PlayerCostumePartsItemData& item);
    // The clone's (or template's) skinned mesh rebound to the target's bones by name, as a new
    // object under root; a bone the target lacks is logged and left empty. Null (logged) without a
    // skinned mesh.
    static engine::GameObject* AttachPlayerBone(engine::GameObject* target, engine::GameObject* root,
                                                const engine::GameObject* clone);

    engine::GameObject* model() const { return model_.get(); }
    void model(engine::GameObject* go);
    Unit::CharacterControllerUnits* unit_Controller();
    Unit::Character::PartsActiveUnits* unit_PartsActive();
    Unit::Character::ETCActiveUnits* unit_ETCActive();

  private:
    engine::Handle<engine::GameObject> model_;
    engine::Handle<Unit::CharacterControllerUnits> _unit_Controller;
    bool controllerLooked = false;
    engine::Handle<engine::GameObject> itemsModel_;  // the model its costume items are bound to
};
