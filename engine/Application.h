#pragma once
#include <filesystem>
#include <string>

#include "engine/SystemLanguage.h"

namespace engine {

enum class RuntimePlatform { Editor, Android, Headless };

// Facts about the running program: where its persistent data lives, what platform it claims to
// be, whether it is a development build, and the quit request.
class Application {
  public:
    // Order of choice: SetPersistentDataPath (the --data-dir option), the BASEBALL_DATA_DIR
    // environment variable, $XDG_DATA_HOME/baseball, ~/.local/share/baseball.
    static const std::filesystem::path& persistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isMobilePlatform() { return platform() == RuntimePlatform::Android; }
    static bool isEditor() { return platform() == RuntimePlatform::Editor; }

    static bool isDevelopmentBuild();
    static void SetDevelopmentBuild(bool development);

    // The device's system language. On the desktop it comes from LC_ALL, LC_MESSAGES or LANG
    // ("ja_JP.UTF-8" is Japanese); tests and tools set it.
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);

    // The application's version text ("1.0.3"); "1.0.0" unless set.
    static const std::string& version();
    static void SetVersion(std::string version);

    // Hands the address to the system's opener of pages; a headless run keeps the last one.
    static void OpenURL(std::string url) { openedURL_ = std::move(url); }
    static const std::string& openedURL() { return openedURL_; }

    // The frame rate the loop is asked to keep; -1 for the platform's default. Plain state.
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }

    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }
    static void ResetQuit() { quitRequested_ = false; }

    // Platform hook: whether a system status bar is shown and its style. Kept as plain state.
    static void ShowStatusBar(int style) { statusBarStyle_ = style; }
    static int statusBarStyle() { return statusBarStyle_; }

  private:
    static inline std::string openedURL_;
    static inline bool quitRequested_ = false;
    static inline int statusBarStyle_ = -1;
    static inline int targetFrameRate_ = -1;
};

}  // namespace engine
