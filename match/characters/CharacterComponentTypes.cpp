/*
 * Ties the character component classes to the type names that templates use for them, so that a
 * template can create them by name.
 */
#include "match/characters/CharacterComponentTypes.h"

#include "engine/templates/ComponentTypes.h"
#include "match/characters/AnimationEventHandler.h"
#include "match/characters/CharacterAnimationUnit.h"
#include "match/characters/CharacterControllerUnits.h"
#include "match/characters/ETCActiveUnits.h"
#include "match/characters/PartsActiveUnits.h"
#include "match/characters/TileUVAnimator.h"

void CharacterComponentTypes::Register() {
    // The text is what a template writes under "type", without the namespace; changing it breaks
    // templates that use it, while the class can be renamed freely.
    engine::ComponentTypes::Register<Unit::CharacterControllerUnits>("CharacterControllerUnits");
    engine::ComponentTypes::Register<Unit::Character::PartsActiveUnits>("PartsActiveUnits");
    engine::ComponentTypes::Register<Unit::Character::ETCActiveUnits>("ETCActiveUnits");
    engine::ComponentTypes::Register<CharacterAnimationUnit>("CharacterAnimationUnit");
    engine::ComponentTypes::Register<AnimationEventHandler>("AnimationEventHandler");
    engine::ComponentTypes::Register<TileUVAnimator>("TileUVAnimator");
}
