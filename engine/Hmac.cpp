/*
 * Computes and compares message codes with OpenSSL functions reached through Ssl(); a failed call
 * yields an empty string.
 */
#include "engine/Hmac.h"

#include "engine/OpenSsl.h"

namespace engine {

std::string Hmac::Sha256Hex(std::string_view key, std::string_view message) {
    unsigned char code[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!Ssl().HMAC(Ssl().EVP_sha256(), key.data(), static_cast<int>(key.size()),
                    reinterpret_cast<const unsigned char*>(message.data()), message.size(), code, &size))
        return {};
    char hex[2 * EVP_MAX_MD_SIZE + 1];
    if (!Ssl().OPENSSL_buf2hexstr_ex(hex, sizeof hex, nullptr, code, size, '\0')) return {};
    return hex;
}

bool Hmac::Equal(std::string_view a, std::string_view b) {
    // Sizes are compared first, because CRYPTO_memcmp reads a.size() bytes from both sides.
    return a.size() == b.size() && Ssl().CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace engine
