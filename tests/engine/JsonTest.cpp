#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Json.h"

namespace {

using engine::Json;
using nlohmann::json;

std::string Deep(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

TEST(JsonTest, ParseRefusesNestingPastTheCapAndSyntaxErrors) {
    std::string error;
    EXPECT_TRUE(Json::Parse(Deep(Json::kMaxDepth), error).is_array()) << error;
    EXPECT_TRUE(Json::Parse(Deep(Json::kMaxDepth + 1), error).is_discarded());
    EXPECT_EQ(error, "nested deeper than 100 levels");
    // Brackets inside strings, escaped quotes included, are text.
    EXPECT_EQ(Json::Parse(R"(["\"[[[[", "]]"])", error), json({"\"[[[[", "]]"})) << error;
    EXPECT_TRUE(Json::Parse("{\"a\": ", error).is_discarded());
    EXPECT_NE(error.find("parse error"), std::string::npos);
    EXPECT_TRUE(Json::Parse("", error).is_discarded());
}

TEST(JsonTest, NumbersAreCheckedForTypeAndRange) {
    struct Case {
        const char* text;
        std::optional<int> asInt;
        std::optional<float> asFloat;
    };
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
    EXPECT_FALSE(Json::Floats(json::parse("[1, 2, 3]"), out, 2));
    EXPECT_FALSE(Json::Floats(json::parse("[1, 1e39]"), out, 2));
}

TEST(JsonTest, ExcerptsAreBoundedAtACharacterBoundary) {
    EXPECT_EQ(Json::Excerpt(json::parse(R"({"a": [1, 2]})")), R"({"a":[1,2]})");
    std::string text(200, 'x');
    text.replace(78, 3, "\xea\xb0\x80");  // a three-byte character across the cut
    std::string excerpt = Json::Excerpt(json(text));
    EXPECT_LE(excerpt.size(), Json::kExcerptBytes + 3);
    EXPECT_EQ(excerpt.substr(excerpt.size() - 3), "...");
    EXPECT_TRUE(Json::IsUtf8(excerpt));
}

TEST(JsonTest, Utf8IsWellFormed) {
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
