#pragma once
#include "engine/Component.h"

// The component on the persistent "[App]" object: turns the back key into AppMaster::OnBack, at
// most once every 0.5 s of unscaled time, and runs AppData::Update every frame.
class g_AppManager : public engine::Component {
  public:
    // Unscaled seconds since start at which the back key was last accepted.
    float backTime = 0.0f;

    engine::Coroutine OnStartCoroutine(engine::Routine etr);
    void OnStopCoroutine(const engine::Coroutine& etr);

  protected:
    void Start() override;
    void Update() override;
};
