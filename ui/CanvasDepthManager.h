#pragma once
#include "engine/Object.h"

class DepthManager;
namespace engine {
class Canvas;
class EventSystem;
class GameObject;
}  // namespace engine

// The holder of one UI root: its depth layers and the event system that routes touches to it.
class CanvasDepthManager {
  public:
    // Keeps the root, finds or adds its depth manager and its event system (with an input
    // module); false without a root or depth manager. Calling it again adds nothing.
    bool Initialize(engine::GameObject* root);
    // The layer object of that depth, made on first use; null before Initialize.
    engine::GameObject* Layer(int depth);
    // The root's canvas, or null without a root.
    engine::Canvas* GetCanvas() const;
    // The drag threshold from the "TouchSens" setting, stored as 30 pixels when unset.
    void UpdateTouchSens();

    engine::GameObject* goRoot() const;
    DepthManager* depthMgr() const;
    engine::EventSystem* eventSystem() const;

  private:
    engine::Handle<engine::GameObject> goRoot_;
    engine::Handle<DepthManager> depthMgr_;
    engine::Handle<engine::EventSystem> eventSystem_;
};
