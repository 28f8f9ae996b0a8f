/*
 * Checks how configuration text becomes typed values, from single numbers and enum names up to the
 * whole app record. The JSON loader reports bad text with different exceptions, and
 * AppConfigUtility turns them into one message. The number tests hold ParseFloat to the exact bits
 * that std::from_chars gives, because it has a path of its own for short decimals.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/Resources.h"
#include "foundation/AppConfigUtility.h"
#include "foundation/EnumNames.h"
#include "foundation/JsonLoader.h"
#include "foundation/NumberText.h"
#include "foundation/ParseEnum.h"

namespace {

// The text null is valid JSON, so the parser accepts it and the loader itself has to refuse it.
// Broken text fails in the parser, and that exception keeps its type.
TEST(JsonLoader, NullTextThrowsTheLoaderMessageAndReaderErrorsPassThrough) {
    try {
        JsonLoader::Load<AppConfigData>("null");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "[ JSON LOADER ] jsonClass is Null!");
    }
    EXPECT_THROW(JsonLoader::Load<AppConfigData>("{ broken"), nlohmann::json::parse_error);
}

TEST(AppConfigData, MissingKeysKeepDefaultsAndEnumsReadByValueOrName) {
    AppConfigData empty = JsonLoader::Load<AppConfigData>("{}");
    EXPECT_EQ(empty.patchMode, CDN::HTTP);
    EXPECT_EQ(empty.bundleMode, BundleMode::full);
    EXPECT_FALSE(empty.useBundleLoadLog);
    EXPECT_TRUE(empty.gameVersion.empty());
    // Zero is a real value here: patchMode 0 reads as FTP and differs from the HTTP default, so a
    // key set to 0 must not be taken for a missing one.
    AppConfigData set = JsonLoader::Load<AppConfigData>(
        R"({"gameVersion":"2.1","patchMode":0,"bundleMode":"patch","useErrorLogPopup":true})");
    EXPECT_EQ(set.gameVersion, "2.1");
    EXPECT_EQ(set.patchMode, CDN::FTP);
    EXPECT_EQ(set.bundleMode, BundleMode::patch);
    EXPECT_TRUE(set.useErrorLogPopup);
    // A number that matches no enum value is an error and does not fall back to the default.
    EXPECT_THROW(JsonLoader::Load<AppConfigData>(R"({"patchMode":7})"), nlohmann::json::exception);
}

class AppConfigUtilityTest : public ::testing::Test {
  protected:
    // Overrides outlive a test, and one left behind would hide the shipped record that
    // ShippedRecordReads loads.
    void TearDown() override { engine::Resources::ClearOverrides(); }
};

TEST_F(AppConfigUtilityTest, LoadsTheRecordAndWrapsEveryError) {
    engine::Resources::AddText("app_config", R"({"gameVersion":"9.9","bundleMode":1})");
    AppConfigData data = AppConfigUtility::Load();
    EXPECT_EQ(data.gameVersion, "9.9");
    EXPECT_EQ(data.bundleMode, BundleMode::patch);
    // One text for each way to fail: a null record, broken JSON and a field of the wrong type.
    for (const char* bad : {"null", "{", R"({"useBundleLoadLog":"yes"})"}) {
        engine::Resources::AddText("app_config", bad);
        try {
            AppConfigUtility::Load();
            // ADD_FAILURE lets the loop go on to the other texts, where FAIL would leave the test.
            ADD_FAILURE() << bad;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "[Error] Not Found ./Assets/ResourceLink/Resources/app_config.json")
                << bad;
        }
    }
}

TEST_F(AppConfigUtilityTest, ShippedRecordReads) {
    AppConfigData data = AppConfigUtility::Load();
    EXPECT_FALSE(data.gameVersion.empty());
    EXPECT_EQ(data.patchMode, CDN::HTTP);
}

// Names are matched with their case, and spaces around the text are ignored. A number has to
// belong to a declared value to parse, but formatting an undeclared value does not fail and prints
// its number.
TEST(EnumNames, ParseAndFormatByNameOrValue) {
    EXPECT_EQ(ParseEnum<CDN>("HTTP"), CDN::HTTP);
    EXPECT_EQ(ParseEnum<CDN>(" 0 "), CDN::FTP);
    EXPECT_EQ(ParseEnum<CDN>("http"), std::nullopt);
    EXPECT_EQ(ParseEnum<CDN>("5"), std::nullopt);
    EXPECT_EQ(fmt::format("{0}", BundleMode::patch), "patch");
    EXPECT_EQ(fmt::format("{0}", static_cast<BundleMode>(9)), "9");
}

TEST(NumberText, StrictNumbersWithSurroundingSpaces) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // The whole text must be one number with at most one sign, and spaces may stand only around
    // it. The cases sit on both sides of the int range: 2147483647 parses and 2147483648 is
    // refused. The lowest int is written as a subtraction because 2147483648 does not fit in an
    // int literal.
    const Case ints[] = {{"12", 12},
                         {" -3", -3},
                         {"+7 ", 7},
                         {"2147483647", 2147483647},
                         {"2147483648", std::nullopt},
                         {"1.5", std::nullopt},
                         {"-", std::nullopt},
                         {"", std::nullopt},
                         {"1 2", std::nullopt},
                         {"+-1", std::nullopt},
                         {"999999999", 999999999},
                         {"-12345678", -12345678},
                         {"-2147483648", -2147483647 - 1},
                         {"--1", std::nullopt},
                         {"9a", std::nullopt},
                         {"-x", std::nullopt},
                         {"0012", 12}};
    for (const Case& c : ints) EXPECT_EQ(NumberText::ParseInt(c.text), c.value) << c.text;
    EXPECT_EQ(NumberText::ParseFloat(" 0.25"), 0.25f);
    EXPECT_EQ(NumberText::ParseFloat("1e2"), 100.0f);
    // ParseFloat is narrower here than from_chars, which does accept nan.
    EXPECT_EQ(NumberText::ParseFloat("nan"), std::nullopt);
    EXPECT_EQ(NumberText::ParseFloat("1,5"), std::nullopt);
    EXPECT_EQ(NumberText::ParseBool("tRuE"), true);
    EXPECT_EQ(NumberText::ParseBool("FALSE "), false);
    EXPECT_EQ(NumberText::ParseBool("1"), std::nullopt);
}

// Short decimals take a quicker road than from_chars; a value off by one unit in the last place
// would move every match, so each must be the same float, sign of zero included.
TEST(NumberText, ShortDecimalsAreTheFloatsFromCharsGives) {
    // A number followed by anything else counts as no number, because from_chars stops quietly at
    // the first character it can't use.
    auto expected = [](const std::string& text) {
        float value = 0.0f;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        return ec == std::errc{} && end == text.data() + text.size() ? std::optional<float>(value)
                                                                     : std::nullopt;
    };
    auto check = [&](const std::string& text) {
        std::optional<float> want = expected(text);
        std::optional<float> got = NumberText::ParseFloat(text);
        ASSERT_EQ(got.has_value(), want.has_value()) << text;
        if (want) {
            // Comparing bits tells -0.0 from 0.0, which == would call equal.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(*got), std::bit_cast<std::uint32_t>(*want)) << text;
        }
    };
    // The step grows with the value: 1 up to 50, 3 at 100, then about two percent, which covers
    // eight digits without a hundred million rounds.
    for (std::int32_t mantissa = 0; mantissa <= 99999999; mantissa += 1 + mantissa / 50) {
        const std::string digits = std::to_string(mantissa);
        // Puts the point after each digit in turn: 123 gives 1.23, 12.3 and 123.
        for (std::size_t point = 1; point <= digits.size(); ++point) {
            std::string text = digits.substr(0, point);
            if (point < digits.size()) text += "." + digits.substr(point);
            check(text);
            check("-" + text);
        }
    }
    // Edge cases the loop doesn't build. 16777217 is 2^24 + 1, halfway between two floats, and
    // must round to 16777216. Malformed texts such as 1..5 must be refused by both parsers.
    for (const char* text : {"-0", "-0.0", "0.1", "0.3", "16777217", "1677721.7", "9999999", "0.0000001",
                             "00000001.5", "1.", ".5", "-.5", "1..5", "1.5.", "--1", "-", "1-", "1.e2"})
        check(text);
}

}  // namespace
