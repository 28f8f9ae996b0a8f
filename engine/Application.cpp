/*
 * Backs Application's static accessors with values shared by the whole process. The version, data
 * path and language live in function-local statics handed out by reference, so getter and setter
 * reach the same object. Their defaults are worked out once, at first use, and later changes to
 * the environment are not seen.
 */
#include "engine/Application.h"

#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

std::string& Version() {
    static std::string version = "1.0.0";
    return version;
}

// A variable that is set but empty counts as unset. BASEBALL_DATA_DIR is used as it stands, while
// the others get a "baseball" folder beneath them; the temporary directory is the last resort.
std::filesystem::path DefaultDataPath() {
    if (const char* dir = std::getenv("BASEBALL_DATA_DIR"); dir && *dir) return dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "baseball";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "baseball";
    return std::filesystem::temp_directory_path() / "baseball";
}

std::filesystem::path& DataPath() {
    static std::filesystem::path path = DefaultDataPath();
    return path;
}

// Only the start of the text is compared, so "zh_TW.UTF-8" is traditional Chinese and "zh_MO"
// falls through to plain Chinese. "C" matches nothing and gives Unknown.
SystemLanguage LanguageOfLocale(std::string_view locale) {
    struct Prefix {
        std::string_view prefix;
        SystemLanguage language;
    };
    // Longer prefixes first: "zh_TW" before "zh".
    static constexpr Prefix prefixes[] = {
        {"zh_CN", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},
        {"en", SystemLanguage::English},
    };
    for (const Prefix& p : prefixes)
        if (locale.starts_with(p.prefix)) return p.language;
    return SystemLanguage::Unknown;
}

SystemLanguage DeviceLanguage() {
    // The first variable with a value decides, even when its language is not known: LC_ALL=C with
    // LANG=ja_JP.UTF-8 gives Unknown.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return LanguageOfLocale(value);
    return SystemLanguage::Unknown;
}

SystemLanguage& Language() {
    static SystemLanguage language = DeviceLanguage();
    return language;
}

// Not detected from the system: it stays Editor until SetPlatform is called.
RuntimePlatform g_platform = RuntimePlatform::Editor;
bool g_development = BASEBALL_DEVELOPMENT;

}  // namespace

// The reference is to the live value, so a later SetPersistentDataPath changes what a holder of it
// sees.
const std::filesystem::path& Application::persistentDataPath() { return DataPath(); }
void Application::SetPersistentDataPath(std::filesystem::path path) { DataPath() = std::move(path); }
SystemLanguage Application::systemLanguage() { return Language(); }
void Application::SetSystemLanguage(SystemLanguage language) { Language() = language; }
RuntimePlatform Application::platform() { return g_platform; }
void Application::SetPlatform(RuntimePlatform platform) { g_platform = platform; }
bool Application::isDevelopmentBuild() { return g_development; }
void Application::SetDevelopmentBuild(bool development) { g_development = development; }

const std::string& Application::version() { return Version(); }

void Application::SetVersion(std::string version) { Version() = std::move(version); }

}  // namespace engine
