#pragma once
#include "engine/Object.h"
#include "engine/Routine.h"
#include "match/flow/RescLoader.h"

namespace engine {
class Component;
}

// The match's load steps run as a routine on a scene object, one step per frame, so the loading
// screen can show them pass. The match counts as loading until the frame after the last step.
class RescAsyncLoader : public RescLoader {
  public:
    explicit RescAsyncLoader(engine::Component* host) : gcLoad(host) {}
    // The routine reads this loader: it stops with it.
    ~RescAsyncLoader() override { Break(); }

    // Starts the routine on the host and returns true at once; false (nothing started) when the
    // host is gone.
    bool Loading() override;
    // Stops the routine and forgets the steps.
    void Break() override;

    engine::Handle<engine::Component> gcLoad;

  private:
    engine::Routine Run();
    engine::Coroutine routine;
};
