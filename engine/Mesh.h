#pragma once
#include <string>

namespace engine {

// Mesh data by name. Its geometry is the text asset of that name, read only where frames are
// drawn: a headless run keeps the name and nothing else.
struct Mesh {
    std::string name;
};

}  // namespace engine
