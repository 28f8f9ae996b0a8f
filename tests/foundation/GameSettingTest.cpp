/*
 * Exercises the static GameSetting calls together with the SettingsStore beneath them: what a
 * first run writes, which stored values win after a reload, and how language, quality and frame
 * rate reach the engine. The fixture gives each test a temporary data directory and an English
 * device. Most tests then call GameSetting::Initialize, change a value and read it back through a
 * getter, the store or the engine. Anything meant to count as already stored, or as a property of
 * the device, has to be set before Initialize runs.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/QualitySettings.h"
#include "engine/SettingsStore.h"
#include "foundation/EnumName.h"
#include "foundation/GameSetting.h"
#include "tests/support/World.h"

namespace {

using engine::SettingsStore;
using engine::SystemLanguage;
using L = GameSetting::LANGUAGE;
using S = SettingType;

// The data directory is a member, so it exists before SetUp runs and is removed only after
// TearDown has finished.
class GameSettingTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Pins the device language so that the default language and the mph flag don't depend on
        // what ran earlier. It has to precede the Initialize call in the test body, which reads
        // it.
        engine::Application::SetSystemLanguage(SystemLanguage::English);
    }
    void TearDown() override {
        // The device language is static state and would otherwise carry over into the next test.
        engine::Application::SetSystemLanguage(SystemLanguage::Unknown);
        WorldTest::TearDown();
    }
    testsupport::TempDataDir dir;
};

TEST_F(GameSettingTest, FirstRunStoresEveryKeyWithItsDefault) {
    GameSetting::Initialize();
    // Walks the enum from 0 up to SettingType_Max. An enumerator's name is also its key in the
    // store, so renaming one would leave values saved under the old name unread.
    for (int t = 0; t < static_cast<int>(S::SettingType_Max); ++t)
        EXPECT_TRUE(SettingsStore::HasKey(EnumToName(static_cast<S>(t)))) << t;
    EXPECT_FALSE(GameSetting::IsPlayOptionAutoTracking());
    EXPECT_FALSE(GameSetting::IsVibrate());
    EXPECT_EQ(GameSetting::fVolume_BGM(), 1.0f);
    EXPECT_EQ(GameSetting::fVolume_UI(), 1.0f);
    EXPECT_TRUE(GameSetting::IsBGM());
    EXPECT_EQ(GameSetting::touchSens(), 1);
    EXPECT_TRUE(GameSetting::IsPushAll());
    EXPECT_FALSE(GameSetting::IsPushGame());
    EXPECT_TRUE(GameSetting::IsPushNotify());
    EXPECT_FALSE(GameSetting::IsPushNight());
    EXPECT_EQ(GameSetting::framerate(), 60);
    EXPECT_EQ(GameSetting::shadow(), GameSetting::SHADOW::REALTIME);
    EXPECT_EQ(GameSetting::quality(), GameSetting::QUALITY::HIGH);
    EXPECT_EQ(GameSetting::lineupFilter(), GameSetting::LINEUPFILTER::RARITY);
    EXPECT_EQ(GameSetting::clipboard(), 1);
    EXPECT_TRUE(GameSetting::IsFirstLogin());
    // Bools are kept as integers in the store, volumes as floats.
    EXPECT_EQ(SettingsStore::GetInt("Play_BGM"), 1);
    EXPECT_EQ(SettingsStore::GetFloat("Volume_CHEERSONG"), 1.0f);
    // Initialize also hands the frame rate to the engine; storing it would not be enough.
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

TEST_F(GameSettingTest, TheLanguageComesFromTheDevice) {
    const std::pair<SystemLanguage, L> cases[] = {
        {SystemLanguage::Japanese, L::JPN},
        {SystemLanguage::Korean, L::KOR},
        {SystemLanguage::Chinese, L::CHI},
        {SystemLanguage::ChineseSimplified, L::CHI},
        {SystemLanguage::ChineseTraditional, L::CHI},
        {SystemLanguage::English, L::ENG},
        {SystemLanguage::Unknown, L::ENG},
    };
    for (const auto& [device, language] : cases) {
        // Each device gets an empty directory, because a Language stored by the previous pass
        // would win over the device's.
        testsupport::TempDataDir fresh;
        engine::Application::SetSystemLanguage(device);
        GameSetting::Initialize();
        EXPECT_EQ(GameSetting::Language(), language) << static_cast<int>(device);
        // The speed unit follows the language: of the four languages here, only ENG gives mph.
        EXPECT_EQ(GameSetting::isMph(), language == L::ENG);
    }
}

TEST_F(GameSettingTest, FirstRunOnAJapaneseDeviceGivesLobbyHighQualityAndHardShadows) {
    engine::Application::SetSystemLanguage(SystemLanguage::Japanese);
    // The capture has to exist before Initialize, which is the call that logs the warning.
    engine::LogCapture log;
    GameSetting::Initialize();
    EXPECT_EQ(GameSetting::Language(), L::JPN);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 5);
    EXPECT_EQ(engine::QualitySettings::shadows(), engine::ShadowQuality::HardOnly);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "QualitySetting => Level:5 Shadow:HardOnly"));
}

TEST_F(GameSettingTest, StoredValuesWinOverTheDefaultsAfterAReload) {
    GameSetting::Initialize();
    // The three calls cover a float, a bool and an int. The last argument tells whether a match is
    // running.
    GameSetting::UpdateSetting(S::Volume_BGM, 0.25f, false);
    GameSetting::UpdateSetting(S::PushGame, true, false);
    GameSetting::UpdateSetting(S::FrameRate, 30, false);
    // Reload goes back to the saved file, so a frame has to pass first for the changes to be
    // written.
    Frames(1);
    SettingsStore::Reload();
    GameSetting::Initialize();
    EXPECT_EQ(GameSetting::fVolume_BGM(), 0.25f);
    EXPECT_TRUE(GameSetting::IsPushGame());
    EXPECT_EQ(GameSetting::framerate(), 30);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
}

TEST_F(GameSettingTest, AnInterruptedSaveReadsBackTheLastCompleteSave) {
    GameSetting::Initialize();
    GameSetting::UpdateSetting(S::Volume_EFFECT, 0.5f, false);
    Frames(1);
    std::filesystem::path temp = SettingsStore::filePath();
    // Appending to the path adds no separator, so the temporary file lies beside the settings file
    // and has the same name plus the suffix.
    temp += ".tmp";
    // The JSON breaks off inside a number, as a save cut short would. The stream is a temporary
    // object, so it is closed and flushed at the end of this statement, before Reload.
    std::ofstream(temp) << "{\"float\": {\"Volume_EFFECT\": 0.";
    SettingsStore::Reload();
    GameSetting::Initialize();
    EXPECT_EQ(GameSetting::fVolume_EFFECT(), 0.5f);
}

TEST_F(GameSettingTest, AStoredBoolIsTrueForAnyNonZeroInteger) {
    // 7 rather than 1 shows that the test is for non-zero, not for equality with 1.
    SettingsStore::SetInt("Play_BGM", 7);
    GameSetting::Initialize();
    EXPECT_TRUE(GameSetting::IsBGM());
}

TEST_F(GameSettingTest, ChoosingALanguageSwitchesTheSpeedUnit) {
    GameSetting::Initialize();
    GameSetting::UpdateLanguage(static_cast<int>(L::KOR));
    EXPECT_EQ(GameSetting::Language(), L::KOR);
    EXPECT_FALSE(GameSetting::isMph());
    GameSetting::UpdateLanguage(static_cast<int>(L::ENG));
    // One language update writes two keys, Language and IsMph, and both have to agree with the
    // getters.
    EXPECT_EQ(SettingsStore::GetInt("Language"), 1);
    EXPECT_EQ(SettingsStore::GetInt("IsMph"), 1);
    EXPECT_TRUE(GameSetting::isMph());
}

TEST_F(GameSettingTest, QualityLevelDependsOnWhetherAMatchRuns) {
    GameSetting::Initialize();
    // Each row holds the quality, whether a match runs, and the expected engine level. The same
    // setting gives a lower level in a match: MEDIUM drops from 4 to 1, and HIGH from the lobby's
    // 5 to 2.
    const std::tuple<GameSetting::QUALITY, bool, int> cases[] = {
        {GameSetting::QUALITY::MEDIUM, false, 4},
        {GameSetting::QUALITY::MEDIUM, true, 1},
        {GameSetting::QUALITY::LOW, false, 3},
        {GameSetting::QUALITY::HIGH, true, 2},
    };
    for (const auto& [quality, bGame, level] : cases) {
        GameSetting::UpdateSetting(S::QualitySetting, static_cast<int>(quality), bGame);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), level);
    }
    GameSetting::UpdateSetting(S::ShadowType, static_cast<int>(GameSetting::SHADOW::NONE), false);
    EXPECT_EQ(engine::QualitySettings::shadows(), engine::ShadowQuality::Disable);
}

TEST_F(GameSettingTest, GettersOfAnotherTypeLogAndFail) {
    GameSetting::Initialize();
    engine::LogCapture log;
    // On an English device the flag itself is true, so false here is the failure result and not
    // the stored value.
    EXPECT_FALSE(GameSetting::GetSetting_Bool(S::IsMph));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "잘못된 형식으로 참조 : IsMph"));
    // The numeric getters fail with -1. Both settings default to 1, so the result can't be
    // mistaken for the stored value.
    EXPECT_EQ(GameSetting::GetSetting_Int(S::Volume_BGM), -1);
    EXPECT_EQ(GameSetting::GetSetting_Float(S::TouchSens), -1.0f);
    EXPECT_EQ(GameSetting::GetSetting_Int(S::Language), static_cast<int>(L::ENG));
    EXPECT_EQ(GameSetting::GetSetting_Float(S::Volume_CHEERSONG), 1.0f);
    EXPECT_TRUE(GameSetting::GetSetting_Bool(S::IsFirstLogin));
    EXPECT_EQ(GameSetting::GetSetting_String(S::Clipboard), "");
}

TEST_F(GameSettingTest, FindWithoutAnInitialValueOnlyReads) {
    // Starts at 5 to show that a miss overwrites the output with 0 instead of leaving it alone.
    int value = 5;
    EXPECT_FALSE(GameSetting::FindSettingInt(S::TouchSens, value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(SettingsStore::HasKey("TouchSens"));
    std::string text;
    // With an initial value the result still tells whether the key was there before, so this call
    // returns false even though it has just stored the text. The next lookup finds it.
    EXPECT_FALSE(GameSetting::FindSettingStrong(S::Clipboard, "user-1", text));
    EXPECT_EQ(SettingsStore::GetString("Clipboard"), "user-1");
    EXPECT_TRUE(GameSetting::FindSettingStrong(S::Clipboard, text));
    EXPECT_EQ(text, "user-1");
}

TEST_F(GameSettingTest, HitRecordsAreStoredPerCode) {
    // The nines are markers: a miss must leave all four outputs untouched, unlike the integer
    // lookup above, which zeroes its output.
    engine::Vector3 position(9, 9, 9);
    float lh = 9, lr = 9, force = 9;
    EXPECT_FALSE(GameSetting::FindHitBall("A1", position, lh, lr, force));
    EXPECT_EQ(position, engine::Vector3(9, 9, 9));
    EXPECT_EQ(GameSetting::FindBatterCardTID("A1"), 0);
    GameSetting::UpdateHitBall("A1", 1203, 1.5f, 2.0f, -3.25f, 0.5f, -0.5f, 42.0f);
    // The code is the prefix of the store key, which keeps the records of different codes apart.
    EXPECT_EQ(SettingsStore::GetInt("A1HitBall_cardTID"), 1203);
    EXPECT_EQ(GameSetting::FindBatterCardTID("A1"), 1203);
    ASSERT_TRUE(GameSetting::FindHitBall("A1", position, lh, lr, force));
    EXPECT_EQ(position, engine::Vector3(1.5f, 2.0f, -3.25f));
    EXPECT_EQ(lh, 0.5f);
    EXPECT_EQ(lr, -0.5f);
    EXPECT_EQ(force, 42.0f);
    EXPECT_FALSE(GameSetting::FindHitBall("B2", position, lh, lr, force));
}

}  // namespace
