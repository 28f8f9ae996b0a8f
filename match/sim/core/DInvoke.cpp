#include "match/sim/core/DInvoke.h"

#include <utility>

namespace Zelt::Mechanism {

void DInvoke::Set(std::string_view k, InvokeFunc f, float t) {
    end = false;
    key.assign(k);
    func = std::move(f);
    targetTime = t;
}

void DInvoke::Clear() {
    end = true;
    func = nullptr;
}

void DInvoke::Update(float time) {
    if (!Due(time)) return;
    end = true;
    // The queue may grow or be emptied by the callback, which would move or free this entry.
    InvokeFunc call = std::move(func);
    if (call) call();
}

}  // namespace Zelt::Mechanism
