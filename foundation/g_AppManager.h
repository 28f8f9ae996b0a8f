#pragma once
#include "engine/Component.h"

// The component on the persistent "[App]" object: turns the back key into the shell's back
// handler (AppMaster::OnBack), at most once every 0.5 s of unscaled time, and runs the app's
// shared update (AppData::Update) every frame, while frames are drawn. The shell above sets those
// handlers.
class g_AppManager : public engine::Component {
  public:
    // Unscaled seconds since start at which the back key was last accepted.
    float backTime = 0.0f;

    // What the root does when it starts, on the back key and every frame; each may be unset.
    static inline void (*onStart)(g_AppManager& root) = nullptr;
    static inline bool (*onBack)() = nullptr;
    static inline void (*onUpdate)() = nullptr;

    // The root's component; the first use (or the first after the root was destroyed) creates
    // "[App]" and keeps it across scene loads.
    static g_AppManager* root();

    engine::Coroutine OnStartCoroutine(engine::Routine etr);
    void OnStopCoroutine(const engine::Coroutine& etr);

  protected:
    void Start() override;
    void Update() override;
};
