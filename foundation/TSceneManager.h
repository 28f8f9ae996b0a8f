#pragma once
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "foundation/TStateManager.h"

// A state machine of scenes with a back stack. Entering a root scene empties the stack; leaving a
// back scene for a non-root scene pushes it, so Return() goes back to it.
template <typename EScene>
class TSceneManager {
  public:
    class IScene : public IState {
      public:
        // Entering a root scene empties the back stack.
        virtual bool isRootScene() const = 0;
        // A back scene is pushed on the back stack when a non-root scene is entered from it.
        virtual bool isBackScene() const = 0;
    };

    explicit TSceneManager(std::size_t stackCapacity = 0) { sceneStack_.reserve(stackCapacity); }

    bool Initialize() { return true; }
    void Destroy() {
        sceneStack_.clear();
        sceneMgr_.Destroy();
    }
    void Update() { sceneMgr_.Update(); }

    IState* Find(EScene eScene) const { return sceneMgr_.Find(eScene); }
    bool Add(EScene eScene, std::shared_ptr<IScene> scene) { return sceneMgr_.Add(eScene, std::move(scene)); }
    void Remove(EScene eScene) { sceneMgr_.Remove(eScene); }

    EScene currentScene() const { return sceneMgr_.currentState; }
    EScene previousScene() const { return sceneMgr_.previousState; }
    IScene* currentObject() const { return dynamic_cast<IScene*>(sceneMgr_.currentObject()); }
    IScene* previousObject() const { return dynamic_cast<IScene*>(sceneMgr_.previousObject()); }
    int stackCount() const { return static_cast<int>(sceneStack_.size()); }
    // Back stack, bottom first.
    const std::vector<EScene>& sceneStack() const { return sceneStack_; }

    // Changes to eScene. False when the change is refused (same scene without force) or when the
    // key has no scene; in the second case the machine has already left the previous scene.
    bool Change(EScene eScene, bool force = false) {
        if (!sceneMgr_.ChangeState(eScene, force)) return false;
        IScene* entered = currentObject();
        if (!entered) return false;
        if (entered->isRootScene()) sceneStack_.clear();
        // A scene never stays below itself.
        if (auto it = std::find(sceneStack_.begin(), sceneStack_.end(), eScene); it != sceneStack_.end())
            sceneStack_.erase(it);
        IScene* left = previousObject();
        if (!entered->isRootScene() && left && left->isBackScene()) sceneStack_.push_back(previousScene());
        return true;
    }

    // Goes back to the scene on top of the stack, pushing nothing. False when the stack is empty or
    // the popped key has no scene.
    bool Return() {
        if (sceneStack_.empty()) return false;
        EScene top = sceneStack_.back();
        sceneStack_.pop_back();
        return sceneMgr_.ChangeState(top, true) && currentObject() != nullptr;
    }

  private:
    TStateManager<EScene> sceneMgr_;
    std::vector<EScene> sceneStack_;
};
