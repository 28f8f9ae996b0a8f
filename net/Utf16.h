#pragma once
#include <string>
#include <string_view>

// UTF-8 text as the game holds it, UTF-16 as the wire carries it. A malformed sequence on either
// side becomes U+FFFD rather than failing the message.
class Utf16 {
  public:
    static std::u16string Encode(std::string_view utf8);
    static std::string Decode(std::u16string_view utf16);
};
