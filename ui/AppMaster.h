#pragma once
#include "engine/Routine.h"

class g_AppManager;

// Owner of the app root: the persistent "[App]" object, the first configuration and the back key.
class AppMaster {
  public:
    // The root's component; the first use (or the first after the root was destroyed) creates
    // "[App]" and keeps it across scene loads.
    static g_AppManager* appMgr();
    static void Initialize();
    // Closes the top panel if one is open; else lets the scene handle the key or goes back.
    // Always true.
    static bool OnBack();
    // Runs a routine across frames on the app root, for code without a scene object of its own.
    static engine::Coroutine OnStartCoroutine(engine::Routine etr);

    // The app's shared data, which the app sets when it first brings it up: the root runs
    // updateData every frame, and a widget that wakes while the data is down calls ensureData.
    static inline void (*updateData)() = nullptr;
    static inline void (*ensureData)() = nullptr;
};
