#pragma once
#include <vector>

#include "engine/Authored.h"
#include "engine/Component.h"

namespace engine {

class Toggle;

// Toggles of which at most one is on (exactly one unless switching off is allowed). When it
// starts, a group that may not be all off turns its first toggle on, and extra ones off.
class ToggleGroup : public Component, public Authored {
  public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    void EnsureValidState();

    void Fields(FieldVisitor& v) override;

  protected:
    void Start() override { EnsureValidState(); }

  private:
    std::vector<Toggle*> Live() const;
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine
