#include "match/sim/actors/AnimatorEvent.h"

#include "foundation/EnumNames.h"
#include "foundation/Log.h"

namespace Zelt::Mechanism {

bool AnimatorEvent::InRange(Type type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < static_cast<int>(Type::Max);
}

void AnimatorEvent::Register(Type type, Callback callback) {
    if (!InRange(type)) {
        Zelt::Log::Error(log, "({0}) event register failed!", type);
        return;
    }
    events[static_cast<int>(type)].push_back(std::move(callback));
}

void AnimatorEvent::Remove(Type type) {
    if (InRange(type)) events[static_cast<int>(type)].clear();
}

void AnimatorEvent::Remove() {
    for (auto& list : events) list.clear();
}

void AnimatorEvent::OnEvent(Type type) {
    if (!InRange(type) || events[static_cast<int>(type)].empty()) {
        Zelt::Log::Error(log, "({0}) event action failed!", type);
        return;
    }
    // A handler may register or remove handlers; the walk covers those present when it began. Most
    // moments have one handler, kept aside without a list.
    const std::vector<Callback>& list = events[static_cast<int>(type)];
    if (list.size() == 1) {
        const Callback handler = list.front();
        if (handler) handler();
        return;
    }
    const std::vector<Callback> handlers = list;
    for (const Callback& handler : handlers)
        if (handler) handler();
}

}  // namespace Zelt::Mechanism
