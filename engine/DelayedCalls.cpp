#include "engine/DelayedCalls.h"

#include <algorithm>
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
};

Calls& TheCalls() { return World::Current().Get<Calls>(); }

}  // namespace

void DelayedCalls::Invoke(Component* owner, std::string_view method, float delay, float repeatRate) {
    Call call;
    call.owner = owner;
    call.method = std::string(method);
    call.dueTicks = Time::scaledTicks() + Time::SecondsToTicks(std::max(0.0f, delay));
    call.repeatTicks = repeatRate > 0.0f ? Time::SecondsToTicks(repeatRate) : 0;
    call.order = TheCalls().nextOrder++;
    TheCalls().list.push_back(std::move(call));
}

void DelayedCalls::Schedule(Object* toDestroy, float delay) {
    if (!toDestroy) return;
    Call call;
    call.destroyTarget = toDestroy->id();
    call.dueTicks = Time::scaledTicks() + Time::SecondsToTicks(delay);
    call.order = TheCalls().nextOrder++;
    TheCalls().list.push_back(std::move(call));
}

void DelayedCalls::Cancel(const Component* owner, std::string_view method) {
    for (Call& c : TheCalls().list) {
        if (c.owner.get() == owner && c.method == method) c.cancelled = true;
    }
}

void DelayedCalls::CancelAll(const Component* owner) {
    for (Call& c : TheCalls().list) {
        if (c.owner.get() == owner && !c.method.empty()) c.cancelled = true;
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
    std::optional<int64_t> next;
    for (const Call& c : TheCalls().list) {
        if (!c.cancelled && (!next || c.dueTicks < *next)) next = c.dueTicks;
    }
    return next;
}

void DelayedCalls::Tick() {
    auto& calls = TheCalls();
    const int64_t now = Time::scaledTicks();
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
    calls.list.erase(
        std::remove_if(calls.list.begin(), calls.list.end(), [](const Call& c) { return c.cancelled; }),
        calls.list.end());
}

}  // namespace engine
