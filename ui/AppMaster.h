#pragma once
#include "engine/Routine.h"

class g_AppManager;

// Owner of the app root: the persistent "[App]" object, the first configuration and the back key.
class AppMaster {
  public:
    // The root's component (g_AppManager::root), with the shell's handlers on it.
    static g_AppManager* appMgr();
    static void Initialize();
    // Closes the top panel if one is open; else lets the scene handle the key or goes back.
    // Always true.
    static bool OnBack();
    // Runs a routine across frames on the app root, for code without a scene object of its own.
    static engine::Coroutine OnStartCoroutine(engine::Routine etr);

    // The app's shared data, which the app sets when it first brings it up: a widget that wakes
    // while the data is down calls it.
    static inline void (*ensureData)() = nullptr;
    // The app's shared data taken down and brought up again (the login scene starts from none and
    // reloads it once the content is in); set by the app when it is loaded.
    static inline void (*destroyData)() = nullptr;
    static inline bool (*initializeData)() = nullptr;
};
