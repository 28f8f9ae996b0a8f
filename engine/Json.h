#pragma once
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reading JSON that came from outside the program (content packs, stored files) without trusting
// it: a nesting cap, so nothing later recurses without bound; numbers checked for type, range and
// finiteness where they are read; and short excerpts of values for log lines.
class Json {
  public:
    // Deeper documents are refused whole: copying, comparing and printing values recurse.
    static constexpr int kMaxDepth = 100;
    static constexpr std::size_t kExcerptBytes = 80;
    // The most records one document may make (objects, states, transitions, events, keys,
    // colliders, vertices): past it a reader stops with a line, so no file sizes a loop or a
    // table beyond it.
    static constexpr int kMaxItems = 10000;

    // The document, or a discarded value with the reason in `error` (a syntax error, or nesting
    // deeper than kMaxDepth).
    static nlohmann::json Parse(std::string_view text, std::string& error);

    // An integer in the range of int (booleans and fractions are not), or nothing.
    static std::optional<int> Int(const nlohmann::json& value);
    // A finite number in the range of float, or nothing.
    static std::optional<float> Float(const nlohmann::json& value);
    // An array of exactly `n` such numbers into `out`; false (with `out` partly written) otherwise.
    static bool Floats(const nlohmann::json& value, float* out, std::size_t n);

    // The value as JSON text, cut to about kExcerptBytes (at a character boundary) with "...".
    static std::string Excerpt(const nlohmann::json& value);
    // Well-formed UTF-8, as a JSON text must be to read back.
    static bool IsUtf8(std::string_view text);
};

}  // namespace engine
