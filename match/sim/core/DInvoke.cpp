#include "match/sim/core/DInvoke.h"

#include <utility>

namespace Zelt::Mechanism {

void DInvoke::Set(std::string k, InvokeFunc f, float t) {
    end = false;
    key = std::move(k);
    func = std::move(f);
    targetTime = t;
}

void DInvoke::Update(float time) {
    if (end || time < targetTime) return;
    end = true;
    // The queue may grow or be emptied by the callback, which would move or free this entry.
    InvokeFunc call = std::move(func);
    if (call) call();
}

}  // namespace Zelt::Mechanism
