#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
class TlsContext;
class TlsStream;
}  // namespace engine

// The TLS handshakes of the server's new connections, on threads of their own: a login's key
// exchange and signature are most of what it costs the server, and the accepting thread is left
// to the messages. A socket is handed in as accepted and comes back as a stream ready for
// messages, or as the reason it failed: the handshake's own error, or one not done in time.
class HandshakePool {
  public:
    struct Ended {
        int listener = 0;                           // the slot it was accepted on
        std::unique_ptr<engine::TlsStream> stream;  // null when the handshake failed
        std::string error;
    };

    // `ended` runs on a pool thread each time handshakes have ended, so that their owner looks.
    HandshakePool(std::shared_ptr<engine::TlsContext> tls, int threads, std::chrono::milliseconds timeout,
                  std::function<void()> ended);
    // Stops the threads; the handshakes still under way are cut.
    ~HandshakePool();
    HandshakePool(const HandshakePool&) = delete;
    HandshakePool& operator=(const HandshakePool&) = delete;

    // Takes over a socket just accepted on the listener.
    void Add(int listener, int fd);
    // The handshakes ended since the last call.
    std::vector<Ended> Take();

  private:
    struct Worker {
        std::mutex mutex;
        std::vector<std::pair<int, int>> added;  // listener, socket
        int wakeFd = -1;
        std::jthread thread;
    };
    void Run(Worker& worker, const std::stop_token& stop);

    std::shared_ptr<engine::TlsContext> tls;
    const std::chrono::milliseconds timeout;
    std::function<void()> onEnded;
    std::mutex endedMutex;
    std::vector<Ended> ended;
    std::vector<std::unique_ptr<Worker>> workers;
    std::size_t next = 0;  // the worker the next socket goes to
};
