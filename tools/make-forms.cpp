// Reads the content named on the command line (asset names) of one kind, the animator controllers,
// the stadiums' collider scenes or the tables, and writes each one's pre-parsed form, headed by the stamp of
// the text it was read from, where the game's start-up looks for it. A controller whose text has
// problems gets an empty form (the game then parses its text and logs them); a scene's problems
// are kept in its form and logged where it is built; a table's rows are parsed at start-up from
// the form, where a bad row is logged as from the text.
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
#include "engine/physics/ColliderScene.h"
#include "tables/PreparsedTable.h"

namespace {

struct Kind {
    std::string_view name;   // on the command line: "controllers"
    std::string_view thing;  // in messages: "controller"
    std::filesystem::path (*pathOf)(std::string_view asset);
    std::string (*form)(std::string_view text, std::string_view asset);
};

std::string ControllerForm(std::string_view text, std::string_view asset) {
    std::string form = engine::PreparsedController::Write(text);
    if (form.empty())
        std::fprintf(stderr, "make-forms: \"%.*s\" has problems; it is parsed at start-up\n",
                     static_cast<int>(asset.size()), asset.data());
    return form;
}

std::string ColliderForm(std::string_view text, std::string_view) {
    return engine::ColliderScene::Preparse(text);
}

std::string TableForm(std::string_view text, std::string_view) { return PreparsedTable::Write(text); }
std::filesystem::path TablePathOf(std::string_view asset) { return PreparsedTable::PathOf(asset); }

const Kind kKinds[] = {
    {"controllers", "controller", &engine::PreparsedController::PathOf, ControllerForm},
    {"colliders", "collider scene", &engine::ColliderScene::PreparsedPathOf, ColliderForm},
    {"tables", "table", &TablePathOf, TableForm},
};

}  // namespace

int main(int argc, char** argv) {
    const Kind* kind = nullptr;
    for (const Kind& k : kKinds)
        if (argc >= 2 && argv[1] == k.name) kind = &k;
    if (!kind || argc < 3) {
        std::fprintf(stderr, "usage: make-forms controllers|colliders|tables ASSET... (asset names)\n");
        return 2;
    }
    for (const std::string_view name : std::vector<std::string_view>(argv + 2, argv + argc)) {
        const std::optional<std::filesystem::path> file = engine::Resources::FindFile(name);
        const std::optional<engine::ContentStamp> source =
            file ? engine::ContentStamp::Of(*file) : std::nullopt;
        const std::optional<std::string> text = file ? engine::Files::ReadAll(*file) : std::nullopt;
        if (!source || !text) {
            std::fprintf(stderr, "make-forms: %.*s \"%.*s\" not found\n",
                         static_cast<int>(kind->thing.size()), kind->thing.data(),
                         static_cast<int>(name.size()), name.data());
            return 1;
        }
        if (!engine::Files::WriteAtomic(kind->pathOf(name), source->Bytes() + kind->form(*text, name)))
            return 1;
    }
    return 0;
}
