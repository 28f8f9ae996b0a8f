#include "engine/Json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/ShortDecimal.h"

namespace engine {
namespace {

// The deepest nesting of arrays and objects in the text, counting brackets outside strings; stops
// counting once past the cap.
int NestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && deepest <= Json::kMaxDepth; ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// Reads the plain JSON the content is written in (the ASCII escapes, numbers that fit their type)
// several times faster than the general parser, into the same values. It declines anything else
// (a syntax error, a \u escape, nesting past the cap, an integer out of range): the general parser
// then reads the text and words the error.
class PlainReader {
  public:
    explicit PlainReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    bool Read(nlohmann::json& out) { return Value(out, 0) && (SkipSpace(), p_ == end_); }

  private:
    void SkipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    bool Take(char c) {
        SkipSpace();
        if (p_ == end_ || *p_ != c) return false;
        ++p_;
        return true;
    }
    bool Word(std::string_view word) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
            return false;
        p_ += word.size();
        return true;
    }

    bool Value(nlohmann::json& out, int depth) {
        SkipSpace();
        if (p_ == end_) return false;
        switch (*p_) {
            case '{':
                return depth < Json::kMaxDepth && Object(out, depth + 1);
            case '[':
                return depth < Json::kMaxDepth && Array(out, depth + 1);
            case '"': {
                std::string text;
                if (!String(text)) return false;
                out = std::move(text);
                return true;
            }
            case 't':
                out = true;
                return Word("true");
            case 'f':
                out = false;
                return Word("false");
            case 'n':
                out = nullptr;
                return Word("null");
            default:
                return Number([&out](auto value) { out = value; });
        }
    }

    bool Object(nlohmann::json& out, int depth) {
        ++p_;
        out = nlohmann::json::object();
        auto& members = out.get_ref<nlohmann::json::object_t&>();
        if (Take('}')) return true;
        do {
            std::string key;
            SkipSpace();
            if (p_ == end_ || *p_ != '"' || !String(key) || !Take(':')) return false;
            // A key given twice keeps its first place and its last value, as the general parser does.
            if (!Value(members[std::move(key)], depth)) return false;
        } while (Take(','));
        return Take('}');
    }

    bool Array(nlohmann::json& out, int depth) {
        ++p_;
        out = nlohmann::json::array();
        auto& items = out.get_ref<nlohmann::json::array_t&>();
        if (Take(']')) return true;
        do {
            SkipSpace();
            // Meshes and clips are long lists of numbers: each is built in place, not assigned over a null.
            if (p_ != end_ && (IsDigit(*p_) || *p_ == '-')) {
                if (!Number([&items](auto value) { items.emplace_back(value); })) return false;
            } else if (!Value(items.emplace_back(), depth)) {
                return false;
            }
        } while (Take(','));
        return Take(']');
    }

    bool String(std::string& out) {
        ++p_;
        const char* run = p_;
        bool ascii = true;
        for (;;) {
            if (p_ == end_) return false;
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') break;
            if (c < 0x20) return false;
            ascii = ascii && c < 0x80;
            if (c != '\\') {
                ++p_;
                continue;
            }
            out.append(run, p_);
            if (++p_ == end_) return false;
            switch (*p_) {
                case '"':
                case '\\':
                case '/':
                    out += *p_;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                default:
                    return false;
            }
            run = ++p_;
        }
        out.append(run, p_++);
        return ascii || Json::IsUtf8(out);
    }

    // Hands the number to put as the type the general parser would give it. The digits are
    // gathered on the one pass that finds the number's end: short ones (nearly all the content's)
    // need no second reading.
    template <typename Put>
    bool Number(const Put& put) {
        const char* start = p_;
        const bool negative = p_ != end_ && *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_ || !IsDigit(*p_)) return false;
        std::uint64_t mantissa = 0;
        int digits = 0;
        if (*p_ == '0') {
            ++p_;
            digits = 1;
        } else {
            digits = Digits(mantissa);
        }
        int fraction = 0;
        if (p_ != end_ && *p_ == '.') {
            ++p_;
            fraction = Digits(mantissa);
            if (fraction == 0) return false;
        }
        bool exponent = false;
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            exponent = true;
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            std::uint64_t ignored = 0;
            if (Digits(ignored) == 0) return false;
        }
        // A wrapped mantissa is never used: past these counts from_chars reads the text.
        if (!exponent && fraction == 0 && digits <= 18) {
            if (negative)
                put(-static_cast<std::int64_t>(mantissa));
            else
                put(mantissa);
            return true;
        }
        if (!exponent && fraction == 0) {
            if (negative) return Parsed<std::int64_t>(start, put);
            return Parsed<std::uint64_t>(start, put);
        }
        // Colliders and clips are long lists of plain decimals; an exponent is left to from_chars.
        if (!exponent && digits + fraction <= 15) {
            put(ShortDecimalValue<double>(mantissa, fraction, negative));
            return true;
        }
        return Parsed<double>(start, put);
    }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    // The run of digits from here, appended to mantissa; their count.
    int Digits(std::uint64_t& mantissa) {
        const char* first = p_;
        for (; p_ != end_ && IsDigit(*p_); ++p_) mantissa = mantissa * 10 + static_cast<unsigned>(*p_ - '0');
        return static_cast<int>(p_ - first);
    }
    template <typename T, typename Put>
    bool Parsed(const char* start, const Put& put) {
        T value{};
        auto [last, ec] = std::from_chars(start, p_, value);
        if (ec != std::errc() || last != p_) return false;
        put(value);
        return true;
    }

    const char* p_;
    const char* end_;
};

}  // namespace

nlohmann::json Json::Parse(std::string_view text, std::string& error) {
    error.clear();
    nlohmann::json plain;
    if (PlainReader(text).Read(plain)) return plain;
    if (NestingDepth(text) > kMaxDepth) {
        error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
}

std::optional<int> Json::Int(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        auto n = value.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(n);
    } else if (value.is_number_integer()) {
        auto n = value.get<std::int64_t>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
            return static_cast<int>(n);
    }
    return std::nullopt;
}

std::optional<float> Json::Float(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    auto d = value.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

bool Json::Floats(const nlohmann::json& value, float* out, std::size_t n) {
    if (!value.is_array() || value.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        std::optional<float> f = Float(value[i]);
        if (!f) return false;
        out[i] = *f;
    }
    return true;
}

std::string Json::Excerpt(const nlohmann::json& value) {
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() <= kExcerptBytes) return text;
    std::size_t cut = kExcerptBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    return text + "...";
}

bool Json::IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        int extra = b < 0x80                 ? 0
                    : b >= 0xC2 && b <= 0xDF ? 1
                    : b >= 0xE0 && b <= 0xEF ? 2
                    : b >= 0xF0 && b <= 0xF4 ? 3
                                             : -1;
        if (extra < 0 || text.size() - i <= static_cast<std::size_t>(extra)) return false;
        // The second byte's range excludes overlong forms, surrogates and code points past U+10FFFF.
        unsigned char lo = b == 0xE0 ? 0xA0 : b == 0xF0 ? 0x90 : 0x80;
        unsigned char hi = b == 0xED ? 0x9F : b == 0xF4 ? 0x8F : 0xBF;
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if (c < (k == 1 ? lo : 0x80) || c > (k == 1 ? hi : 0xBF)) return false;
        }
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

}  // namespace engine
