/*
 * Keeps delayed calls in a vector and fires the due ones as Update walks it. The static entries
 * first pick their queue through Queue(), then work on that object's state. An entry's end flag,
 * its key's count and the total in waiting must change together, whether a call fires, is
 * cancelled or is emptied out. firstDue lets Update skip idle passes.
 */
#include "match/sim/core/DInvokeManager.h"

#include <atomic>
#include <limits>
#include <utility>

#include "foundation/Singleton.h"
#include "match/sim/core/IDefence.h"

namespace Zelt::Mechanism {

DInvokeManager::DInvokeManager() {
    // Ids start at 1, so none equals the 0 of a Key not yet looked up; the counter is atomic
    // because threads make their own queues.
    static std::atomic<uint64_t> made{0};
    id = ++made;
}

DInvokeManager& DInvokeManager::Inst() {
    return Singleton<DInvokeManager>::Inst([] { return new DInvokeManager(); });
}

DInvokeManager& DInvokeManager::Queue() { return current_ ? *current_ : Inst(); }

void DInvokeManager::SetManager(IDefence* mgr) { Queue().dManager = mgr; }

// Only the queue in use now is checked, so it must be the one mgr was registered in.
void DInvokeManager::ReleaseManager(IDefence* mgr) {
    if (Queue().dManager != mgr) return;
    Queue().dManager = nullptr;
    // The waiting calls hold the coordinator's fielders, which go with it.
    Reset();
}

void DInvokeManager::Invoke(std::string_view key, InvokeFunc func, float delay) {
    DInvokeManager& self = Queue();
    if (!self.dManager) return;
    const float due = self.dManager->CurTime() + delay;
    // After a Reset the kept entries are armed again before the vector grows. Growth can move
    // entries, so no reference to one may be held across an Invoke.
    if (self.used == self.InvokeList.size()) self.InvokeList.emplace_back();
    const size_t slot = self.SlotOf(key);
    if (self.slotOf.size() < self.InvokeList.size()) self.slotOf.resize(self.InvokeList.size());
    self.slotOf[self.used] = slot;
    ++self.waitingOf[slot].count;
    ++self.waiting;
    self.InvokeList[self.used++].Set(key, std::move(func), due);
    self.LowerFirstDue(due);
}

size_t DInvokeManager::SlotOf(std::string_view key) {
    for (size_t i = 0; i < waitingOf.size(); ++i)
        if (waitingOf[i].key == key) return i;
    waitingOf.push_back({std::string(key), 0});
    return waitingOf.size() - 1;
}

void DInvokeManager::LowerFirstDue(float due) {
    // Written so that a due time that is not a number is kept: such a call fires on any pass.
    if (!(due >= firstDue)) firstDue = due;
}

void DInvokeManager::Update() {
    DInvokeManager& self = Queue();
    if (!self.dManager) return;
    // Nothing is due before the earliest waiting call, and nothing can move the clock in a pass in
    // which no call fires.
    if (self.dManager->CurTime() < self.firstDue) return;
    // A callback may empty the queue and schedule anew, which leaves used looking ordinary; only
    // the changed resets reveals it.
    const uint64_t pass = self.resets;
    float first = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < self.used && self.resets == pass; ++i) {
        DInvoke& invoke = self.InvokeList[i];
        const float now = self.dManager->CurTime();
        // Tested with the same now that Update gets, so the counts drop exactly when the call
        // fires.
        if (invoke.Due(now)) {
            --self.waitingOf[self.slotOf[i]].count;
            --self.waiting;
        }
        invoke.Update(now);
        // The entry may have moved: read it again through the list.
        const DInvoke& after = self.InvokeList[i];
        if (self.resets == pass && !after.IsEnd() && !(after.GetTargetTime() >= first))
            first = after.GetTargetTime();
    }
    // With calls due at 5 and 8 and the clock at 6, the first fires and firstDue becomes 8, so a
    // pass at 7 returns at once. After a Reset in mid-pass, first describes discarded calls and
    // must not be stored.
    if (self.resets == pass) self.firstDue = first;
}

std::span<DInvoke> DInvokeManager::Queued() { return {InvokeList.data(), used}; }

bool DInvokeManager::IsInvoking(std::string_view key) {
    for (const DInvoke& invoke : Queue().Queued())
        if (!invoke.IsEnd() && invoke.GetKey() == key) return true;
    return false;
}

bool DInvokeManager::IsInvoking(Key& key) {
    DInvokeManager& self = Queue();
    if (key.queue_ != self.id) {
        // An unseen key gets a place with count 0, so the remembered slot is already right when
        // its first call is scheduled.
        key.slot_ = self.SlotOf(key.name_);
        key.queue_ = self.id;
    }
    return self.waitingOf[key.slot_].count > 0;
}

std::vector<std::string> DInvokeManager::PendingKeys() {
    std::vector<std::string> keys;
    for (const DInvoke& invoke : Queue().Queued())
        if (!invoke.IsEnd()) keys.push_back(invoke.GetKey());
    return keys;
}

std::optional<float> DInvokeManager::SecondsToNextDue() {
    DInvokeManager& self = Queue();
    // With no call waiting every entry has ended, and the walk would find none.
    if (!self.dManager || self.waiting == 0) return std::nullopt;
    // Walks the entries instead of using firstDue, which a cancelled call may hold too early.
    std::optional<float> first;
    for (const DInvoke& invoke : self.Queued())
        if (!invoke.IsEnd() && (!first || invoke.GetTargetTime() < *first)) first = invoke.GetTargetTime();
    if (!first) return std::nullopt;
    return *first - self.dManager->CurTime();
}

void DInvokeManager::RemoveInvoke(std::string_view key) {
    DInvokeManager& self = Queue();
    for (size_t i = 0; i < self.used; ++i) {
        DInvoke& invoke = self.InvokeList[i];
        if (!invoke.IsEnd() && invoke.GetKey() == key) {
            // The entry keeps its callback, and whatever that holds, until Reset clears it.
            invoke.SetEnd();
            --self.waitingOf[self.slotOf[i]].count;
            --self.waiting;
        }
    }
}

void DInvokeManager::Reset() {
    DInvokeManager& self = Queue();
    // Must run before used drops to 0, because Queued() spans only the used entries and the
    // callbacks would otherwise stay alive.
    for (DInvoke& invoke : self.Queued()) invoke.Clear();
    self.used = 0;
    // Only the counts are cleared; removing places would invalidate the slots that Key objects
    // remember.
    for (Waiting& w : self.waitingOf) w.count = 0;
    self.waiting = 0;
    self.firstDue = std::numeric_limits<float>::infinity();
    ++self.resets;
}

}  // namespace Zelt::Mechanism
