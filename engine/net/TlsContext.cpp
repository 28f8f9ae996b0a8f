/*
 * Builds the OpenSSL contexts for the client and server ends and turns OpenSSL's error queue into
 * text. Client and Server free the half-made context and return null when a file cannot be used.
 * Otherwise the returned TlsContext owns the context and frees it in its destructor.
 */
#include "engine/net/TlsContext.h"

#include "engine/OpenSsl.h"

namespace engine {

namespace {

// The cheapest key exchanges first: a login's handshake is most of what a busy server computes.
constexpr const char* kGroups = "X25519:P-256:P-384";

}  // namespace

TlsContext::~TlsContext() { Ssl().SSL_CTX_free(ctx_); }

std::string TlsContext::LastError() {
    std::string text;
    // ERR_get_error removes the oldest entry and gives 0 when none is left, so two errors come out
    // oldest first, joined by "; ".
    while (unsigned long code = Ssl().ERR_get_error()) {
        char line[256];
        Ssl().ERR_error_string_n(code, line, sizeof line);
        if (!text.empty()) text += "; ";
        text += line;
    }
    return text.empty() ? "no TLS error recorded" : text;
}

std::shared_ptr<TlsContext> TlsContext::Client(const std::filesystem::path& caFile, std::string& error) {
    SSL_CTX* ctx = Ssl().SSL_CTX_new(Ssl().TLS_client_method());
    if (!ctx) {
        error = LastError();
        return nullptr;
    }
    Ssl().SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
    Ssl().SSL_CTX_set1_groups_list(ctx, kGroups);
    // A peer whose chain does not lead to the loaded authority fails the handshake; the name to
    // check is set on each connection, in TlsStream::Adopt.
    Ssl().SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER, nullptr);
    if (Ssl().SSL_CTX_load_verify_locations(ctx, caFile.c_str(), nullptr) != 1) {
        error = "cannot read the certificate authority " + caFile.string() + ": " + LastError();
        Ssl().SSL_CTX_free(ctx);
        return nullptr;
    }
    return std::shared_ptr<TlsContext>(new TlsContext(ctx, false));
}

std::shared_ptr<TlsContext> TlsContext::Server(const std::filesystem::path& certFile,
                                               const std::filesystem::path& keyFile, std::string& error) {
    SSL_CTX* ctx = Ssl().SSL_CTX_new(Ssl().TLS_server_method());
    if (!ctx) {
        error = LastError();
        return nullptr;
    }
    Ssl().SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
    Ssl().SSL_CTX_set1_groups_list(ctx, kGroups);
    // Stops at the first step that fails; the last one compares the key with the certificate.
    if (Ssl().SSL_CTX_use_certificate_chain_file(ctx, certFile.c_str()) != 1 ||
        Ssl().SSL_CTX_use_PrivateKey_file(ctx, keyFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
        Ssl().SSL_CTX_check_private_key(ctx) != 1) {
        error = "cannot use the certificate " + certFile.string() + " with its key: " + LastError();
        Ssl().SSL_CTX_free(ctx);
        return nullptr;
    }
    return std::shared_ptr<TlsContext>(new TlsContext(ctx, true));
}

}  // namespace engine
