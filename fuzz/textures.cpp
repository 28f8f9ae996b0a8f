// Images from a content pack: the input read as a PNG file, as a texture description and as a
// sprite atlas.
#include <fstream>

#include "engine/SpriteAtlas.h"
#include "engine/Texture.h"
#include "fuzz/Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (fuzz::Setup(), true);
    (void)ready;
    std::string_view bytes = fuzz::Bytes(data, size);
    // The temporary stream closes at the end of this statement, so the input is fully written
    // before Load runs.
    std::ofstream(fuzz::Scratch() / "content" / "Image.png", std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (auto texture = engine::Texture::Load("Image")) {
        // A texture may load without pixels; one that has them must hold four elements per pixel,
        // so 3 by 2 needs 24. Widening each factor first keeps large sizes from overflowing int.
        if (texture->hasPixels() && texture->pixels().size() != size_t{4} *
                                                                    static_cast<size_t>(texture->width()) *
                                                                    static_cast<size_t>(texture->height()))
            __builtin_trap();
    }
    engine::Resources::AddText("Described", std::string(bytes));
    engine::Texture::Load("Described");
    engine::SpriteAtlas::Parse("Atlas", bytes);
    // The names repeat on every run, so nothing cached under them may outlive this input.
    engine::Texture::ClearCache();
    engine::SpriteAtlas::ClearCache();
    engine::Resources::ClearOverrides();
    return 0;
}
