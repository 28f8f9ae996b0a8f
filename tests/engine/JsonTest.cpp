/*
 * Checks Json::Parse against nlohmann's own parser, on texts both must accept and texts both must
 * refuse, and then the helpers that read numbers, excerpts and UTF-8. A refused text comes back as
 * a discarded value with a message in the error string, so tests look at both. Number tests
 * compare type and sign of zero too, because plain equality hides such differences.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Json.h"

namespace {

using engine::Json;
using nlohmann::json;

// Gives nested empty arrays: Deep(3) is "[[[]]]".
std::string Deep(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

TEST(JsonTest, ParseRefusesNestingPastTheCapAndSyntaxErrors) {
    std::string error;
    EXPECT_TRUE(Json::Parse(Deep(Json::kMaxDepth), error).is_array()) << error;
    // The cap itself is allowed and one level more is not: 100 brackets parse, 101 are refused
    // with their own message instead of a syntax error.
    EXPECT_TRUE(Json::Parse(Deep(Json::kMaxDepth + 1), error).is_discarded());
    EXPECT_EQ(error, "nested deeper than 100 levels");
    // Brackets inside strings, escaped quotes included, are text.
    EXPECT_EQ(Json::Parse(R"(["\"[[[[", "]]"])", error), json({"\"[[[[", "]]"})) << error;
    EXPECT_TRUE(Json::Parse("{\"a\": ", error).is_discarded());
    EXPECT_NE(error.find("parse error"), std::string::npos);
    EXPECT_TRUE(Json::Parse("", error).is_discarded());
}

// The same tree with the same kind of value at every node: 1, 1u and 1.0 compare equal as JSON.
void ExpectSameTree(const json& got, const json& want) {
    // An ASSERT leaves only the current call, so after a mismatch in one child the caller still
    // goes on to its siblings.
    ASSERT_EQ(got.type(), want.type()) << got.dump() << " vs " << want.dump();
    if (got.is_object()) {
        ASSERT_EQ(got.size(), want.size());
        for (auto it = want.begin(); it != want.end(); ++it) {
            // Equal sizes plus every wanted key being present mean the key sets match. The check
            // must also come before the lookup below, since indexing a const object with a missing
            // key is undefined.
            ASSERT_TRUE(got.contains(it.key())) << it.key();
            ExpectSameTree(got[it.key()], it.value());
        }
    } else if (got.is_array()) {
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) ExpectSameTree(got[i], want[i]);
    } else if (got.is_number_float()) {
        // 0.0 == -0.0 holds, so the sign is compared apart from the value.
        EXPECT_EQ(std::signbit(got.get<double>()), std::signbit(want.get<double>()));
        EXPECT_EQ(got.get<double>(), want.get<double>());
    } else {
        EXPECT_EQ(got, want);
    }
}

TEST(JsonTest, ParseReadsWhatTheGeneralParserReads) {
    const char* texts[] = {
        R"( {"b": [1, -1, 0, -0, 2.5, -0.0, 1e3, 1E-2, 0.1, 18446744073709551615, -9223372036854775808]} )",
        R"({"a": true, "b": false, "c": null, "d": {}, "e": [], "f": [[], {}]})",
        R"(["\"\\\/\b\f\n\r\t", "", "plain \u00e9\ud83d\ude00"])",
        "[\"\xed\x95\x9c\"]",
        R"({"k": 1, "j": 2, "k": [3]})",
        // Numbers and other items mixed in one list, blanks before each.
        "[ \"a\",\n-1 ,\t[2, -0.5], 3e1, {\"b\": [-4]}, null, 0.25]",
        // Either side of where the digits gathered on the first pass stop being enough.
        "[999999999999999999, 1000000000000000000, -999999999999999999, -1000000000000000000, "
        "12345678901234.5, 123456789012345.6, 0.00000000000001, 0.000000000000001, 1.5e1]",
        // Past what fits, integers turn floating.
        "[18446744073709551616, -9223372036854775809]",
        "\xef\xbb\xbf[1]",
        "\t\r\n7\n",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        std::string error;
        // The general parser's result is the expected value, so a repeated key must resolve the
        // same way: in the text with "k" twice, the last value, [3], wins.
        ExpectSameTree(Json::Parse(text, error), json::parse(text));
        EXPECT_EQ(error, "");
    }
}

// Plain decimals take a quicker road than from_chars; each must be the same double, sign of zero
// included, or every collider and clip would move.
TEST(JsonTest, DecimalsAreTheDoublesFromCharsGives) {
    // The step is 1 below 40 and then grows by about a fortieth of the value, which reaches 17
    // digits in some hundreds of rounds. One-digit values have no place for an inner point, so the
    // first texts come from 10.
    for (std::uint64_t mantissa = 1; mantissa <= 99999999999999999u; mantissa += 1 + mantissa / 40) {
        const std::string digits = std::to_string(mantissa);
        for (std::size_t point = 1; point < digits.size(); ++point) {
            // For 123 with the point at 1 these are 1.23, -0.123 and 0.000123.
            for (const std::string& text :
                 {digits.substr(0, point) + "." + digits.substr(point), "-0." + digits, "0.000" + digits}) {
                double want = 0.0;
                std::from_chars(text.data(), text.data() + text.size(), want);
                std::string error;
                const json read = Json::Parse(text, error);
                ASSERT_TRUE(read.is_number_float()) << text;
                // Comparing bits catches an error in the last place and a lost sign of zero.
                EXPECT_EQ(std::bit_cast<std::uint64_t>(read.get<double>()),
                          std::bit_cast<std::uint64_t>(want))
                    << text;
            }
        }
    }
    std::string error;
    EXPECT_TRUE(std::signbit(Json::Parse("-0.0", error).get<double>()));
}

TEST(JsonTest, ParseRefusesWhatTheGeneralParserRefuses) {
    const char* texts[] = {
        "[01]",     "[1.]",         "[.5]",  "[-]",   "[1e]",      "{\"a\" 1}", "{\"a\": 1,}",
        "[1,]",     "[1] [2]",      "tru",   "[nul]", "{1: 2}",    "\"\x01\"",  "[\"\\x\"]",
        "\"\xff\"", "\"\xc0\xaf\"", "[\"a]", "+1",    "/* c */ 1",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_TRUE(Json::Parse(text, error).is_discarded());
        EXPECT_NE(error.find("parse error"), std::string::npos) << error;
        // The false turns exceptions off, so the general parser also reports refusal as a
        // discarded value. This keeps the list honest: each text must be bad JSON to both.
        EXPECT_TRUE(json::parse(text, nullptr, false).is_discarded());
    }
}

TEST(JsonTest, NumbersAreCheckedForTypeAndRange) {
    struct Case {
        const char* text;
        std::optional<int> asInt;
        std::optional<float> asFloat;
    };
    // An int is given only when the value fits: 4294967297 is 2^32 + 1 and must not wrap to 1. A
    // float may round, so the same text reads as 4294967296, but 1e39 is past the largest float,
    // about 3.4e38, and gives nothing. Booleans, strings and null are never converted.
    const Case cases[] = {
        {"7", 7, 7.0f},
        {"-2147483648", -2147483648, -2147483648.0f},
        {"2147483648", std::nullopt, 2147483648.0f},
        {"4294967297", std::nullopt, 4294967296.0f},
        {"-9223372036854775808", std::nullopt, -9223372036854775808.0f},
        {"18446744073709551615", std::nullopt, 18446744073709551616.0f},
        {"2.5", std::nullopt, 2.5f},
        {"1e20", std::nullopt, 1e20f},
        {"1e39", std::nullopt, std::nullopt},
        {"-1e300", std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt},
        {"\"1\"", std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        json value = json::parse(c.text);
        EXPECT_EQ(Json::Int(value), c.asInt);
        EXPECT_EQ(Json::Float(value), c.asFloat);
    }
    float out[2];
    EXPECT_TRUE(Json::Floats(json::parse("[1, 2]"), out, 2));
    // The array must hold exactly the count asked for, and one element out of float range fails
    // the whole read.
    EXPECT_FALSE(Json::Floats(json::parse("[1, 2, 3]"), out, 2));
    EXPECT_FALSE(Json::Floats(json::parse("[1, 1e39]"), out, 2));
}

TEST(JsonTest, ExcerptsAreBoundedAtACharacterBoundary) {
    EXPECT_EQ(Json::Excerpt(json::parse(R"({"a": [1, 2]})")), R"({"a":[1,2]})");
    std::string text(200, 'x');
    // Three bytes replace three, so the text stays 200 bytes long. The excerpt is of the JSON
    // form, whose opening quote shifts the character to bytes 79 to 81, counted from 0.
    text.replace(78, 3, "\xea\xb0\x80");  // a three-byte character across the cut
    std::string excerpt = Json::Excerpt(json(text));
    // The 3 is for the dots added after the cut. Cutting inside the character would leave a
    // partial sequence, which the UTF-8 check below would refuse.
    EXPECT_LE(excerpt.size(), Json::kExcerptBytes + 3);
    EXPECT_EQ(excerpt.substr(excerpt.size() - 3), "...");
    EXPECT_TRUE(Json::IsUtf8(excerpt));
}

TEST(JsonTest, Utf8IsWellFormed) {
    // The valid f4 8f bf bf is U+10FFFF, the last code point, and the refused f4 90 80 80 is the
    // one right after it.
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"plain", true},
        {"\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4", true},
        {"\xf0\x9f\x98\x80", true},
        {"\xf4\x8f\xbf\xbf", true},
        {"\xff", false},
        {"\xc0\xaf", false},          // overlong
        {"\xe0\x80\xaf", false},      // overlong
        {"\xed\xa0\x80", false},      // a surrogate
        {"\xf4\x90\x80\x80", false},  // past U+10FFFF
        {"\xe2\x82", false},          // cut short
        {"a\x80", false},             // a lone continuation byte
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(Json::IsUtf8(text), valid) << text;
}

}  // namespace
