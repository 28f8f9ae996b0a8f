#pragma once
#include <cstdint>
#include <type_traits>
#include <vector>

// The request locks: a request type is locked while its answer is outstanding, so it is never
// sent twice, and the watchdog (PacketChecker) sees a request that stays unanswered. Lobby ids
// (below 10 000) and match-server ids (10 000 and up) are kept in two lists. Each lock keeps the
// time it was taken, on the loop's real-time clock, so one stuck request is seen however many
// others come and go.
class Packet {
  public:
    // This thread's one instance (see Singleton).
    static Packet& Inst();

    static constexpr std::uint16_t FirstMatchId = 10000;

    // False, changing nothing, when the id is already locked.
    static bool Lock(std::uint16_t type);
    static void Unlock(std::uint16_t type);
    static bool IsLock(std::uint16_t type);
    template <typename E>
    requires std::is_enum_v<E>
    static bool Lock(E type) { return Lock(static_cast<std::uint16_t>(type)); }
    template <typename E>
    requires std::is_enum_v<E>
    static void Unlock(E type) { Unlock(static_cast<std::uint16_t>(type)); }
    template <typename E>
    requires std::is_enum_v<E>
    static bool IsLock(E type) { return IsLock(static_cast<std::uint16_t>(type)); }
    static void UnlockAll();
    static void UnlockAllAX();
    // Every lock's time starts again now (the app came back from the background).
    static void RefreshLockTime();
    // Some lock is at least `normalTime` seconds old.
    static bool IsDisorder(float normalTime);
    // " >> [id].id" per locked id, lobby ids first.
    static void LogLockedPacket();
    static std::vector<std::uint16_t> Locked();

  private:
    struct Held {
        std::uint16_t type;
        double lockedTime;
    };
    std::vector<Held> packetLock;
    std::vector<Held> packetAXLock;
    static std::vector<Held>& ListOf(std::uint16_t type);
};
