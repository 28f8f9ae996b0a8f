#include "engine/SettingsStore.h"

#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;
constexpr const char* kTypeNames[] = {"int", "float", "string"};

struct Store {
    std::filesystem::path boundPath;  // the file the values came from
    bool loaded = false;
    bool changed = false;  // since the last write attempt
    bool unsaved = false;  // the file lacks what is in memory
    std::map<std::string, Value, std::less<>> values;
};

Store& TheStore() {
    static Store store;
    return store;
}

void ReadEntries(const nlohmann::json& group, std::size_t type, Store& store) {
    for (const auto& [key, item] : group.items()) {
        if (type == 0 && item.is_number_integer())
            store.values[key] = item.get<int>();
        else if (type == 1 && item.is_number())
            store.values[key] = item.get<float>();
        else if (type == 2 && item.is_string())
            store.values[key] = item.get<std::string>();
        else
            Log::Error("[Settings] {0}: value of \"{1}\" is no {2}; skipped", store.boundPath.string(), key,
                       kTypeNames[type]);
    }
}

void ReadFile(Store& store) {
    store.values.clear();
    std::optional<std::string> text = Files::ReadAll(store.boundPath);
    if (!text) return;
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        // Kept aside so the next save does not overwrite what may still be recovered by hand.
        std::filesystem::path aside = store.boundPath;
        aside += ".damaged";
        std::error_code ec;
        std::filesystem::copy_file(store.boundPath, aside, std::filesystem::copy_options::overwrite_existing,
                                   ec);
        Log::Error("[Settings] {0} is damaged (kept as {1}); starting from empty settings",
                   store.boundPath.string(), aside.filename().string());
        return;
    }
    for (std::size_t type = 0; type < std::size(kTypeNames); ++type) {
        auto group = doc.find(kTypeNames[type]);
        if (group != doc.end() && group->is_object()) ReadEntries(*group, type, store);
    }
}

std::string Serialize(const Store& store) {
    nlohmann::json doc = {{"int", nlohmann::json::object()},
                          {"float", nlohmann::json::object()},
                          {"string", nlohmann::json::object()}};
    for (const auto& [key, value] : store.values)
        std::visit([&](const auto& v) { doc[kTypeNames[value.index()]][key] = v; }, value);
    return doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool Write(Store& store) {
    store.changed = false;
    store.unsaved = !Files::WriteAtomic(store.boundPath, Serialize(store));
    return !store.unsaved;
}

void MarkChanged(Store& store) {
    store.changed = true;
    store.unsaved = true;
}

// The store bound to the current data folder; pending changes go to the folder they were made in.
Store& Current() {
    Store& store = TheStore();
    std::filesystem::path path = SettingsStore::filePath();
    if (store.loaded && store.boundPath == path) return store;
    if (store.loaded && store.changed) Write(store);
    store.boundPath = std::move(path);
    store.loaded = true;
    store.changed = store.unsaved = false;
    ReadFile(store);
    return store;
}

template <typename T>
const T* Find(std::string_view key) {
    Store& store = Current();
    auto it = store.values.find(key);
    return it == store.values.end() ? nullptr : std::get_if<T>(&it->second);
}

void Set(std::string_view key, Value value) {
    Store& store = Current();
    auto it = store.values.find(key);
    if (it == store.values.end())
        store.values.emplace(std::string(key), std::move(value));
    else if (it->second != value)
        it->second = std::move(value);
    else
        return;
    MarkChanged(store);
}

}  // namespace

std::filesystem::path SettingsStore::filePath() {
    return Application::persistentDataPath() / "settings.json";
}

bool SettingsStore::HasKey(std::string_view key) {
    Store& store = Current();
    return store.values.find(key) != store.values.end();
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void SettingsStore::SetInt(std::string_view key, int value) { Set(key, value); }
void SettingsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void SettingsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void SettingsStore::DeleteKey(std::string_view key) {
    Store& store = Current();
    auto it = store.values.find(key);
    if (it == store.values.end()) return;
    store.values.erase(it);
    MarkChanged(store);
}

void SettingsStore::DeleteAll() {
    Store& store = Current();
    if (store.values.empty()) return;
    store.values.clear();
    MarkChanged(store);
}

bool SettingsStore::Save() {
    Store& store = TheStore();
    if (store.changed) Write(store);
    return !store.unsaved;
}

void SettingsStore::Reload() {
    Store& store = TheStore();
    store.loaded = false;
    Current();
}

}  // namespace engine
