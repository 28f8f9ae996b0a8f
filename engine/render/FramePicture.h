#pragma once
#include <filesystem>

namespace engine::render {

// The frame as the screen shows it, written to a PNG file.
class FramePicture {
  public:
    // Drawn offscreen at the screen's size; false (logged) when it cannot be drawn or written.
    static bool Write(const std::filesystem::path& file);
};

}  // namespace engine::render
