#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace engine {

class GameObject;

// A named method on a scene object, authored with a template: invoking it sends the method to the
// object's components (GameObject::SendMessage); the event's arguments are not passed on.
struct PersistentCall {
    Handle<GameObject> target;
    std::string method;

    // Sends the method to the target's components when the target is still there.
    void Send() const;
};

// A multicast event. Listeners added at run time are called in the order added, after the
// persistent (authored) calls. Invoking walks a snapshot: listeners added during the call wait
// for the next one, listeners removed during it are not called.
template <typename... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = int;

    ListenerId AddListener(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    // Removes the run-time listeners; persistent calls stay.
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void AddPersistentCall(PersistentCall call) { persistent_.push_back(std::move(call)); }
    const std::vector<PersistentCall>& persistentCalls() const { return persistent_; }
    std::vector<PersistentCall>& persistentCalls() { return persistent_; }

    void Invoke(Args... args) const {
        std::vector<PersistentCall> calls = persistent_;
        for (const PersistentCall& call : calls) call.Send();
        std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot) {
            if (e.listener && Listening(e.id)) e.listener(args...);
        }
    }
    Event& operator+=(Listener listener) {
        AddListener(std::move(listener));
        return *this;
    }

  private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    bool Listening(ListenerId id) const {
        for (const Entry& e : listeners_) {
            if (e.id == id) return true;
        }
        return false;
    }
    std::vector<Entry> listeners_;
    std::vector<PersistentCall> persistent_;
    ListenerId lastId_ = 0;
};

}  // namespace engine
