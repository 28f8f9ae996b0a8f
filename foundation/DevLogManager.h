#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

// The development log tool: one persistent object "[DevLogTool]" carrying this component.
class DevLogManager : public engine::Component {
  public:
    // When no "[DevLogTool]" object exists, creates one with the tool, keeps it across scene loads
    // and attaches it under parent (a root object when parent is null); nothing otherwise.
    static void Active(engine::GameObject* parent);
    // The tool made by Active; null when it was never made or has been destroyed.
    static DevLogManager* logTool() { return logTool_.get(); }

    // Keeps the tool's object across scene loads.
    void Initialize();

  private:
    static inline engine::Handle<DevLogManager> logTool_;
};
