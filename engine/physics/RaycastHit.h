#pragma once
#include "engine/Vector3.h"

namespace engine {

class Collider;
class GameObject;

// The closest hit of a cast. `point` is on the surface met; for a sphere cast it is the contact
// point, and `distance` is how far the sphere's centre travelled. `normal` is the front face's normal (a
// sphere cast's points from the contact to the sphere's centre).
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    int triangleIndex = -1;
    Collider* collider = nullptr;

    GameObject* gameObject() const;
};

}  // namespace engine
