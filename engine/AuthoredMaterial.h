#pragma once
#include <memory>

namespace engine {

class FieldVisitor;
class Material;

// A material of its own as the content authors it: "material": "Name", "color": [r, g, b, a] (the
// colour its "_MainCol"). Read, a name or a colour makes a new material; neither leaves none.
class AuthoredMaterial {
  public:
    static void Fields(FieldVisitor& v, std::shared_ptr<Material>& material);
};

}  // namespace engine
