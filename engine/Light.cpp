/*
 * Names the light's three values to a visitor, which receives each member itself.
 */
#include "engine/Light.h"

#include "engine/FieldVisitor.h"

namespace engine {

void Light::Fields(FieldVisitor& v) {
    v.Field("intensity", intensity);
    v.Field("shadowStrength", shadowStrength);
    v.Field("color", color);
}

}  // namespace engine
