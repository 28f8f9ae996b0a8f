#pragma once

namespace engine {

// Four floats, as shader vector properties take them.
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    bool operator==(const Vector4&) const = default;
};

}  // namespace engine
