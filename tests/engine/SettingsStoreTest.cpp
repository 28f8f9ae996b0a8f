/*
 * Checks a key-value settings store that lives in a JSON file under the current data folder. The
 * tests set values through static calls, let a frame end or Save write them, then call Reload,
 * which drops what is in memory and reads the file again, so the getters afterwards show what
 * really reached the disk. Other tests write the file by hand before Reload to see how bad content
 * is handled. The store is shared static state, and the temporary data folder held by the fixture
 * is what keeps one test's values from the next.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "engine/Files.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/SettingsStore.h"
#include "tests/support/World.h"

namespace {

using engine::SettingsStore;

class SettingsStoreTest : public testsupport::WorldTest {
  protected:
    void WriteFile(const std::filesystem::path& path, std::string_view text) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test goes on to Reload. Binary mode keeps the bytes as given, which
        // the later comparisons with ReadAll rely on.
        std::ofstream(path, std::ios::binary) << text;
    }
    testsupport::TempDataDir dir;
};

TEST_F(SettingsStoreTest, AbsentKeysGiveTheDefault) {
    EXPECT_FALSE(SettingsStore::HasKey("Volume"));
    EXPECT_EQ(SettingsStore::GetInt("Volume", 7), 7);
    EXPECT_EQ(SettingsStore::GetFloat("Volume", 0.5f), 0.5f);
    EXPECT_EQ(SettingsStore::GetString("Volume", "x"), "x");
}

// The int 3 is replaced, not kept beside the float: GetInt then falls back to its default -1
// instead of giving 3 or converting 0.25.
TEST_F(SettingsStoreTest, OneValuePerKeyOfTheTypeLastStored) {
    SettingsStore::SetInt("Key", 3);
    SettingsStore::SetFloat("Key", 0.25f);
    EXPECT_TRUE(SettingsStore::HasKey("Key"));
    EXPECT_EQ(SettingsStore::GetInt("Key", -1), -1);
    EXPECT_EQ(SettingsStore::GetFloat("Key"), 0.25f);
    SettingsStore::DeleteKey("Key");
    EXPECT_FALSE(SettingsStore::HasKey("Key"));
}

TEST_F(SettingsStoreTest, EndOfFrameSavesAndAReloadReadsBackExactly) {
    SettingsStore::SetInt("Int", -42);
    SettingsStore::SetFloat("Float", 0.1f);
    SettingsStore::SetString("Text", "한국어 \"quoted\"");
    // No Save is called here, so the file can only come from the end of the frame.
    Frames(1);
    ASSERT_TRUE(std::filesystem::exists(SettingsStore::filePath()));
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetInt("Int"), -42);
    // 0.1f has no exact binary form, so this equality holds only if the file keeps enough digits
    // to get the same float back.
    EXPECT_EQ(SettingsStore::GetFloat("Float"), 0.1f);
    EXPECT_EQ(SettingsStore::GetString("Text"), "한국어 \"quoted\"");
}

TEST_F(SettingsStoreTest, AChangeAfterFramesWithNothingToSaveIsWrittenAtTheNextFrameEnd) {
    SettingsStore::SetInt("A", 1);
    // The first frame saves the 1 and the other two find nothing to save. Those idle frames must
    // not stop the later change from being noticed.
    Frames(3);
    SettingsStore::SetInt("A", 2);
    Frames(1);
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetInt("A"), 2);
}

TEST_F(SettingsStoreTest, ChangesNotYetSavedAreLostOnReloadButTheSavedOnesStay) {
    SettingsStore::SetInt("A", 1);
    ASSERT_TRUE(SettingsStore::Save());
    SettingsStore::SetInt("A", 2);
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetInt("A"), 1);
}

TEST_F(SettingsStoreTest, AnInterruptedSaveLeavesTheLastCompleteSave) {
    SettingsStore::SetInt("A", 1);
    ASSERT_TRUE(SettingsStore::Save());
    // What a save killed half-way leaves behind: the temporary file, cut short.
    std::filesystem::path temp = SettingsStore::filePath();
    temp += ".tmp";
    // Had the cut-off save counted, A would read as 2 or the store as empty. Reading 1 shows that
    // the settings file itself was not touched.
    WriteFile(temp, "{\n\t\"float\": {},\n\t\"int\": {\n\t\t\"A\": 2");
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetInt("A"), 1);
}

TEST_F(SettingsStoreTest, ADamagedFileIsLoggedKeptAsideAndReadAsEmpty) {
    const std::string damaged = "{\"int\": {\"A\": ";
    WriteFile(SettingsStore::filePath(), damaged);
    engine::LogCapture log;
    SettingsStore::Reload();
    EXPECT_FALSE(SettingsStore::HasKey("A"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is damaged"));
    SettingsStore::SetInt("B", 1);
    // The copy is compared only after a successful save, since that save is what could overwrite
    // the damaged text.
    ASSERT_TRUE(SettingsStore::Save());
    std::filesystem::path aside = SettingsStore::filePath();
    aside += ".damaged";
    EXPECT_EQ(engine::Files::ReadAll(aside).value_or(""), damaged);
}

TEST_F(SettingsStoreTest, AValueOfTheWrongKindIsSkippedAndTheRestRead) {
    WriteFile(SettingsStore::filePath(), R"({"int": {"A": "text", "B": 2}, "string": {"C": "c"}})");
    engine::LogCapture log;
    SettingsStore::Reload();
    EXPECT_FALSE(SettingsStore::HasKey("A"));
    EXPECT_EQ(SettingsStore::GetInt("B"), 2);
    EXPECT_EQ(SettingsStore::GetString("C"), "c");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"A\" is no int"));
}

TEST_F(SettingsStoreTest, AFailedWriteKeepsThePreviousFileAndReportsUnsaved) {
    SettingsStore::SetInt("A", 1);
    ASSERT_TRUE(SettingsStore::Save());
    // A directory where the temporary file must go makes every write fail, as a full disk would.
    std::filesystem::path temp = SettingsStore::filePath();
    temp += ".tmp";
    std::filesystem::create_directory(temp);
    engine::LogCapture log;
    SettingsStore::SetInt("A", 2);
    EXPECT_FALSE(SettingsStore::Save());
    // Nothing changed since, but the file still lacks it.
    EXPECT_FALSE(SettingsStore::Save());
    // The directory goes before the reload, which then finds the file of the first save, still
    // holding 1.
    std::filesystem::remove(temp);
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetInt("A"), 1);
}

TEST_F(SettingsStoreTest, EachDataFolderHasItsOwnStore) {
    SettingsStore::SetInt("A", 1);
    {
        // A second folder takes over for this block and the fixture's one returns at its end.
        // Neither side calls Save, so the 1 has to survive the change of folder itself.
        testsupport::TempDataDir other;
        EXPECT_FALSE(SettingsStore::HasKey("A"));
        SettingsStore::SetInt("A", 2);
    }
    EXPECT_EQ(SettingsStore::GetInt("A"), 1);
}

TEST_F(SettingsStoreTest, EntriesThatDoNotReadAsTheirTypeAreSkippedAndTheFileIsKeptAside) {
    struct Case {
        const char* file;
        const char* logged;
    };
    // Each bad entry would turn into a plausible value if merely cast: 4294967297 is 2^32 + 1 and
    // would become 1 in 32 bits, the 64-bit minimum would become 0, 2.5 would become 2, and 1e300
    // is beyond the float range. In the last case a whole group has the wrong shape, yet the "int"
    // group beside it is still read.
    const Case cases[] = {
        {R"({"int": {"Big": 4294967297, "B": 2}})", R"("Big" is no int (4294967297))"},
        {R"({"int": {"Big": -9223372036854775808, "B": 2}})", R"("Big" is no int (-9223372036854775808))"},
        {R"({"int": {"Big": 2.5, "B": 2}})", R"("Big" is no int (2.5))"},
        {R"({"float": {"Big": 1e300}, "int": {"B": 2}})", R"("Big" is no float (1e+300))"},
        {R"({"string": {"Big": 5}, "int": {"B": 2}})", R"("Big" is no string (5))"},
        {R"({"string": [1], "int": {"B": 2}})", R"("string" is not an object of values)"},
    };
    std::filesystem::path aside = SettingsStore::filePath();
    aside += ".damaged";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A copy left by the previous case would otherwise be mistaken for this one's.
        std::filesystem::remove(aside);
        WriteFile(SettingsStore::filePath(), c.file);
        engine::LogCapture log;
        SettingsStore::Reload();
        EXPECT_FALSE(SettingsStore::HasKey("Big"));
        EXPECT_EQ(SettingsStore::GetInt("B"), 2);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "kept as settings.json.damaged"));
        // Gives Save something new to write, so that the original text would be lost if it had not
        // been kept aside.
        SettingsStore::SetInt("C", 3);
        ASSERT_TRUE(SettingsStore::Save());
        EXPECT_EQ(engine::Files::ReadAll(aside).value_or(""), c.file);
    }
}

TEST_F(SettingsStoreTest, ValuesThatWouldNotReadBackAreRefusedAndSaveStaysTrue) {
    SettingsStore::SetFloat("F", 0.5f);
    SettingsStore::SetString("S", "kept");
    ASSERT_TRUE(SettingsStore::Save());
    engine::LogCapture log;
    SettingsStore::SetFloat("F", std::numeric_limits<float>::quiet_NaN());
    SettingsStore::SetFloat("F", std::numeric_limits<float>::infinity());
    SettingsStore::SetFloat("G", -std::numeric_limits<float>::infinity());
    SettingsStore::SetInt("Bad\xff\xfeKey", 1);
    SettingsStore::SetString("S", "not \xc0\xafutf-8");
    // Five refusals: NaN and infinity for F, minus infinity for G, a key with bytes that never
    // occur in UTF-8, and a string with an overlong encoding. A refused value leaves the earlier
    // one of its key in place, so F stays 0.5 and S stays "kept".
    EXPECT_EQ(log.Count("is not stored"), 5);
    EXPECT_TRUE(SettingsStore::Save());
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetFloat("F"), 0.5f);
    EXPECT_FALSE(SettingsStore::HasKey("G"));
    EXPECT_EQ(SettingsStore::GetString("S"), "kept");
}

TEST_F(SettingsStoreTest, ExtremeValuesReadBackExactly) {
    SettingsStore::SetInt("Min", std::numeric_limits<int>::min());
    SettingsStore::SetInt("Max", std::numeric_limits<int>::max());
    SettingsStore::SetFloat("Huge", std::numeric_limits<float>::max());
    // The smallest subnormal float, negated: printing with too few digits or flushing to zero
    // would lose it.
    SettingsStore::SetFloat("Tiny", -std::numeric_limits<float>::denorm_min());
    SettingsStore::SetFloat("Whole", 3.0f);
    // A four-byte character in the key, and as the value U+D7FF, the last code point before the
    // surrogates, which a range check off by one would refuse.
    SettingsStore::SetString("Key \xf0\x9f\x98\x80", "\xed\x9f\xbf");
    ASSERT_TRUE(SettingsStore::Save());
    engine::LogCapture log;
    SettingsStore::Reload();
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(SettingsStore::GetInt("Min"), std::numeric_limits<int>::min());
    EXPECT_EQ(SettingsStore::GetInt("Max"), std::numeric_limits<int>::max());
    EXPECT_EQ(SettingsStore::GetFloat("Huge"), std::numeric_limits<float>::max());
    EXPECT_EQ(SettingsStore::GetFloat("Tiny"), -std::numeric_limits<float>::denorm_min());
    // 3.0 may look like an integer in the file and must still come back as a float. The default -1
    // makes a miss visible.
    EXPECT_EQ(SettingsStore::GetFloat("Whole", -1.0f), 3.0f);
    EXPECT_EQ(SettingsStore::GetString("Key \xf0\x9f\x98\x80"), "\xed\x9f\xbf");
}

}  // namespace
