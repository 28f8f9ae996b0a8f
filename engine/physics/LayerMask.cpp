/*
 * Keeps a per-thread table of layer names, filled from a text asset on first use, and answers
 * name, index and mask lookups from it. Lookups and SetLayerName go through names(), which reads
 * the asset when the loaded flag is down. Reload only lowers that flag, so the reading waits for
 * the next lookup. Both ways of changing names raise the version that callers compare.
 */
#include "engine/physics/LayerMask.h"

#include <charconv>
#include <sstream>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {

bool& Loaded() {
    static thread_local bool loaded = false;
    return loaded;
}

std::uint64_t& NamesVersion() {
    static thread_local std::uint64_t version = 0;
    return version;
}

void ParseLine(std::array<std::string, LayerMask::kLayerCount>& table, const std::string& line, int number) {
    std::istringstream in(line);
    int index = -1;
    std::string name;
    if (!(in >> index >> name) || index < 0 || index >= LayerMask::kLayerCount) {
        Log::Error("[Physics] {0} line {1}: expected \"index name\" with an index below {2}",
                   LayerMask::kAssetName, number, LayerMask::kLayerCount);
        return;
    }
    // A later line for the same index replaces the earlier name.
    table[index] = name;
}

}  // namespace

std::array<std::string, LayerMask::kLayerCount>& LayerMask::names() {
    static thread_local std::array<std::string, kLayerCount> table;
    if (Loaded()) return table;
    // Raised before the read, so a missing asset is warned about once, not at every lookup.
    Loaded() = true;
    table.fill({});
    auto text = Resources::LoadText(kAssetName);
    if (!text) {
        Log::Warning("[Physics] no layer names: asset {0} is missing", kAssetName);
        return table;
    }
    std::istringstream lines(*text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // A leftover '\r' would make a blank line look filled and log an error.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") != std::string::npos) ParseLine(table, line, number);
    }
    return table;
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would match the first of them.
    if (name.empty()) return -1;
    const auto& table = names();
    for (int i = 0; i < kLayerCount; ++i) {
        if (table[i] == name) return i;
    }
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    int mask = 0;
    for (std::string_view name : layerNames) {
        int layer = NameToLayer(name);
        // Layers 0 and 3 give 0b1001; layer 31 makes the mask negative.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) return;
    // names() loads the asset first, so a later lookup can't overwrite this name.
    names()[layer] = std::move(name);
    ++NamesVersion();
}

void LayerMask::Reload() {
    Loaded() = false;
    ++NamesVersion();
}

std::uint64_t LayerMask::namesVersion() { return NamesVersion(); }

}  // namespace engine
