/*
 * Plays queued events one at a time: Update moves the front event into the current slot and
 * activates it, and its finish callback empties the slot for a later Update.
 */
#include "foundation/EventCache.h"

#include "engine/Log.h"

EventCache::EventCache(std::size_t capacity) { cache_.reserve(capacity); }

void EventCache::Add(std::shared_ptr<IEvent> ev) {
    if (ev) cache_.push_back(std::move(ev));
}

void EventCache::Break(bool isAll) {
    // Held here so an event that reports its finish from Break stays alive through the call.
    if (std::shared_ptr<IEvent> playing = current_) {
        playing->Break();
        current_.reset();
    }
    if (isAll) cache_.clear();
}

void EventCache::Update() {
    if (current_ || cache_.empty()) return;
    std::shared_ptr<IEvent> next = std::move(cache_.front());
    cache_.erase(cache_.begin());
    // Set before Active, because an event may finish inside that call and OnFinish compares it
    // with current_.
    current_ = next;
    next->Active([this](IEvent* finished) { OnFinish(finished); });
}

void EventCache::OnFinish(IEvent* ev) {
    if (ev != current_.get()) engine::Log::Error("[EVENT.CACHE] event finish error!");
    current_.reset();
}
