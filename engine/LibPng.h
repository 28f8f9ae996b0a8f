#pragma once
#include <png.h>

#include <string>

namespace engine {

// libpng, opened when a picture is first read or written rather than at start-up: a headless
// match does neither. The members are the functions of the same names.
struct LibPng {
    decltype(&::png_image_begin_read_from_file) png_image_begin_read_from_file = nullptr;
    decltype(&::png_image_begin_read_from_memory) png_image_begin_read_from_memory = nullptr;
    decltype(&::png_image_finish_read) png_image_finish_read = nullptr;
    decltype(&::png_image_free) png_image_free = nullptr;
    decltype(&::png_image_write_to_file) png_image_write_to_file = nullptr;
    std::string error;  // why it cannot be used; empty when it can
};

const LibPng& Png();

}  // namespace engine
