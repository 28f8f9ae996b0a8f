#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Stored key and value settings: ints, floats and texts by key, one value per key. The store lives
// in the file "settings.json" of the persistent data folder; it is read on first use (and again
// when that folder changes) and written whole, with an atomic write, at the end of every frame in
// which it changed, on pause and on quit. A crash, a full disk or a save cut short therefore
// leaves the last complete save on disk, and that is what the next run reads. A file that is not
// such a store, or an entry that does not read as its type (an int out of range, say), is logged
// and left out, and the file is copied to "settings.json.damaged" before anything overwrites it.
class SettingsStore {
  public:
    static bool HasKey(std::string_view key);
    // The stored value, or the default when the key is absent or holds another type.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    // Stores the value under the key, replacing a value of any type. What would not read back is
    // refused (logged) and the key keeps its value: a key or text that is not UTF-8, a float that is
    // not finite.
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the store when it changed since the last attempt; true when the file holds what is in
    // memory. A failed write keeps the previous file and is tried again after the next change.
    static bool Save();
    // Drops unsaved changes and reads the file again (a fresh run's view of the store).
    static void Reload();
    // The file of the store under the current persistent data folder.
    static std::filesystem::path filePath();
};

}  // namespace engine
