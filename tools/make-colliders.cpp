// Reads the collider scenes named on the command line (asset names) and writes each one's
// pre-parsed form, headed by the stamp of the text it was read from, where the game's start-up
// looks for it. A scene's problems are kept in its form and logged where it is built.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ContentStamp.h"
#include "engine/Files.h"
#include "engine/Resources.h"
#include "engine/physics/ColliderScene.h"

int main(int argc, char** argv) {
    using engine::ColliderScene;
    if (argc < 2) {
        std::fprintf(stderr, "usage: make-colliders SCENE... (asset names)\n");
        return 2;
    }
    for (const std::string_view name : std::vector<std::string_view>(argv + 1, argv + argc)) {
        const std::optional<std::filesystem::path> file = engine::Resources::FindFile(name);
        const std::optional<engine::ContentStamp> source =
            file ? engine::ContentStamp::Of(*file) : std::nullopt;
        const std::optional<std::string> text = file ? engine::Files::ReadAll(*file) : std::nullopt;
        if (!source || !text) {
            std::fprintf(stderr, "make-colliders: collider scene \"%.*s\" not found\n",
                         static_cast<int>(name.size()), name.data());
            return 1;
        }
        if (!engine::Files::WriteAtomic(ColliderScene::PreparsedPathOf(name),
                                        source->Bytes() + ColliderScene::Preparse(*text)))
            return 1;
    }
    return 0;
}
