#pragma once
#include <memory>
#include <unordered_map>

#include "foundation/IState.h"

// A state machine whose states are objects registered under enum keys. It starts in the enum's
// 0 value with no state object and remembers the current and the previous state. The machine
// shares ownership of its states, so a state removed while current is still exited safely.
// Out of line, so that the machines' includers do not read the log.
void LogStateAlreadyRegistered(long long state);

template <typename EState>
class TStateManager {
  public:
    using StateMap = std::unordered_map<EState, std::shared_ptr<IState>>;

    bool Initialize() { return true; }

    // Exits the current state, forgets both state objects and every registration. The current and
    // previous keys keep their values.
    void Destroy() {
        if (currentObject_) currentObject_->Exit();
        currentObject_.reset();
        previousObject_.reset();
        dicState_.clear();
    }

    // Executes the current state; the owner calls this once per frame.
    void Update() {
        if (auto state = currentObject_) state->Execute();
    }

    // Registers a state; a key already registered is refused with an error and false.
    bool Add(EState eState, std::shared_ptr<IState> oState) {
        if (!dicState_.try_emplace(eState, std::move(oState)).second) {
            LogStateAlreadyRegistered(static_cast<long long>(eState));
            return false;
        }
        return true;
    }
    void Remove(EState eState) { dicState_.erase(eState); }

    // The registered state, or null.
    IState* Find(EState eState) const { return FindShared(eState).get(); }
    // The registered state as the state class T, or null when absent or of another class.
    template <typename T>
    T* Find(EState eState) const {
        return dynamic_cast<T*>(Find(eState));
    }

    bool IsState(EState eState) const { return currentState == eState; }

    // Leaves the current state and enters eState. Without forced, a change to the current key does
    // nothing and returns false. A change to an unregistered key succeeds and leaves the machine in
    // that key with no state object.
    bool ChangeState(EState eState, bool forced = false) {
        if (!forced && IsState(eState)) return false;
        if (currentObject_) currentObject_->Exit();
        previousState = currentState;
        previousObject_ = currentObject_;
        currentState = eState;
        currentObject_ = FindShared(eState);
        if (auto entered = currentObject_) entered->Enter();
        return true;
    }

    const StateMap& dicState() const { return dicState_; }
    IState* currentObject() const { return currentObject_.get(); }
    IState* previousObject() const { return previousObject_.get(); }

    EState currentState{};
    EState previousState{};

  private:
    std::shared_ptr<IState> FindShared(EState eState) const {
        auto it = dicState_.find(eState);
        return it == dicState_.end() ? nullptr : it->second;
    }

    StateMap dicState_;
    std::shared_ptr<IState> currentObject_;
    std::shared_ptr<IState> previousObject_;
};
