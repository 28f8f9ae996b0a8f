#pragma once
#include <functional>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

// The request watchdog: once a second of game time it looks for a request lock older than
// normalTime; finding one, it releases every lock and calls onDisorder (the driver's handler
// raises the network-delay break). Time in the background does not count.
class PacketChecker : public engine::Component {
  public:
    using dgOnDisorder = std::function<void()>;

    static PacketChecker* Active(engine::GameObject* go, float _normalTime, dgOnDisorder _onDisorder);
    // Changes the limit of the watchdog on "[Network]", if there is one.
    static void Refresh(float _normalTime);
    static void UnlockAll();
    void Checking();

    float normalTime = 10;
    bool pauseState = false;

  protected:
    // Counted in the frames' time, not waited for in a routine: a match that only waits may then
    // step many frames as one.
    void Update() override;
    void OnApplicationPause(bool paused) override;

  private:
    dgOnDisorder onDisorder;
    float sinceCheck = 1.0f;  // the first frame looks at once
};
