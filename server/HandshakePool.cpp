/*
 * Carries accepted sockets through their TLS handshakes on a few worker threads, each polling its
 * own set of sockets together with an eventfd. Add hands a socket to one worker under that
 * worker's lock and wakes it. The worker steps each handshake as its socket becomes ready, until
 * it succeeds, fails or passes its deadline. Results gather in one list shared by the workers, the
 * callback tells the owner to look, and Take empties the list.
 */
#include "server/HandshakePool.h"

#include <fmt/format.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "engine/net/TlsStream.h"

namespace {

using Clock = std::chrono::steady_clock;

// An eventfd adds up what is written to it and stays readable until read, so several wakes before
// the worker looks merge into one and none is lost.
void WakeUp(int fd) {
    std::uint64_t one = 1;
    [[maybe_unused]] ssize_t wrote = ::write(fd, &one, sizeof one);
}

}  // namespace

HandshakePool::HandshakePool(std::shared_ptr<engine::TlsContext> tls, int threads,
                             std::chrono::milliseconds timeout, std::function<void()> ended)
    : tls(std::move(tls)), timeout(timeout), onEnded(std::move(ended)) {
    for (int i = 0; i < threads; ++i) {
        auto worker = std::make_unique<Worker>();
        worker->wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        // The worker lives on the heap, so this reference stays good while the vector grows. Its
        // descriptor is made before the thread that polls it starts.
        Worker& own = *worker;
        worker->thread = std::jthread([this, &own](std::stop_token stop) { Run(own, stop); });
        workers.push_back(std::move(worker));
    }
}

HandshakePool::~HandshakePool() {
    for (auto& worker : workers) {
        worker->thread.request_stop();
        // The stop request alone does not end a poll; the write does.
        WakeUp(worker->wakeFd);
        worker->thread.join();
        // Once the thread has joined nobody else touches this list, so it needs no lock. These
        // sockets were handed in but never reached a stream, so they are closed by hand.
        for (auto [listener, fd] : worker->added) ::close(fd);
        ::close(worker->wakeFd);
    }
}

void HandshakePool::Add(int listener, int fd) {
    // Workers take turns: with three of them, sockets go to 0, 1, 2, 0 and so on. The pool needs
    // at least one worker, and since the counter has no lock, Add belongs to one thread.
    Worker& worker = *workers[next++ % workers.size()];
    {
        std::lock_guard lock(worker.mutex);
        worker.added.emplace_back(listener, fd);
    }
    WakeUp(worker.wakeFd);
}

std::vector<HandshakePool::Ended> HandshakePool::Take() {
    std::lock_guard lock(endedMutex);
    return std::exchange(ended, {});
}

void HandshakePool::Run(Worker& worker, const std::stop_token& stop) {
    struct Pending {
        int listener;
        std::unique_ptr<engine::TlsStream> stream;
        Clock::time_point deadline;
    };
    std::vector<Pending> pending;
    std::vector<pollfd> waits;
    const std::string overdue =
        fmt::format("no connect handshake within {0} s", std::chrono::duration<double>(timeout).count());
    while (!stop.stop_requested()) {
        const Clock::time_point now = Clock::now();
        // With nothing pending the poll sleeps for one timeout at most; otherwise until the
        // nearest deadline.
        Clock::time_point soonest = now + timeout;
        // Entry 0 is the wake descriptor, so the handshake at index i is found at i + 1.
        waits.assign(1, {worker.wakeFd, POLLIN, 0});
        for (const Pending& p : pending) {
            waits.push_back(
                {p.stream->fd(), static_cast<short>(p.stream->wantsWrite() ? POLLOUT : POLLIN), 0});
            soonest = std::min(soonest, p.deadline);
        }
        // Rounded up: with 2.4 ms left it waits 3, where 2 would wake too early and then spin on
        // waits of 0 until the deadline.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(soonest - now).count();
        ::poll(waits.data(), waits.size(), static_cast<int>(std::max<long>(wait, 0)));
        std::uint64_t count = 0;
        // Reset before the added sockets are collected: an Add that comes in between leaves the
        // descriptor readable, so the next poll returns at once. The other way round its wake
        // could be swallowed.
        [[maybe_unused]] ssize_t got = ::read(worker.wakeFd, &count, sizeof count);

        std::vector<Ended> done;
        // A socket is tried as it comes: the client's hello has often come with it.
        std::vector<bool> due(pending.size());
        // Any event counts, errors and hang-ups included, so that a broken connection is noticed
        // by the handshake itself.
        for (std::size_t i = 0; i < pending.size(); ++i) due[i] = waits[i + 1].revents != 0;
        std::vector<std::pair<int, int>> added;
        {
            std::lock_guard lock(worker.mutex);
            // Only the swap happens under the lock, so Add never waits for TLS work.
            added.swap(worker.added);
        }
        for (auto [listener, fd] : added) {
            std::string error;
            std::unique_ptr<engine::TlsStream> stream = engine::TlsStream::Adopt(fd, tls, {}, error);
            if (!stream) {
                done.push_back({listener, nullptr, error});
                continue;
            }
            pending.push_back({listener, std::move(stream), Clock::now() + timeout});
            // Keeps this list as long as the pending one; the loop below reads both by the same
            // index.
            due.push_back(true);
        }
        // Read afresh, because the time taken at the top of the turn is from before the wait.
        const Clock::time_point checked = Clock::now();
        for (std::size_t i = 0; i < pending.size(); ++i) {
            Pending& p = pending[i];
            // A socket without news counts as still waiting, which leaves only its deadline to be
            // checked. A handshake that completes on this very turn succeeds even if its deadline
            // has passed.
            const engine::TlsStream::Io io =
                due[i] ? p.stream->Handshake() : engine::TlsStream::Io::WouldBlock;
            if (io == engine::TlsStream::Io::Ok) {
                done.push_back({p.listener, std::move(p.stream), {}});
            } else if (io == engine::TlsStream::Io::Error) {
                done.push_back({p.listener, nullptr, "TLS handshake: " + p.stream->lastError()});
                p.stream.reset();
            } else if (checked >= p.deadline) {
                done.push_back({p.listener, nullptr, overdue});
                p.stream.reset();
            }
        }
        // What ended leaves: its stream went on with it, or was closed.
        std::erase_if(pending, [](const Pending& p) { return !p.stream; });
        if (done.empty()) continue;
        {
            std::lock_guard lock(endedMutex);
            for (Ended& e : done) ended.push_back(std::move(e));
        }
        // Called after the results are in the list and the lock is released, so the callback may
        // call Take itself.
        onEnded();
    }
}
