#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "match/sim/core/DInvoke.h"

namespace Zelt::Mechanism {

class IDefence;

// The keyed delayed-call queue that every step of a play runs on, timed by the defence play clock
// (the registered coordinator's CurTime). One queue serves the whole simulation: the current
// match's, or the thread's own for a simulation run without a match.
//
// Ordering: entries fire in the order they were scheduled, not by due time, each at most once.
// A pass visits the entries appended by its own callbacks, so a call scheduled from a callback
// with a delay of 0 or less fires in that same pass; scheduled outside a pass, it fires in the
// next one. The clock is re-read for every entry, so a callback that moves the clock changes what
// the rest of the pass finds due. A callback that empties the queue ends the pass: calls it
// schedules after emptying wait for the next pass.
class DInvokeManager {
  public:
    // This thread's one instance (see Singleton).
    static DInvokeManager& Inst();

    DInvokeManager();
    DInvokeManager(const DInvokeManager&) = delete;
    DInvokeManager& operator=(const DInvokeManager&) = delete;

    // A key asked after often: the first ask finds where the queue counts its waiting calls, later asks
    // of the same queue read the count straight away.
    class Key {
      public:
        explicit Key(std::string_view name) : name_(name) {}

      private:
        friend class DInvokeManager;
        std::string name_;
        uint64_t queue_ = 0;  // the queue the place was found in; none while 0
        size_t slot_ = 0;
    };

    // Registers the coordinator whose clock times the queue; a later one replaces it.
    static void SetManager(IDefence* mgr);
    // Forgets mgr as the clock owner when it is the registered one, and empties the queue, so a
    // coordinator that is destroyed never times the queue and none of its calls outlives it.
    static void ReleaseManager(IDefence* mgr);
    // Schedules func delay seconds from now on the defence clock. Several live entries may share
    // a key. Dropped while no coordinator is registered.
    static void Invoke(std::string_view key, InvokeFunc func, float delay);
    // One pass over the queue (nothing without a registered coordinator).
    static void Update();
    // Whether a call with the key is waiting.
    static bool IsInvoking(std::string_view key);
    static bool IsInvoking(Key& key);
    // The keys of every waiting call, in scheduling order: empty once a play has run to its end.
    static std::vector<std::string> PendingKeys();
    // The defence-clock seconds until the first waiting call is due (0 or less: due now); none when
    // no call waits or no coordinator times the queue.
    static std::optional<float> SecondsToNextDue();
    // Cancels every waiting call with the key.
    static void RemoveInvoke(std::string_view key);
    // Empties the queue; fired and cancelled entries are kept until then. The entries' room stays for
    // the next play's calls.
    static void Reset();
    // The queue of the match this thread plays; the thread's own queue while null.
    static void UseQueue(DInvokeManager* queue) { current_ = queue; }

  private:
    static inline thread_local constinit DInvokeManager* current_ = nullptr;

    // The queue the static entries work on.
    static DInvokeManager& Queue();

    void LowerFirstDue(float due);
    // The key's place in waitingOf, added when new.
    size_t SlotOf(std::string_view key);
    std::span<DInvoke> Queued();

    IDefence* dManager = nullptr;
    // The queue is the first `used` entries; those past it are room kept from earlier plays.
    std::vector<DInvoke> InvokeList;
    size_t used = 0;
    // How many calls of each key the queue has seen wait, and each entry's key's place there (kept
    // beside InvokeList). A count goes down before its call fires, so that the callback already finds
    // it gone, as the entry's own end flag tells; places stay while the queue lives.
    struct Waiting {
        std::string key;
        size_t count = 0;
    };
    std::vector<Waiting> waitingOf;
    std::vector<size_t> slotOf;
    size_t waiting = 0;  // the sum of waitingOf's counts: the calls not ended
    uint64_t id;         // no two queues of a run share one, so a Key never takes one queue for another
    // No waiting call is due before this (cancelled ones may still count).
    float firstDue = std::numeric_limits<float>::infinity();
    uint64_t resets = 0;  // counts emptyings, so a pass can tell its list was emptied under it
};

}  // namespace Zelt::Mechanism
