#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct ssl_st;

namespace engine {

class TlsContext;

// One TCP connection inside TLS on a non-blocking socket, owned: closing or destroying the stream
// closes the socket. Nothing here waits except WriteAll, and that only up to its time-out.
class TlsStream {
  public:
    enum class Io { Ok, WouldBlock, Closed, Error };

    // Takes ownership of the connected socket `fd` (made non-blocking here). A client context
    // checks that the peer's certificate names `peerName` (a host name or a literal address).
    // Null, with `error` set and the socket closed, when the TLS state cannot be made.
    static std::unique_ptr<TlsStream> Adopt(int fd, const std::shared_ptr<TlsContext>& context,
                                            std::string_view peerName, std::string& error);
    // Ignores SIGPIPE for the rest of the process: a host that never wants it says so once, and
    // its streams then skip holding it off (four system calls) around every read and write.
    static void IgnorePipeSignal();
    ~TlsStream();
    TlsStream(const TlsStream&) = delete;
    TlsStream& operator=(const TlsStream&) = delete;

    // Takes the handshake as far as the socket allows: Ok once done, WouldBlock while it waits
    // for the peer (wantsWrite() says for which direction), Error when it failed (a certificate
    // that does not verify, a peer that speaks no TLS).
    Io Handshake();
    bool wantsWrite() const { return wantsWrite_; }

    // Appends every byte that can be read now. Ok with nothing appended when nothing was there;
    // Closed when the peer ended the connection; Error on a broken stream.
    Io ReadAvailable(std::vector<std::uint8_t>& into);
    // Whether ReadAvailable has anything to take (bytes, an end or an error): decrypted bytes
    // held already, or the socket's. One look at the socket, cheaper than a read that finds nothing.
    bool Readable() const;
    // Decrypted bytes held already, which no look at the socket would show.
    bool Buffered() const;
    // Writes all of `bytes`, waiting for the socket at most `timeoutMs` in all: Ok, or Error.
    Io WriteAll(std::span<const std::uint8_t> bytes, int timeoutMs);
    // Writes as much of `bytes` as the socket takes now, without waiting: Ok with `written` set
    // (0 when it takes nothing), or Error. After a partial write, the next call must start with the
    // bytes not yet written.
    Io WriteSome(std::span<const std::uint8_t> bytes, std::size_t& written);
    void Close();

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    const std::string& lastError() const { return lastError_; }

  private:
    TlsStream(int fd, ssl_st* ssl) : fd_(fd), ssl_(ssl) {}
    Io Failed(int result, const char* what);

    int fd_;
    ssl_st* ssl_;
    bool wantsWrite_ = false;
    std::string lastError_;
};

}  // namespace engine
