#pragma once
#include "engine/Component.h"

namespace engine {

// Where sound is heard from. The silent mixer needs none; panels make sure one is live, as a
// device build requires.
class AudioListener : public Component {
  public:
    // Whether some listener is enabled on an active object.
    static bool AnyLive();
};

}  // namespace engine
