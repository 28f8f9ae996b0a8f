/*
 * Binds five libpng functions at run time, on the first call of Png(), and hands every later
 * caller the same table.
 */
#include "engine/LibPng.h"

#include "engine/SharedLibrary.h"

namespace engine {

const LibPng& Png() {
    // Built once, even when threads race to the first call, and never deleted, so the pointers
    // stay usable during program exit.
    static const LibPng* const png = new LibPng([] {
        LibPng p;
        SharedLibrary library("libpng16.so.16");
        library.Bind(p.png_image_begin_read_from_file, "png_image_begin_read_from_file");
        library.Bind(p.png_image_begin_read_from_memory, "png_image_begin_read_from_memory");
        library.Bind(p.png_image_finish_read, "png_image_finish_read");
        library.Bind(p.png_image_free, "png_image_free");
        library.Bind(p.png_image_write_to_file, "png_image_write_to_file");
        p.error = library.error();
        return p;
    }());
    return *png;
}

}  // namespace engine
