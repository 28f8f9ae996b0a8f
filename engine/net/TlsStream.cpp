/*
 * Runs TLS over a non-blocking socket that it owns from Adopt until Close. Handshake, reads and
 * writes each empty OpenSSL's error queue, make the call and pass a failure to Failed, which sorts
 * it into would block, closed or error and notes the direction to wait for. Only WriteAll waits
 * for the socket itself; elsewhere the caller does, guided by wantsWrite. PipeGuard surrounds
 * reads too, since TLS can send during a read.
 */
#include "engine/net/TlsStream.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>

#include "engine/OpenSsl.h"
#include "engine/net/TlsContext.h"

namespace engine {

namespace {

// Address literals take another path in Adopt: SNI carries host names only, and a certificate
// lists addresses apart from names.
bool IsAddressLiteral(const std::string& name) {
    unsigned char buffer[sizeof(in6_addr)];
    return inet_pton(AF_INET, name.c_str(), buffer) == 1 || inet_pton(AF_INET6, name.c_str(), buffer) == 1;
}

std::atomic<bool> pipeSignalIgnored{false};

// A write to a connection the peer has closed raises SIGPIPE, which would end the program; unless
// the host ignores it, it is held off on this thread while OpenSSL touches the socket and dropped
// if it came, and the write reports its error instead.
class PipeGuard {
  public:
    // held_ is fixed here so that the destructor undoes exactly what was done, even if
    // IgnorePipeSignal runs in between.
    PipeGuard() : held_(!pipeSignalIgnored.load(std::memory_order_relaxed)) {
        if (!held_) return;
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        // A SIGPIPE that was already pending did not come from this write, and the destructor
        // leaves it.
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipe, &previous_);
    }
    ~PipeGuard() {
        if (!held_) return;
        sigset_t pending;
        sigpending(&pending);
        if (!wasPending_ && sigismember(&pending, SIGPIPE) == 1) {
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            timespec none{0, 0};
            // Takes the signal off without waiting; this must happen before the old mask returns,
            // or the signal would be delivered then.
            sigtimedwait(&pipe, nullptr, &none);
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }

  private:
    bool held_;
    sigset_t previous_;
    bool wasPending_ = false;
};

}  // namespace

void TlsStream::IgnorePipeSignal() {
    signal(SIGPIPE, SIG_IGN);
    pipeSignalIgnored.store(true, std::memory_order_relaxed);
}

// Takes over fd in every case: it is closed here on failure and by the stream otherwise. peerName
// is used on the client side only.
std::unique_ptr<TlsStream> TlsStream::Adopt(int fd, const std::shared_ptr<TlsContext>& context,
                                            std::string_view peerName, std::string& error) {
    int flags = fcntl(fd, F_GETFL, 0);
    SSL* ssl = Ssl().SSL_new(context->native());
    if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0 || !ssl || Ssl().SSL_set_fd(ssl, fd) != 1) {
        error = "cannot set up TLS on the socket: " + TlsContext::LastError();
        Ssl().SSL_free(ssl);
        ::close(fd);
        return nullptr;
    }
    // Lets a write that would block be repeated from another address, as when the caller's buffer
    // has moved; the bytes must still be the same.
    Ssl().SSL_set_mode(ssl, SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    if (context->isServer()) {
        Ssl().SSL_set_accept_state(ssl);
    } else {
        std::string name(peerName);
        bool named = IsAddressLiteral(name)
                         ? Ssl().X509_VERIFY_PARAM_set1_ip_asc(Ssl().SSL_get0_param(ssl), name.c_str()) == 1
                         : Ssl().SSL_set_tlsext_host_name(ssl, name.c_str()) == 1 &&
                               Ssl().SSL_set1_host(ssl, name.c_str()) == 1;
        if (!named) {
            error = "cannot check the server's name " + name + ": " + TlsContext::LastError();
            Ssl().SSL_free(ssl);
            ::close(fd);
            return nullptr;
        }
        Ssl().SSL_set_connect_state(ssl);
    }
    return std::unique_ptr<TlsStream>(new TlsStream(fd, ssl));
}

TlsStream::~TlsStream() { Close(); }

// May be called again: ssl_ and fd_ are cleared, so the destructor finds nothing left to free
// after a Close.
void TlsStream::Close() {
    PipeGuard guard;
    if (ssl_) {
        // A close notice where the socket takes it; a peer gone already is no error here.
        if (fd_ >= 0 && Ssl().SSL_is_init_finished(ssl_)) Ssl().SSL_shutdown(ssl_);
        Ssl().SSL_free(ssl_);
        ssl_ = nullptr;
    }
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    Ssl().ERR_clear_error();
}

// Must directly follow the failed call on the same thread, because SSL_get_error reads the error
// queue and errno carries the system's reason.
TlsStream::Io TlsStream::Failed(int result, const char* what) {
    int code = Ssl().SSL_get_error(ssl_, result);
    if (code == SSL_ERROR_WANT_READ || code == SSL_ERROR_WANT_WRITE) {
        wantsWrite_ = code == SSL_ERROR_WANT_WRITE;
        return Io::WouldBlock;
    }
    // The peer may end with a close notice or drop the connection without one; OpenSSL can also
    // report the second as the SSL error tested next.
    if (code == SSL_ERROR_ZERO_RETURN ||
        (code == SSL_ERROR_SYSCALL && Ssl().ERR_peek_error() == 0 && result == 0)) {
        Ssl().ERR_clear_error();
        lastError_ = "the peer closed the connection";
        return Io::Closed;
    }
    if (code == SSL_ERROR_SSL &&
        ERR_GET_REASON(Ssl().ERR_peek_error()) == SSL_R_UNEXPECTED_EOF_WHILE_READING) {
        Ssl().ERR_clear_error();
        lastError_ = "the peer closed the connection";
        return Io::Closed;
    }
    int savedErrno = errno;
    lastError_ = std::string(what) + ": ";
    if (code == SSL_ERROR_SYSCALL && Ssl().ERR_peek_error() == 0)
        lastError_ += std::strerror(savedErrno);
    else
        lastError_ += TlsContext::LastError();
    if (code == SSL_ERROR_SSL && what == std::string_view("TLS handshake")) {
        // Adds why the certificate was refused, which the queue's text gives only in general
        // terms.
        long verify = Ssl().SSL_get_verify_result(ssl_);
        if (verify != X509_V_OK)
            lastError_ += std::string(" (") + Ssl().X509_verify_cert_error_string(verify) + ")";
    }
    return Io::Error;
}

TlsStream::Io TlsStream::Handshake() {
    if (!ssl_) return Io::Error;
    PipeGuard guard;
    Ssl().ERR_clear_error();
    int result = Ssl().SSL_do_handshake(ssl_);
    if (result == 1) return Io::Ok;
    Io io = Failed(result, "TLS handshake");
    // A peer that leaves during the handshake has failed it; lastError_ keeps the reason.
    return io == Io::Closed ? Io::Error : io;
}

TlsStream::Io TlsStream::ReadAvailable(std::vector<std::uint8_t>& into) {
    if (!ssl_) return Io::Closed;
    PipeGuard guard;
    std::uint8_t chunk[16384];
    for (;;) {
        Ssl().ERR_clear_error();
        int got = Ssl().SSL_read(ssl_, chunk, sizeof chunk);
        if (got > 0) {
            // Bytes that arrived before a close or an error are already in the caller's vector,
            // whatever is returned.
            into.insert(into.end(), chunk, chunk + got);
            continue;
        }
        Io io = Failed(got, "TLS read");
        return io == Io::WouldBlock ? Io::Ok : io;
    }
}

// Bytes OpenSSL has already taken off the socket do not show in poll, so Readable asks here first.
bool TlsStream::Buffered() const { return ssl_ && Ssl().SSL_has_pending(ssl_) == 1; }

bool TlsStream::Readable() const {
    if (!ssl_ || Buffered()) return true;
    pollfd wait{fd_, POLLIN, 0};
    return ::poll(&wait, 1, 0) != 0;
}

TlsStream::Io TlsStream::WriteAll(std::span<const std::uint8_t> bytes, int timeoutMs) {
    if (!ssl_) return Io::Error;
    PipeGuard guard;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::size_t done = 0;
    while (done < bytes.size()) {
        Ssl().ERR_clear_error();
        int wrote = Ssl().SSL_write(ssl_, bytes.data() + done, static_cast<int>(bytes.size() - done));
        if (wrote > 0) {
            done += static_cast<std::size_t>(wrote);
            continue;
        }
        Io io = Failed(wrote, "TLS write");
        if (io != Io::WouldBlock) return Io::Error;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            lastError_ = "TLS write: the send time-out passed";
            return Io::Error;
        }
        // A TLS write can need incoming data first, hence wantsWrite_. With a limit of 200 ms and
        // 150 gone, this waits at most 50; the result is not needed, as the loop tries again and
        // tests the deadline.
        pollfd wait{fd_, static_cast<short>(wantsWrite_ ? POLLOUT : POLLIN), 0};
        ::poll(&wait, 1, static_cast<int>(left.count()));
    }
    return Io::Ok;
}

TlsStream::Io TlsStream::WriteSome(std::span<const std::uint8_t> bytes, std::size_t& written) {
    written = 0;
    if (!ssl_) return Io::Error;
    PipeGuard guard;
    while (written < bytes.size()) {
        Ssl().ERR_clear_error();
        const std::size_t left = std::min<std::size_t>(bytes.size() - written, INT_MAX);
        int wrote = Ssl().SSL_write(ssl_, bytes.data() + written, static_cast<int>(left));
        if (wrote > 0) {
            written += static_cast<std::size_t>(wrote);
            continue;
        }
        Io io = Failed(wrote, "TLS write");
        // Ok with written short of the size means the socket is full. Part of the remaining bytes
        // may already be on their way, so the next call must begin with those same bytes.
        return io == Io::WouldBlock ? Io::Ok : Io::Error;
    }
    return Io::Ok;
}

}  // namespace engine
