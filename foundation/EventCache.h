#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "foundation/IEvent.h"

// A queue of events played one after another: Update starts the next queued event when none is
// playing; the playing event's finish callback frees the slot for the next Update.
class EventCache {
  public:
    explicit EventCache(std::size_t capacity = 0);

    // Queued events, the one being played not included.
    int count() const { return static_cast<int>(cache_.size()); }
    IEvent* current() const { return current_.get(); }

    // Queues an event; a null event is ignored.
    void Add(std::shared_ptr<IEvent> ev);
    // Breaks and drops the playing event; with isAll also empties the queue.
    void Break(bool isAll);
    // Empties the queue and leaves the playing event.
    void Clear() { cache_.clear(); }
    // The owner calls this every frame.
    void Update();
    // The finish callback handed to the playing event. A stale event is logged as an error; the
    // slot is freed in every case.
    void OnFinish(IEvent* ev);

  private:
    std::vector<std::shared_ptr<IEvent>> cache_;
    std::shared_ptr<IEvent> current_;
};
