/*
 * Keeps a record of requests that await an answer, in two lists held by the one instance that Inst
 * returns. The static functions pick a list by id through ListOf, or walk both, lobby list first.
 * Lock stamps an entry with the real-time clock, Unlock erases it, and IsDisorder compares the
 * stamps with the clock to find a request that has waited too long.
 */
#include "net/Packet.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/Singleton.h"

Packet& Packet::Inst() {
    return Singleton<Packet>::Inst([] { return new Packet(); });
}

// 9999 falls in packetLock and 10000 in packetAXLock. Lock, Unlock and IsLock all choose here, so
// an id is looked up where it was stored.
std::vector<Packet::Held>& Packet::ListOf(std::uint16_t type) {
    return type >= FirstMatchId ? Inst().packetAXLock : Inst().packetLock;
}

bool Packet::Lock(std::uint16_t type) {
    // A second Lock keeps the first stamp, so repeated attempts cannot make a stuck request look
    // young.
    if (IsLock(type)) return false;
    ListOf(type).push_back({type, engine::Time::realtimeSinceStartup()});
    return true;
}

void Packet::Unlock(std::uint16_t type) {
    std::erase_if(ListOf(type), [type](const Held& held) { return held.type == type; });
}

bool Packet::IsLock(std::uint16_t type) {
    const std::vector<Held>& list = ListOf(type);
    return std::any_of(list.begin(), list.end(), [type](const Held& held) { return held.type == type; });
}

void Packet::UnlockAll() { Inst().packetLock.clear(); }
void Packet::UnlockAllAX() { Inst().packetAXLock.clear(); }

void Packet::RefreshLockTime() {
    double now = engine::Time::realtimeSinceStartup();
    for (Held& held : Inst().packetLock) held.lockedTime = now;
    for (Held& held : Inst().packetAXLock) held.lockedTime = now;
}

bool Packet::IsDisorder(float normalTime) {
    double now = engine::Time::realtimeSinceStartup();
    // With a limit of 10, a lock taken at 5.0 turns stale at exactly 15.0.
    auto stale = [&](const Held& held) { return now - held.lockedTime >= normalTime; };
    return std::any_of(Inst().packetLock.begin(), Inst().packetLock.end(), stale) ||
           std::any_of(Inst().packetAXLock.begin(), Inst().packetAXLock.end(), stale);
}

void Packet::LogLockedPacket() {
    for (std::uint16_t type : Locked()) engine::Log::Output(" >> [{0}].{0}", type);
}

std::vector<std::uint16_t> Packet::Locked() {
    std::vector<std::uint16_t> ids;
    for (const Held& held : Inst().packetLock) ids.push_back(held.type);
    for (const Held& held : Inst().packetAXLock) ids.push_back(held.type);
    return ids;
}
