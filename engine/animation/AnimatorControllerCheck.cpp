/*
 * Collects what is wrong with a controller asset as lines of text, and finds the assets worth
 * checking. Check loads the text, lets the parser append its complaints to the list, then adds one
 * for each behaviour of an unregistered type. FindControllers walks a content folder and returns
 * sorted names.
 */
#include "engine/animation/AnimatorControllerCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Json.h"
#include "engine/Resources.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateBehaviourTypes.h"

namespace engine {

std::vector<std::string> AnimatorControllerCheck::Check(std::string_view assetName) {
    std::vector<std::string> problems;
    std::optional<std::string> text = Resources::LoadText(assetName);
    if (!text) {
        problems.push_back(fmt::format("controller \"{}\" not found", assetName));
        return problems;
    }
    std::shared_ptr<const AnimatorController> controller =
        AnimatorController::Parse(std::string(assetName), *text, problems);
    // Without a graph there are no behaviours to look at, so the list goes back as the parser left
    // it.
    if (!controller) return problems;
    for (const AnimatorController::Behaviour& b : controller->behaviours()) {
        if (!StateBehaviourTypes::IsRegistered(b.type)) {
            problems.push_back(
                fmt::format("controller \"{}\" at \"{}\": behaviour type \"{}\" is not registered", assetName,
                            b.where, b.type));
        }
    }
    return problems;
}

std::vector<std::string> AnimatorControllerCheck::FindControllers(const std::string& contentRoot) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code ec;
    // An error while opening or stepping ends the walk, and the names found so far are still
    // returned.
    for (fs::recursive_directory_iterator it(contentRoot, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        std::ifstream in(it->path());
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        nlohmann::json root = Json::Parse(text.str(), error);
        if (!root.is_object() || !root.contains("layers")) continue;
        fs::path relative = fs::relative(it->path(), contentRoot, ec);
        // Only the last extension goes: "units/hero.v2.json" under the root becomes
        // "units/hero.v2", with forward slashes on every platform.
        relative.replace_extension();
        names.push_back(relative.generic_string());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
