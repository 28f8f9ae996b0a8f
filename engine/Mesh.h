#pragma once
#include <string>

namespace engine {

// Mesh data by name; no geometry is kept on this host.
struct Mesh {
    std::string name;
};

}  // namespace engine
