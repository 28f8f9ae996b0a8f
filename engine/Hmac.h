#pragma once
#include <string>
#include <string_view>

namespace engine {

// Keyed SHA-256 message codes, as 64 upper-case hexadecimal digits: what a store signs its receipts
// with and what the server checks them against.
class Hmac {
  public:
    // Empty when the code cannot be computed.
    static std::string Sha256Hex(std::string_view key, std::string_view message);
    // Compares two codes in time independent of where they differ.
    static bool Equal(std::string_view a, std::string_view b);
};

}  // namespace engine
