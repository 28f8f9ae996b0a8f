#pragma once
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct evp_cipher_ctx_st;

namespace com::tamsk::crypt {

// A bad argument to a cipher operation; what() is the message, param() the argument's name.
class CipherArgumentError : public std::invalid_argument {
  public:
    CipherArgumentError(const std::string& message, std::string param)
        : std::invalid_argument(message), param_(std::move(param)) {}
    const std::string& param() const { return param_; }

  private:
    std::string param_;
};

// AES-128 in ECB mode with PKCS#7 padding under one key, as a frame's AES payload is enciphered.
// Each connection makes its own with a random key; one instance is used by one thread.
class AESCipher {
  public:
    static constexpr std::size_t KeySize = 16;

    // With both texts non-empty, the key is the ASCII bytes of `key` (the first 16; fewer are
    // padded with zero bytes); otherwise a random key from the system's cryptographic generator.
    AESCipher(std::string_view key = {}, std::string_view iv = {});
    // A cipher under a key received from a peer (the server learns a connection's key this way).
    explicit AESCipher(std::span<const std::uint8_t, KeySize> key);
    ~AESCipher();
    AESCipher(const AESCipher&) = delete;
    AESCipher& operator=(const AESCipher&) = delete;

    const std::vector<std::uint8_t>& GetKey() const { return key_; }

    // Throws CipherArgumentError "text is not a valid string!(Encrypt)" / "(Decrypt)" for "text".
    std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> plain);
    std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> cipherBytes);
    // Upper-case hex of the enciphered ASCII bytes.
    std::string Encrypt(std::string_view text);
    // Base64 text in, ASCII text out; "text is not null." for an empty text.
    std::string Decrypt(std::string_view text);

    // The payload length AES makes of a body: rounded up to the next multiple of 16, plus a block
    // when the body already is one.
    static std::size_t CipherLength(std::size_t plainLength) { return (plainLength / 16 + 1) * 16; }

    static std::vector<std::uint8_t> EncryptXOR(std::span<const std::uint8_t> bytes, std::uint8_t key);
    static std::vector<std::uint8_t> DecryptXOR(std::span<const std::uint8_t> bytes, std::uint8_t key) {
        return EncryptXOR(bytes, key);
    }
    static std::string byte2Hex(std::span<const std::uint8_t> bytes);
    // Throws CipherArgumentError "hex is not a valid hex number!" for "hex".
    static std::vector<std::uint8_t> hex2Byte(std::string_view hex);

  private:
    std::vector<std::uint8_t> key_;
    evp_cipher_ctx_st* ctx_;
};

}  // namespace com::tamsk::crypt
