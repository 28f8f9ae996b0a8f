/*
 * Computes MD5 digests through the function table Ssl() returns, in one call for bytes in memory
 * and block by block for a file. Both ways end in ToHex, but they report failure differently: Hex
 * with an empty string, FileHex with nullopt.
 */
#include "engine/Md5.h"

#include <array>
#include <fstream>
#include <memory>

#include "engine/OpenSsl.h"

namespace engine {
namespace {

using Context = std::unique_ptr<EVP_MD_CTX, decltype(&::EVP_MD_CTX_free)>;

std::string ToHex(const unsigned char* digest, unsigned size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (unsigned i = 0; i < size; ++i) {
        // High half first, so byte 0xA3 becomes "a3" and a leading zero is kept.
        hex.push_back(kDigits[digest[i] >> 4]);
        hex.push_back(kDigits[digest[i] & 0x0F]);
    }
    return hex;
}

std::optional<std::string> Finish(EVP_MD_CTX* context) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!Ssl().EVP_DigestFinal_ex(context, digest, &size)) return std::nullopt;
    return ToHex(digest, size);
}

}  // namespace

std::string Md5::Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!Ssl().EVP_Digest(bytes.data(), bytes.size(), digest, &size, Ssl().EVP_md5(), nullptr))
        return std::string();
    return ToHex(digest, size);
}

std::optional<std::string> Md5::FileHex(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // The deleter is the pointer from the table, so the context is freed on every early return
    // below.
    Context context(Ssl().EVP_MD_CTX_new(), Ssl().EVP_MD_CTX_free);
    if (!context || !Ssl().EVP_DigestInit_ex(context.get(), Ssl().EVP_md5(), nullptr)) return std::nullopt;
    std::array<char, 64 * 1024> block;
    // The last, short read sets the stream's fail state but still delivers bytes, so gcount
    // decides what is hashed. An empty file adds nothing and yields the digest of no bytes.
    while (in) {
        in.read(block.data(), block.size());
        if (in.bad()) return std::nullopt;
        if (in.gcount() > 0 &&
            !Ssl().EVP_DigestUpdate(context.get(), block.data(), static_cast<size_t>(in.gcount())))
            return std::nullopt;
    }
    return Finish(context.get());
}

}  // namespace engine
