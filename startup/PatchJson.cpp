/*
 * Reads, checks, edits and writes the bundle manifest. LoadFile passes the file's text through
 * Parse, which converts each entry and then checks its name, so a manifest is accepted whole or
 * not at all. Lookups and edits go by bundle name and act on the first match; Save writes the text
 * that ToText makes.
 */
#include "startup/PatchJson.h"

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "startup/ABConfig.h"

// The length is counted in bytes, not characters. The colon is refused separately because Windows
// reads it as a drive or stream mark.
bool PatchJson::IsBundleName(std::string_view name) {
    return engine::Resources::IsBareName(name) && name.size() <= kMaxBundleName &&
           name != ABConfig::jsonName && name.find(':') == std::string_view::npos;
}

std::optional<PatchJson> PatchJson::Parse(std::string_view text, std::string& error) {
    PatchJson manifest;
    try {
        nlohmann::json root = nlohmann::json::parse(text);
        if (!root.is_object()) {
            error = "not a JSON object";
            return std::nullopt;
        }
        // An object without the list, such as {}, is a valid manifest with no bundles.
        if (auto it = root.find("patchData"); it != root.end() && !it->is_null())
            manifest.patchData = it->get<std::vector<PatchData>>();
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
    for (const PatchData& entry : manifest.patchData) {
        if (!IsBundleName(entry.bundleName)) {
            error = "refused bundle name \"" + entry.bundleName + "\"";
            return std::nullopt;
        }
    }
    return manifest;
}

std::optional<PatchJson> PatchJson::LoadFile(const std::filesystem::path& file) {
    std::optional<std::string> text = engine::Files::ReadAll(file);
    // A file that cannot be read gives nothing without a log line, unlike one that fails to parse.
    if (!text) return std::nullopt;
    std::string error;
    std::optional<PatchJson> manifest = Parse(*text, error);
    if (!manifest)
        engine::Log::Error("#patch : {0} is no manifest ({1}); read as none", file.string(), error);
    return manifest;
}

std::string PatchJson::ToText() const { return nlohmann::json{{"patchData", patchData}}.dump(); }

bool PatchJson::Save(const std::filesystem::path& file) const {
    if (engine::Files::WriteAtomic(file, ToText())) return true;
    engine::Log::Error("#patch : cannot write {0}", file.string());
    return false;
}

// The pointer leads into the vector, so adding or deleting entries can invalidate it.
const PatchData* PatchJson::GetData(std::string_view name) const {
    for (const PatchData& entry : patchData)
        if (entry.bundleName == name) return &entry;
    return nullptr;
}

// If the name occurs twice, the second entry remains and later lookups find it.
bool PatchJson::Delete(std::string_view name) {
    for (auto it = patchData.begin(); it != patchData.end(); ++it) {
        if (it->bundleName == name) {
            patchData.erase(it);
            return true;
        }
    }
    return false;
}

void PatchJson::UpdateData(const PatchData& data) {
    for (PatchData& entry : patchData) {
        if (entry.bundleName == data.bundleName) {
            // Overwriting in place keeps the entry's position in the server order.
            entry = data;
            return;
        }
    }
    patchData.push_back(data);
}
