/*
 * Loads and parses the config text, folding every std::exception on the way into one error.
 */
#include "foundation/AppConfigUtility.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/Resources.h"
#include "foundation/JsonLoader.h"

AppConfigData AppConfigUtility::Load() {
    try {
        std::optional<std::string> text = engine::Resources::LoadText(appConfigJsonPath);
        // Thrown only to reach the handler below; its text never leaves this function.
        if (!text) throw std::runtime_error("missing");
        return JsonLoader::Load<AppConfigData>(*text);
    } catch (const std::exception&) {
        throw std::runtime_error(
            fmt::format("[Error] Not Found ./Assets/ResourceLink/Resources/{0}.json", appConfigJsonPath));
    }
}
