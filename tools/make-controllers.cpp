// Reads the animator controllers named on the command line (asset names) and writes each one's
// pre-parsed form where the game's start-up looks for it. A controller whose text has problems
// gets an empty form: the game then parses its text and logs them.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ContentStamp.h"
#include "engine/Files.h"
#include "engine/Resources.h"
#include "engine/animation/PreparsedController.h"

int main(int argc, char** argv) {
    using engine::PreparsedController;
    if (argc < 2) {
        std::fprintf(stderr, "usage: make-controllers CONTROLLER... (asset names)\n");
        return 2;
    }
    for (const std::string_view name : std::vector<std::string_view>(argv + 1, argv + argc)) {
        const std::optional<std::filesystem::path> file = engine::Resources::FindFile(name);
        const std::optional<engine::ContentStamp> source =
            file ? engine::ContentStamp::Of(*file) : std::nullopt;
        const std::optional<std::string> text = file ? engine::Files::ReadAll(*file) : std::nullopt;
        if (!source || !text) {
            std::fprintf(stderr, "make-controllers: controller \"%.*s\" not found\n",
                         static_cast<int>(name.size()), name.data());
            return 1;
        }
        const std::string form = PreparsedController::Write(*text);
        if (form.empty())
            std::fprintf(stderr, "make-controllers: \"%.*s\" has problems; it is parsed at start-up\n",
                         static_cast<int>(name.size()), name.data());
        if (!engine::Files::WriteAtomic(PreparsedController::PathOf(name), source->Bytes() + form)) return 1;
    }
    return 0;
}
