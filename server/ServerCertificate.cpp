#include "server/ServerCertificate.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "engine/net/TlsContext.h"

namespace {

template <typename T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509, X509_free>>;

bool AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!extension) return false;
    bool added = X509_add_ext(cert, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return added;
}

CertPtr SelfSigned(EVP_PKEY* key) {
    CertPtr cert(X509_new());
    unsigned char serial[16];
    if (!cert || RAND_bytes(serial, sizeof serial) != 1) return nullptr;
    serial[0] &= 0x7F;
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    bool ok = number && BN_to_ASN1_INTEGER(number, X509_get_serialNumber(cert.get())) != nullptr;
    BN_free(number);
    X509_NAME* name = X509_get_subject_name(cert.get());
    ok = ok && X509_set_version(cert.get(), 2) == 1 &&
         X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600) &&
         X509_gmtime_adj(X509_getm_notAfter(cert.get()), 60L * 60 * 24 * 3650) &&
         X509_set_pubkey(cert.get(), key) == 1 &&
         X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                    reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0) == 1 &&
         X509_set_issuer_name(cert.get(), name) == 1 &&
         AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE") &&
         AddExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign") &&
         AddExtension(cert.get(), NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1") &&
         X509_sign(cert.get(), key, EVP_sha256()) > 0;
    return ok ? std::move(cert) : nullptr;
}

// Opens for writing with the given permissions from the start, so the key is never readable by others.
FILE* CreateFile(const std::filesystem::path& path, mode_t mode) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    return fd < 0 ? nullptr : ::fdopen(fd, "w");
}

}  // namespace

bool ServerCertificate::Ensure(const std::filesystem::path& dataDir, std::string& error) {
    std::filesystem::path certPath = dataDir / CertificateFile, keyPath = dataDir / KeyFile;
    if (std::filesystem::exists(certPath) && std::filesystem::exists(keyPath)) return true;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    KeyPtr key(EVP_EC_gen("P-256"));
    CertPtr cert = key ? SelfSigned(key.get()) : nullptr;
    if (!cert) {
        error = "cannot make the server's certificate: " + engine::TlsContext::LastError();
        return false;
    }
    std::filesystem::path keyTemp = keyPath.string() + ".new", certTemp = certPath.string() + ".new";
    FILE* keyOut = CreateFile(keyTemp, 0600);
    bool keyWritten =
        keyOut && PEM_write_PrivateKey(keyOut, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
    if (keyOut) keyWritten = std::fclose(keyOut) == 0 && keyWritten;
    FILE* certOut = keyWritten ? CreateFile(certTemp, 0644) : nullptr;
    bool certWritten = certOut && PEM_write_X509(certOut, cert.get()) == 1;
    if (certOut) certWritten = std::fclose(certOut) == 0 && certWritten;
    if (!certWritten) {
        error = "cannot write the server's certificate to " + dataDir.string();
        std::filesystem::remove(keyTemp, ec);
        std::filesystem::remove(certTemp, ec);
        return false;
    }
    std::filesystem::rename(keyTemp, keyPath, ec);
    if (!ec) std::filesystem::rename(certTemp, certPath, ec);
    if (ec) {
        error = "cannot store the server's certificate in " + dataDir.string() + ": " + ec.message();
        return false;
    }
    return true;
}
