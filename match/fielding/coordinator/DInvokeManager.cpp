/*
 * Keeps a queue of keyed calls that fall due on the defence clock. The functions work on the
 * current match's queue, or on the shared instance when no match runs, and a registered
 * coordinator supplies the time. Ended calls are skipped by the queries and stay in the list until
 * Reset clears it.
 */
#include "match/fielding/coordinator/DInvokeManager.h"

#include <utility>

#include "match/core/Match.h"
#include "match/fielding/coordinator/DefenseManager.h"

namespace Zelt::Mechanism {

DInvokeManager& DInvokeManager::Queue() {
    ::Match::Match* match = ::Match::Match::Current();
    return match ? match->invokes() : Inst();
}

void DInvokeManager::SetManager(DefenseManager* mgr) { Queue().dManager = mgr; }

void DInvokeManager::ReleaseManager(DefenseManager* mgr) {
    // A coordinator that is no longer the registered one must not clear the queue of its
    // successor.
    if (Queue().dManager != mgr) return;
    Queue().dManager = nullptr;
    // The waiting calls hold the coordinator's fielders, which go with it.
    Reset();
}

void DInvokeManager::Invoke(std::string key, InvokeFunc func, float delay) {
    DInvokeManager& self = Queue();
    if (!self.dManager) return;
    // The due time is fixed now: queued at 12.0 with a delay of 0.5, the call is due at 12.5.
    self.InvokeList.emplace_back().Set(std::move(key), std::move(func), self.dManager->CurTime() + delay);
}

void DInvokeManager::Update() {
    DInvokeManager& self = Queue();
    if (!self.dManager) return;
    // A call may queue others or reset the queue while this loop runs. Hence the index and the
    // size read anew on each turn, and the reset count, which stops the pass even if the list was
    // refilled after being cleared.
    const uint64_t pass = self.resets;
    for (size_t i = 0; i < self.InvokeList.size() && self.resets == pass; ++i)
        self.InvokeList[i].Update(self.dManager->CurTime());
}

bool DInvokeManager::IsInvoking(std::string_view key) {
    for (const DInvoke& invoke : Queue().InvokeList)
        if (!invoke.IsEnd() && invoke.GetKey() == key) return true;
    return false;
}

std::vector<std::string> DInvokeManager::PendingKeys() {
    std::vector<std::string> keys;
    for (const DInvoke& invoke : Queue().InvokeList)
        if (!invoke.IsEnd()) keys.push_back(invoke.GetKey());
    return keys;
}

std::optional<float> DInvokeManager::SecondsToNextDue() {
    const DInvokeManager& self = Queue();
    if (!self.dManager) return std::nullopt;
    std::optional<float> first;
    for (const DInvoke& invoke : self.InvokeList)
        if (!invoke.IsEnd() && (!first || invoke.GetTargetTime() < *first)) first = invoke.GetTargetTime();
    if (!first) return std::nullopt;
    // Negative when the earliest call is already overdue.
    return *first - self.dManager->CurTime();
}

void DInvokeManager::RemoveInvoke(std::string_view key) {
    // Marked, not erased, so a removal during Update does not shift the indices.
    for (DInvoke& invoke : Queue().InvokeList)
        if (!invoke.IsEnd() && invoke.GetKey() == key) invoke.SetEnd();
}

void DInvokeManager::Reset() {
    DInvokeManager& self = Queue();
    self.InvokeList.clear();
    ++self.resets;
}

}  // namespace Zelt::Mechanism
