/*
 * Enciphers and deciphers byte buffers and text with OpenSSL, reached through engine::Ssl(). An
 * instance fixes its key and allocates one EVP context when constructed; each Encrypt or Decrypt
 * initialises that context afresh, so the two can alternate but must not overlap. The text
 * overloads convert their input and pass it to the byte overloads. The XOR and hex helpers are
 * static and use neither key nor context.
 */
#include "net/AESCipher.h"

#include <fmt/format.h>

#include "engine/OpenSsl.h"

namespace com::tamsk::crypt {

AESCipher::AESCipher(std::string_view key, std::string_view iv)
    : key_(KeySize, 0), ctx_(engine::Ssl().EVP_CIPHER_CTX_new()) {
    // The iv is only tested for being empty; its bytes are not used, as ECB takes no IV. A
    // five-character key fills key_[0] to key_[4] and keeps eleven zeros from the initialiser.
    // Giving just one of the two texts selects the random key.
    if (!key.empty() && !iv.empty()) {
        for (std::size_t i = 0; i < KeySize && i < key.size(); ++i)
            key_[i] = static_cast<std::uint8_t>(key[i]);
    } else if (engine::Ssl().RAND_bytes(key_.data(), static_cast<int>(KeySize)) != 1) {
        throw std::runtime_error("the system's random generator gave no key");
    }
    if (!ctx_) throw std::runtime_error("no memory for an AES context");
}

AESCipher::AESCipher(std::span<const std::uint8_t, KeySize> key)
    : key_(key.begin(), key.end()), ctx_(engine::Ssl().EVP_CIPHER_CTX_new()) {
    if (!ctx_) throw std::runtime_error("no memory for an AES context");
}

AESCipher::~AESCipher() { engine::Ssl().EVP_CIPHER_CTX_free(ctx_); }

std::vector<std::uint8_t> AESCipher::Encrypt(std::span<const std::uint8_t> plain) {
    // Sized for the padding in advance: 20 bytes of input need 32. Update writes 16 of them, then
    // Final pads the remaining 4 and writes 16 more behind them.
    std::vector<std::uint8_t> out(CipherLength(plain.size()));
    int written = 0, last = 0;
    if (engine::Ssl().EVP_EncryptInit_ex(ctx_, engine::Ssl().EVP_aes_128_ecb(), nullptr, key_.data(),
                                         nullptr) != 1 ||
        engine::Ssl().EVP_EncryptUpdate(ctx_, out.data(), &written, plain.data(),
                                        static_cast<int>(plain.size())) != 1 ||
        engine::Ssl().EVP_EncryptFinal_ex(ctx_, out.data() + written, &last) != 1)
        throw CipherArgumentError("text is not a valid string!(Encrypt)", "text");
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

std::vector<std::uint8_t> AESCipher::Decrypt(std::span<const std::uint8_t> cipherBytes) {
    if (cipherBytes.empty() || cipherBytes.size() % 16 != 0)
        throw CipherArgumentError("text is not a valid string!(Decrypt)", "text");
    std::vector<std::uint8_t> out(cipherBytes.size());
    int written = 0, last = 0;
    // Update holds back the last block until Final has checked its padding. For 32 bytes made from
    // 20, written is 16 and last is 4, so the resize drops 12 padding bytes.
    if (engine::Ssl().EVP_DecryptInit_ex(ctx_, engine::Ssl().EVP_aes_128_ecb(), nullptr, key_.data(),
                                         nullptr) != 1 ||
        engine::Ssl().EVP_DecryptUpdate(ctx_, out.data(), &written, cipherBytes.data(),
                                        static_cast<int>(cipherBytes.size())) != 1 ||
        engine::Ssl().EVP_DecryptFinal_ex(ctx_, out.data() + written, &last) != 1)
        throw CipherArgumentError("text is not a valid string!(Decrypt)", "text");
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

std::string AESCipher::Encrypt(std::string_view text) {
    // The vector selects the byte overload; passing text itself would call this function again.
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    return byte2Hex(Encrypt(bytes));
}

std::string AESCipher::Decrypt(std::string_view text) {
    if (text.empty()) throw CipherArgumentError("text is not null.", "text");
    std::vector<std::uint8_t> raw(text.size() / 4 * 3 + 3);
    int length = engine::Ssl().EVP_DecodeBlock(
        raw.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (length < 0 || text.size() % 4 != 0)
        throw CipherArgumentError("text is not a valid string!(Decrypt)", "text");
    // EVP_DecodeBlock counts the padding as data.
    std::size_t padding = (text.back() == '=') + (text.size() > 1 && text[text.size() - 2] == '=');
    // "QUI=" decodes to length 3 with padding 1, leaving the two bytes of "AB".
    raw.resize(static_cast<std::size_t>(length) - padding);
    std::vector<std::uint8_t> plain = Decrypt(raw);
    return {plain.begin(), plain.end()};
}

std::vector<std::uint8_t> AESCipher::EncryptXOR(std::span<const std::uint8_t> bytes, std::uint8_t key) {
    std::vector<std::uint8_t> out(bytes.begin(), bytes.end());
    // XOR undoes itself, which lets DecryptXOR reuse this: 0x41 with key 0x0F gives 0x4E, and
    // back.
    for (std::uint8_t& b : out) b ^= key;
    return out;
}

std::string AESCipher::byte2Hex(std::span<const std::uint8_t> bytes) {
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) hex += fmt::format("{:02X}", b);
    return hex;
}

std::vector<std::uint8_t> AESCipher::hex2Byte(std::string_view hex) {
    auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        int high = digit(hex[i]), low = digit(hex[i + 1]);
        if (high < 0 || low < 0) throw CipherArgumentError("hex is not a valid hex number!", "hex");
        // "1F" gives 1 * 16 + 15 = 31.
        out.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return out;
}

}  // namespace com::tamsk::crypt
