/*
 * Ties an object's entry in the current world to its lifetime.
 */
#include "engine/Object.h"

#include "engine/World.h"

namespace engine {

Object::Object() : id_(World::Current().Register(this)) {}

Object::~Object() { World::Current().Unregister(id_); }

}  // namespace engine
