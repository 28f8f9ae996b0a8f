#pragma once
#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Match {

// The match's keyed notifications: screens register handlers under a text key, the match fires a
// key with an argument array and never knows who listens.
class UIDelegaters {
  public:
    using Args = std::vector<std::any>;
    using dgOnInterface = std::function<void(const Args&)>;

    // Adds handler under key for listener; a listener already in the key's chain is moved to its
    // end with the new handler, so one listener is never called twice for one key.
    void AttachDelegate(const std::string& key, const void* listener, dgOnInterface handler);
    // Removes the key and its whole chain.
    void DelDelegate(const std::string& key);
    // Calls the key's chain in order with args; an unknown key does nothing. Handlers attached or
    // removed during the call take effect for the next one.
    void ExeDelegate(std::string_view key, const Args& args = {}) const;
    void Initialize() { dicDelegates.clear(); }

    bool isAvailable() const { return true; }
    bool isExistData() const { return !dicDelegates.empty(); }
    // Handlers under key (0 for an unknown key).
    int Count(std::string_view key) const;

  private:
    struct Entry {
        const void* listener;
        dgOnInterface handler;
    };
    std::map<std::string, std::vector<Entry>, std::less<>> dicDelegates;
};

}  // namespace Match
