/*
 * Opens a TCP connection and completes the TLS handshake on a worker thread, using non-blocking
 * sockets and poll. Run resolves the host, tries the addresses through ConnectOne, hands the
 * socket to a TlsStream and drives its handshake; both waits go through WaitFor. They share one
 * deadline, and the same stop token ends either. The worker then passes the outcome to the
 * completion unless a stop was requested.
 */
#include "engine/net/TlsConnector.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "engine/net/TlsContext.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

// Waits for the socket in short slices, so a cancel is seen within one of them. False when the
// connect was cancelled or the deadline passed.
bool WaitFor(int fd, short events, Clock::time_point deadline, const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd wait{fd, events, 0};
        // With 120 ms left it polls for 50, 50 and then about 20. An interrupted poll only leads
        // to another round, and a socket error counts as ready, so the caller must find out what
        // happened.
        if (::poll(&wait, 1, static_cast<int>(left < 50 ? left : 50)) > 0) return true;
    }
    return false;
}

// A connected socket to one address, or -1 with `error` set.
int ConnectOne(const addrinfo& address, Clock::time_point deadline, const std::stop_token& stop,
               std::string& error) {
    int fd =
        ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0) {
        error = std::strerror(errno);
        return -1;
    }
    if (::connect(fd, address.ai_addr, address.ai_addrlen) != 0 && errno != EINPROGRESS) {
        error = std::strerror(errno);
        ::close(fd);
        return -1;
    }
    int soError = 0;
    socklen_t length = sizeof soError;
    if (!WaitFor(fd, POLLOUT, deadline, stop)) {
        error = stop.stop_requested() ? "cancelled" : "the connect timed out";
        ::close(fd);
        return -1;
    }
    // Writable only means the connect has ended; SO_ERROR tells whether it succeeded, and a
    // refused connection shows up here.
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &length) != 0 || soError != 0) {
        error = std::strerror(soError ? soError : errno);
        ::close(fd);
        return -1;
    }
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

}  // namespace

TlsConnector::TlsConnector(std::string host, std::uint16_t port, std::shared_ptr<TlsContext> context,
                           Completion completion, int timeoutMs)
    : worker_([host = std::move(host), port, context = std::move(context), completion = std::move(completion),
               timeoutMs](std::stop_token stop) {
          Outcome outcome = Run(stop, host, port, context, timeoutMs);
          // A stream opened just as the stop came is closed with outcome. The completion must not
          // destroy the connector, since the destructor would then join the thread it runs on.
          if (!stop.stop_requested()) completion(std::move(outcome));
      }) {}

TlsConnector::~TlsConnector() {
    worker_.request_stop();
    if (worker_.joinable()) worker_.join();
}

TlsConnector::Outcome TlsConnector::Run(const std::stop_token& stop, const std::string& host,
                                        std::uint16_t port, const std::shared_ptr<TlsContext>& context,
                                        int timeoutMs) {
    Outcome outcome;
    if (!context) {
        outcome.error = "no certificate authority to check the server against";
        return outcome;
    }
    // Of 5000 ms, 1200 spent on the lookup and on refused addresses leave 3800 for the rest.
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    std::string service = std::to_string(port);
    if (int code = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found); code != 0) {
        outcome.error = "cannot resolve " + host + ": " + ::gai_strerror(code);
        return outcome;
    }
    int fd = -1;
    std::string error = "no address";
    // Stops at the first connected socket; if there is none, error keeps the reason of the last
    // address tried.
    for (addrinfo* address = found; address && fd < 0 && !stop.stop_requested(); address = address->ai_next)
        fd = ConnectOne(*address, deadline, stop, error);
    ::freeaddrinfo(found);
    if (fd < 0) {
        outcome.error = "cannot connect to " + host + ":" + service + ": " + error;
        return outcome;
    }
    // Adopt owns fd from here and closes it on failure, when the loop is skipped and outcome.error
    // is already set.
    std::unique_ptr<TlsStream> stream = TlsStream::Adopt(fd, context, host, outcome.error);
    while (stream) {
        TlsStream::Io io = stream->Handshake();
        if (io == TlsStream::Io::Ok) {
            outcome.stream = std::move(stream);
            break;
        }
        if (io != TlsStream::Io::WouldBlock) {
            outcome.error = stream->lastError();
            break;
        }
        // The handshake may wait to send as well as to receive, so the direction is asked anew
        // each round.
        if (!WaitFor(stream->fd(), stream->wantsWrite() ? POLLOUT : POLLIN, deadline, stop)) {
            outcome.error = stop.stop_requested() ? "cancelled" : "the TLS handshake timed out";
            break;
        }
    }
    return outcome;
}

}  // namespace engine
