// A stored settings file, as a damaged disk or a hand edit leaves it: read, then a value taken
// from the input stored, saved and read back. A save reported done must read back as stored.
#include <cmath>
#include <cstring>
#include <fstream>

#include "engine/Application.h"
#include "engine/Json.h"
#include "engine/SettingsStore.h"
#include "fuzz/Harness.h"

using engine::SettingsStore;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        fuzz::Setup();
        engine::Application::SetPersistentDataPath(fuzz::Scratch() / "data");
        return true;
    }();
    (void)ready;
    std::string_view bytes = fuzz::Bytes(data, size);
    std::filesystem::create_directories(SettingsStore::filePath().parent_path());
    std::ofstream(SettingsStore::filePath(), std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    SettingsStore::Reload();

    // The key is the input's first bytes, the float its last four, the text its middle.
    std::string key(bytes.substr(0, std::min<size_t>(bytes.size(), 6)));
    float number = 0.0f;
    if (size >= 4) std::memcpy(&number, data + size - 4, 4);
    std::string text(bytes.substr(std::min<size_t>(bytes.size(), 6), 12));
    SettingsStore::SetFloat(key, number);
    SettingsStore::SetString(key + "/text", text);
    SettingsStore::SetInt(key + "/int", static_cast<int>(size));
    bool saved = SettingsStore::Save();
    SettingsStore::Reload();
    if (saved && engine::Json::IsUtf8(key)) {
        if (std::isfinite(number) && SettingsStore::GetFloat(key, NAN) != number) __builtin_trap();
        if (engine::Json::IsUtf8(text) && SettingsStore::GetString(key + "/text", "\xff") != text)
            __builtin_trap();
        if (SettingsStore::GetInt(key + "/int", -1) != static_cast<int>(size)) __builtin_trap();
    }
    return 0;
}
