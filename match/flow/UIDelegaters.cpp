/*
 * Keeps handler chains in a map by text key; attaching changes the stored chain, while firing
 * walks a copy of it.
 */
#include "match/flow/UIDelegaters.h"

#include <algorithm>

namespace Match {

void UIDelegaters::AttachDelegate(const std::string& key, const void* listener, dgOnInterface handler) {
    std::vector<Entry>& chain = dicDelegates[key];
    std::erase_if(chain, [listener](const Entry& e) { return e.listener == listener; });
    chain.push_back({listener, std::move(handler)});
}

void UIDelegaters::DelDelegate(const std::string& key) { dicDelegates.erase(key); }

void UIDelegaters::ExeDelegate(std::string_view key, const Args& args) const {
    auto it = dicDelegates.find(key);
    if (it == dicDelegates.end()) return;
    // A handler may attach to or delete this very key, which would invalidate iterators into the
    // stored chain; the copy stays intact until the loop ends.
    const std::vector<Entry> snapshot = it->second;
    for (const Entry& e : snapshot)
        if (e.handler) e.handler(args);
}

int UIDelegaters::Count(std::string_view key) const {
    auto it = dicDelegates.find(key);
    return it == dicDelegates.end() ? 0 : static_cast<int>(it->second.size());
}

}  // namespace Match
