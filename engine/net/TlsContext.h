#pragma once
#include <filesystem>
#include <memory>
#include <string>

struct ssl_ctx_st;

namespace engine {

// The TLS settings of one side of a connection (OpenSSL's SSL_CTX), shared by every connection
// made with it. A client context trusts exactly the certificate authority file it is given and
// checks the peer's name; a server context presents one certificate and key. TLS 1.2 at least.
class TlsContext {
  public:
    ~TlsContext();
    TlsContext(const TlsContext&) = delete;
    TlsContext& operator=(const TlsContext&) = delete;

    // Null, with `error` set, when the file cannot be read as PEM certificates.
    static std::shared_ptr<TlsContext> Client(const std::filesystem::path& caFile, std::string& error);
    // Null, with `error` set, when the certificate or key cannot be read or do not match.
    static std::shared_ptr<TlsContext> Server(const std::filesystem::path& certFile,
                                              const std::filesystem::path& keyFile, std::string& error);

    ssl_ctx_st* native() const { return ctx_; }
    bool isServer() const { return server_; }

    // The text of the thread's most recent OpenSSL errors, and the queue emptied.
    static std::string LastError();

  private:
    TlsContext(ssl_ctx_st* ctx, bool server) : ctx_(ctx), server_(server) {}
    ssl_ctx_st* ctx_;
    bool server_;
};

}  // namespace engine
