#pragma once
#include <string_view>

namespace Zelt {

// What the value holders share.
class WzSvSet {
  public:
    // Set from the first use of the holders on; nothing reads it.
    static inline bool isSecurity = true;

    // Logs the line as an error and returns false.
    static bool LogBreak(std::string_view log);
};

}  // namespace Zelt
