/*
 * Loads the string, language, country and sound tables from the game's own content and checks that
 * what their rows refer to is there: a text in each language, an icon name, a clip that loads. The
 * tables are singletons shared by the whole process, so the fixture initializes them before each
 * test and destroys them after it. The tests only read through the tables' lookups and depend on
 * that setup having run.
 */
#include <gtest/gtest.h>

#include "engine/AudioClip.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Resources.h"
#include "foundation/AssetLoader.h"
#include "foundation/UIEffectSound.h"
#include "match/presentation/BGMSoundType.h"
#include "match/presentation/SoundGroupTBL.h"
#include "match/presentation/SoundListTBL.h"
#include "tables/AppString.h"
#include "tables/CountryTBL.h"
#include "tables/LanguageTBL.h"
#include "tables/StringTBL.h"
#include "tables/TableAdapter.h"

namespace {

// The content the game ships with loads cleanly and is complete.
class BuiltInSoundAndStringsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Overrides left by an earlier test in this process would be read in place of the content
        // files, so they go before any table loads.
        engine::Resources::ClearOverrides();
        AssetLoader::UnLoadResc();
        // The capture has to exist before the first table loads, so that an error logged for one
        // row fails the test even where Initialize returns true.
        engine::LogCapture log;
        for (ITable* table :
             {&AsITable(StringTBL::Inst()), &AsITable(LanguageTBL::Inst()), &AsITable(CountryTBL::Inst()),
              &AsITable(SoundListTBL::Inst()), &AsITable(SoundGroupTBL::Inst())})
            EXPECT_TRUE(table->Initialize()) << table->ToString();
        EXPECT_TRUE(AppString::Initialize());
        for (const engine::LogLine& line : log.lines())
            EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
    void TearDown() override {
        for (ITable* table :
             {&AsITable(StringTBL::Inst()), &AsITable(LanguageTBL::Inst()), &AsITable(CountryTBL::Inst()),
              &AsITable(SoundListTBL::Inst()), &AsITable(SoundGroupTBL::Inst())})
            table->Destroy();
        AppString::Destroy();
        AssetLoader::UnLoadResc();
    }
    static void ExpectTextInEveryLanguage(int stringID) {
        for (int language = 0; language < StringData::languageCount; ++language)
            EXPECT_FALSE(StringTBL::GetString(stringID, language).empty()) << stringID << " in " << language;
    }
};

TEST_F(BuiltInSoundAndStringsTest, EveryLanguageAndCountryNameHasItsText) {
    EXPECT_EQ(LanguageTBL::GetDataList().size(), 4u);
    for (const LanguageData& language : LanguageTBL::GetDataList())
        ExpectTextInEveryLanguage(language.stringID);
    EXPECT_FALSE(CountryTBL::GetDataList().empty());
    for (const CountryData& country : CountryTBL::GetDataList()) {
        ExpectTextInEveryLanguage(country.name);
        EXPECT_FALSE(country.icon.empty());
    }
}

TEST_F(BuiltInSoundAndStringsTest, EveryStringHasAllFourLanguages) {
    for (const auto& [id, data] : StringTBL::Inst().lstString.dicData) ExpectTextInEveryLanguage(id);
    EXPECT_EQ(AppString::GetString(900951, 1), "OK");
}

TEST_F(BuiltInSoundAndStringsTest, EveryMusicTrackAndEffectHasASoundWhoseClipLoads) {
    auto expectClip = [](SoundGroupType group, int key) {
        const SoundData* row = SoundListTBL::GetSound(group, key);
        // ASSERT returns from the lambda alone, so one missing row is reported and the loops below
        // go on to the next key.
        ASSERT_NE(row, nullptr) << key;
        auto clip = engine::Resources::LoadAudioClip("Sound/" + row->filepath);
        ASSERT_NE(clip, nullptr) << row->filepath;
        EXPECT_GT(clip->length(), 0.0f);
    };
    for (int track = 1; track <= 3; ++track) expectClip(SoundGroupType::BGM, track);
    // The enum's value is the row's key within the Effect group; Max is left out, as no sound is
    // expected for it.
    for (const auto& entry : EnumNames<UIEffectSound>::entries)
        if (entry.first != UIEffectSound::Max)
            expectClip(SoundGroupType::Effect, static_cast<int>(entry.first));
    for (SoundGroupType group : {SoundGroupType::BGM, SoundGroupType::Effect, SoundGroupType::Cheer})
        EXPECT_GT(SoundGroupTBL::GetData(group), 0);
    // No pointer to a clip outlives its call of the lambda, so the clips loaded above can be
    // released here.
    engine::Resources::UnloadUnusedAssets();
}

}  // namespace
