#pragma once
#include "engine/Routine.h"

// Routines the app root runs for code that has no scene object of its own.
class AppIEnumerator {
  public:
    // How long a swing without a pitch lasts.
    static constexpr float kFreeSwingSeconds = 1.25f;

    // The end of a free swing: after kFreeSwingSeconds the batter goes back to waiting unless a
    // pitch is then in flight, and the swing motion ends either way. The match is looked up after
    // the wait, as it may be gone by then.
    static engine::Routine OnFreeSwing();
};
