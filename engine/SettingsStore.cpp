/*
 * Holds typed settings in memory and mirrors them to one JSON file with an object for each type.
 * Reads and edits take one lock and go through Current(), which loads the file on first use and
 * loads again when the data folder has moved. Edits only mark the store; Save() writes it, and
 * returns without the lock when a flag says nothing is pending.
 */
#include "engine/SettingsStore.h"

#include <atomic>
#include <cmath>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;
// In the order of Value's alternatives, because both value.index() and the `type` arguments index
// this table: a float has index 1 and belongs under "float".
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

// The store is the process's, one file for every thread: each public call holds this.
std::mutex& StoreLock() {
    // Not recursive: the helpers expect the caller to hold it and must not call a public function
    // that locks. filePath(), which Current() uses, takes no lock.
    static std::mutex lock;
    return lock;
}

// Whether the store is changed or unsaved, set under the lock: the loop's save at every frame
// reads it without taking the lock while there is nothing to write.
std::atomic<bool> attention{false};
// Has to run after every change to either flag; otherwise Save() could return true early with
// edits still pending.
void Heed(const Store& store) { attention.store(store.changed || store.unsaved, std::memory_order_release); }

// Kept aside so the next save does not overwrite what may still be recovered by hand; the name of
// the copy.
std::string KeepAside(const Store& store) {
    std::filesystem::path aside = store.boundPath;
    // Appends to the file name itself, so "settings.json" becomes "settings.json.damaged" in the
    // same folder.
    aside += ".damaged";
    std::error_code ec;
    std::filesystem::copy_file(store.boundPath, aside, std::filesystem::copy_options::overwrite_existing, ec);
    return aside.filename().string();
}

std::optional<Value> ReadValue(const nlohmann::json& item, std::size_t type) {
    if (type == 0) {
        if (std::optional<int> n = Json::Int(item)) return Value(*n);
    } else if (type == 1) {
        if (std::optional<float> f = Json::Float(item)) return Value(*f);
    } else if (item.is_string()) {
        return Value(item.get<std::string>());
    }
    return std::nullopt;
}

// An entry that does not read as its group's type is logged and skipped, and the file kept aside.
void ReadEntries(const nlohmann::json& group, std::size_t type, Store& store, std::string& aside) {
    for (const auto& [key, item] : group.items()) {
        if (std::optional<Value> value = ReadValue(item, type)) {
            store.values[key] = std::move(*value);
            continue;
        }
        if (aside.empty()) aside = KeepAside(store);
        Log::Error("[Settings] {0}: value of \"{1}\" is no {2} ({3}); skipped (the file is kept as {4})",
                   store.boundPath.string(), key, kTypeNames[type], Json::Excerpt(item), aside);
    }
}

// Skipped entries do not mark the store as changed, so the file stays as it is until the next
// edit, whose save writes only what was read plus that edit.
void ReadFile(Store& store) {
    store.values.clear();
    std::optional<std::string> text = Files::ReadAll(store.boundPath);
    // A file that gives no text leaves the store empty, with nothing logged here.
    if (!text) return;
    std::string error;
    nlohmann::json doc = Json::Parse(*text, error);
    if (!doc.is_object()) {
        std::string aside = KeepAside(store);
        Log::Error("[Settings] {0} is damaged (kept as {1}); starting from empty settings",
                   store.boundPath.string(), aside);
        return;
    }
    // Shared by the three groups, so the file is copied at most once per read however many entries
    // fail.
    std::string aside;
    // Groups are read as int, float, string; a key present in two of them ends up with the value
    // of the later one.
    for (std::size_t type = 0; type < std::size(kTypeNames); ++type) {
        auto group = doc.find(kTypeNames[type]);
        if (group == doc.end()) continue;
        if (group->is_object()) {
            ReadEntries(*group, type, store, aside);
            continue;
        }
        if (aside.empty()) aside = KeepAside(store);
        Log::Error("[Settings] {0}: \"{1}\" is not an object of values; skipped (the file is kept as {2})",
                   store.boundPath.string(), kTypeNames[type], aside);
    }
}

std::string Serialize(const Store& store) {
    nlohmann::json doc = {{"int", nlohmann::json::object()},
                          {"float", nlohmann::json::object()},
                          {"string", nlohmann::json::object()}};
    // The held alternative picks the group: a float 0.5 under "volume" goes to
    // doc["float"]["volume"].
    for (const auto& [key, value] : store.values)
        std::visit([&](const auto& v) { doc[kTypeNames[value.index()]][key] = v; }, value);
    // With the replace handler, bytes that are not UTF-8 are substituted; the default handler
    // would throw.
    return doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool Write(Store& store) {
    // Cleared whatever the outcome. After a failed write `changed` is false and `unsaved` true, so
    // Save() returns false without trying again until an edit sets `changed`.
    store.changed = false;
    store.unsaved = !Files::WriteAtomic(store.boundPath, Serialize(store));
    Heed(store);
    return !store.unsaved;
}

void MarkChanged(Store& store) {
    store.changed = true;
    store.unsaved = true;
    Heed(store);
}

// The store bound to the current data folder; pending changes go to the folder they were made in.
Store& Current() {
    Store& store = TheStore();
    std::filesystem::path path = SettingsStore::filePath();
    if (store.loaded && store.boundPath == path) return store;
    // Has to come before boundPath is replaced, since Write() uses it: edits made under the old
    // folder would otherwise land in the new one.
    if (store.loaded && store.changed) Write(store);
    store.boundPath = std::move(path);
    store.loaded = true;
    // Both flags described the old file; the values read next match the new one.
    store.changed = store.unsaved = false;
    Heed(store);
    ReadFile(store);
    return store;
}

template <typename T>
const T* Find(std::string_view key) {
    // The pointer returned leads into the map, so it holds only under the lock and until the entry
    // changes; the getters copy the value before they unlock. An absent key and a value of another
    // type both give null.
    Store& store = Current();
    auto it = store.values.find(key);
    return it == store.values.end() ? nullptr : std::get_if<T>(&it->second);
}

// A value that would not read back as it was stored is refused, so Save never reports such a
// save as done.
bool Storable(std::string_view key, const Value& value) {
    if (!Json::IsUtf8(key)) {
        Log::Error("[Settings] a key that is not UTF-8 is not stored");
        return false;
    }
    // JSON has no NaN or infinity; they would be written as null, which is no float when read
    // back.
    if (const float* f = std::get_if<float>(&value); f && !std::isfinite(*f)) {
        Log::Error("[Settings] \"{0}\": {1} is not stored; the key keeps its value", key, *f);
        return false;
    }
    if (const std::string* text = std::get_if<std::string>(&value); text && !Json::IsUtf8(*text)) {
        Log::Error("[Settings] \"{0}\": a text that is not UTF-8 is not stored; the key keeps its value",
                   key);
        return false;
    }
    return true;
}

void Set(std::string_view key, Value value) {
    if (!Storable(key, value)) return;
    Store& store = Current();
    // An equal value returns without marking the store, so setting the same value every frame
    // causes no writes. The comparison includes the type: int 1 over float 1.0 counts as a change.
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
    std::scoped_lock locked(StoreLock());
    Store& store = Current();
    return store.values.find(key) != store.values.end();
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) {
    std::scoped_lock locked(StoreLock());
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) {
    std::scoped_lock locked(StoreLock());
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) {
    std::scoped_lock locked(StoreLock());
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void SettingsStore::SetInt(std::string_view key, int value) {
    std::scoped_lock locked(StoreLock());
    Set(key, value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    std::scoped_lock locked(StoreLock());
    Set(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    std::scoped_lock locked(StoreLock());
    Set(key, std::string(value));
}

void SettingsStore::DeleteKey(std::string_view key) {
    std::scoped_lock locked(StoreLock());
    Store& store = Current();
    auto it = store.values.find(key);
    if (it == store.values.end()) return;
    store.values.erase(it);
    MarkChanged(store);
}

void SettingsStore::DeleteAll() {
    std::scoped_lock locked(StoreLock());
    Store& store = Current();
    if (store.values.empty()) return;
    store.values.clear();
    MarkChanged(store);
}

bool SettingsStore::Save() {
    // Pairs with the release store in Heed(). An edit another thread is just making may be missed
    // here; the flag stays set for the next call.
    if (!attention.load(std::memory_order_acquire)) return true;
    std::scoped_lock locked(StoreLock());
    // Taken directly, not through Current(), so saving never loads a file and writes to the folder
    // the edits were made under.
    Store& store = TheStore();
    if (store.changed) Write(store);
    return !store.unsaved;
}

void SettingsStore::Reload() {
    std::scoped_lock locked(StoreLock());
    Store& store = TheStore();
    // With `loaded` false, Current() passes over both its early return and its write of pending
    // edits, so those are dropped and the file is read afresh.
    store.loaded = false;
    Current();
}

}  // namespace engine
