#include "engine/DelayedCalls.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {
namespace {

struct Call {
    Handle<Component> owner;
    ObjectId destroyTarget{};
    std::string method;
    int64_t dueTicks = 0;
    int64_t repeatTicks = 0;  // 0: once
    uint64_t order = 0;
    bool cancelled = false;
};

struct Calls {
    std::vector<Call> list;
    uint64_t nextOrder = 0;
    // The earliest due tick of the waiting calls (none: the largest tick), kept in the world so the
    // loop, the frame's tick and the loop's look-ahead pass over the list while nothing is due.
    // Stale after a cancel until Refresh, and only ever too early while stale.
    int64_t& earliest = World::Current().delayedCallsDue();
    bool stale = false;
    bool ticking = false;

    void Added(int64_t due) { earliest = std::min(earliest, due); }
    // Drops the cancelled calls (but during a tick, which drops them at its end) and takes the
    // earliest due tick again.
    void Refresh() {
        if (!ticking) std::erase_if(list, [](const Call& c) { return c.cancelled; });
        earliest = std::numeric_limits<int64_t>::max();
        for (const Call& c : list)
            if (!c.cancelled) earliest = std::min(earliest, c.dueTicks);
        stale = false;
    }
};

Calls& TheCalls() { return World::Current().Get<Calls>(); }

}  // namespace

void DelayedCalls::Invoke(Component* owner, std::string_view method, float delay, float repeatRate) {
    Call call;
    call.owner = owner;
    call.method = std::string(method);
    call.dueTicks = Time::scaledTicks() + Time::SecondsToTicks(std::max(0.0f, delay));
    call.repeatTicks = repeatRate > 0.0f ? Time::SecondsToTicks(repeatRate) : 0;
    Calls& calls = TheCalls();
    call.order = calls.nextOrder++;
    calls.Added(call.dueTicks);
    calls.list.push_back(std::move(call));
}

void DelayedCalls::Schedule(Object* toDestroy, float delay) {
    if (!toDestroy) return;
    Call call;
    call.destroyTarget = toDestroy->id();
    call.dueTicks = Time::scaledTicks() + Time::SecondsToTicks(delay);
    Calls& calls = TheCalls();
    call.order = calls.nextOrder++;
    calls.Added(call.dueTicks);
    calls.list.push_back(std::move(call));
}

void DelayedCalls::Cancel(const Component* owner, std::string_view method) {
    Calls& calls = TheCalls();
    for (Call& c : calls.list) {
        if (!c.cancelled && c.owner.get() == owner && c.method == method) c.cancelled = calls.stale = true;
    }
}

void DelayedCalls::CancelAll(const Component* owner) {
    Calls& calls = TheCalls();
    for (Call& c : calls.list) {
        if (!c.cancelled && c.owner.get() == owner && !c.method.empty()) c.cancelled = calls.stale = true;
    }
}

bool DelayedCalls::IsPending(const Component* owner, std::string_view method) {
    return std::any_of(TheCalls().list.begin(), TheCalls().list.end(), [&](const Call& c) {
        return !c.cancelled && c.owner.get() == owner && c.method == method;
    });
}

bool DelayedCalls::IsPending(const Component* owner) {
    return std::any_of(TheCalls().list.begin(), TheCalls().list.end(), [&](const Call& c) {
        return !c.cancelled && !c.method.empty() && c.owner.get() == owner;
    });
}

std::optional<int64_t> DelayedCalls::NextDueTicks() {
    // The world's earliest tick is only ever too early: at the largest tick none waits, and the
    // calls are not looked up (the planner asks before each frame, mostly with none).
    if (World::Current().delayedCallsDue() == std::numeric_limits<int64_t>::max()) return std::nullopt;
    Calls& calls = TheCalls();
    if (calls.stale) calls.Refresh();
    if (calls.earliest == std::numeric_limits<int64_t>::max()) return std::nullopt;
    return calls.earliest;
}

void DelayedCalls::Tick() {
    auto& calls = TheCalls();
    const int64_t now = Time::scaledTicks();
    // Too early while stale, never too late: nothing is due before it.
    if (now < calls.earliest) return;
    calls.ticking = true;
    std::vector<size_t> due;
    for (size_t i = 0; i < calls.list.size(); ++i) {
        if (!calls.list[i].cancelled && calls.list[i].dueTicks <= now) due.push_back(i);
    }
    std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        const Call& x = calls.list[a];
        const Call& y = calls.list[b];
        return x.dueTicks != y.dueTicks ? x.dueTicks < y.dueTicks : x.order < y.order;
    });
    // Copy the due calls out: a call may add or cancel others while it runs.
    std::vector<uint64_t> dueOrders;
    for (size_t i : due) dueOrders.push_back(calls.list[i].order);
    for (uint64_t order : dueOrders) {
        auto it = std::find_if(calls.list.begin(), calls.list.end(),
                               [order](const Call& c) { return c.order == order; });
        if (it == calls.list.end() || it->cancelled) continue;
        if (it->method.empty()) {
            it->cancelled = true;
            if (Object* target = Object::Find(it->destroyTarget)) GameObject::Destroy(target);
            continue;
        }
        Component* owner = it->owner.get();
        std::string method = it->method;
        if (it->repeatTicks > 0) {
            it->dueTicks += it->repeatTicks;
        } else {
            it->cancelled = true;
        }
        if (!owner) {
            it->cancelled = true;
            continue;
        }
        // Like a disabled component, an inactive object lets its due calls pass without running them.
        if (owner->gameObject()->activeInHierarchy()) owner->CallMethod(method);
    }
    calls.ticking = false;
    calls.Refresh();
}

}  // namespace engine
