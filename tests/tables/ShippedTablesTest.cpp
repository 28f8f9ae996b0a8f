/*
 * Loads the account, content and stadium tables once for the whole suite and checks that what they
 * refer to exists: rewards, pictures, strings, glyphs and the park's colliders. SetUpTestSuite
 * fills the table singletons and copies the load errors into a static list, which the first test
 * reports. The other tests read the same loaded tables, so none of them may empty or change the
 * rows. The string test also collects texts from the JSON templates and lays them out with the
 * content's fonts.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "BuildPaths.h"
#include "app/AppTables.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Texture.h"
#include "engine/ui/FreeTypeFonts.h"
#include "engine/ui/PixelFont.h"
#include "engine/ui/TextGenerator.h"
#include "foundation/AssetLoader.h"
#include "foundation/GameSetting.h"
#include "match/ball/StadiumCollision.h"
#include "match/flow/GameSituationType.h"
#include "match/flow/StadiumManager.h"
#include "model/PlayerAbilityTBL.h"
#include "tables/AccountLevelTBL.h"
#include "tables/AppString.h"
#include "tables/AutoLineupsTBL.h"
#include "tables/BasicsTeamTBL.h"
#include "tables/EmblemTBL.h"
#include "tables/EmblemTypeTBL.h"
#include "tables/EventQuestRewardTBL.h"
#include "tables/EventQuestTBL.h"
#include "tables/EventTBL.h"
#include "tables/GameSpeedTBL.h"
#include "tables/LanguageTBL.h"
#include "tables/LeagueConfigTBL.h"
#include "tables/PlayerCostumeTBL.h"
#include "tables/ProductChargeTBL.h"
#include "tables/QuestTBL.h"
#include "tables/RulePackageTBL.h"
#include "tables/SeasonalEventDefineTBL.h"
#include "tables/ServerAlertStringTBL.h"
#include "tables/StadiumTBL.h"
#include "tables/StringTBL.h"
#include "tables/SystemConfigTBL.h"
#include "tables/TableManager.h"
#include "tables/TutorialStepTBL.h"
#include "tests/support/World.h"
#include "ui/ContentsColorTBL.h"
#include "ui/UnitUtility.h"

namespace {

// The account, content and stadium tables as the game ships them.
class ShippedTablesTest : public ::testing::Test {
  protected:
    // Runs once before the first test rather than before each, as no test changes the rows. The
    // log capture ends with this function, so the error texts are copied out while it still
    // exists.
    static void SetUpTestSuite() {
        testsupport::FreshWorld();
        AssetLoader::UnLoadResc();
        engine::LogCapture log;
        AppTables::Initialize();
        TableManager::Inst().LoadDeferred();
        for (const engine::LogLine& line : log.lines())
            if (line.level == engine::LogLevel::Error) loadErrors.push_back(line.text);
    }
    // The tables go first, then the loaded assets, and the world is renewed last for whichever
    // suite follows.
    static void TearDownTestSuite() {
        AppTables::Destroy();
        AssetLoader::UnLoadResc();
        testsupport::FreshWorld();
    }
    // Static because the suite's setup runs without a fixture object; each test gets a new object,
    // but they share this list.
    static inline std::vector<std::string> loadErrors;
};

TEST_F(ShippedTablesTest, EveryRowLoads) {
    // Each load error becomes a failure of its own, so one run names all the faulty rows.
    for (const std::string& error : loadErrors) ADD_FAILURE() << error;
    // The highest level has no further one to reach, which the table expresses as a maximum
    // experience of 0.
    EXPECT_EQ(AccountLevelTBL::GetMaxExp(AccountLevelTBL::GetMaxLevel()), 0);
    EXPECT_GE(AccountLevelTBL::GetMaxLevel(), 10);
    EXPECT_GE(EmblemTBL::Inst().count(), 6);
    EXPECT_EQ(EmblemTypeTBL::Inst().count(), 3);
    EXPECT_GE(ContentsColorTBL::Inst().count(), 2);
    EXPECT_NE(ContentsColorTBL::Inst().dicDefault, nullptr);
    EXPECT_GE(AutoLineupsTBL::Inst().count(), 9);
    EXPECT_GE(ProductChargeTBL::Inst().count(), 1);
    EXPECT_GE(EventTBL::Inst().count(), 4);
    EXPECT_GE(EventQuestTBL::Inst().count(), 1);
    EXPECT_GE(EventQuestRewardTBL::Inst().count(), 1);
    EXPECT_GE(QuestTBL::Inst().count(), 3);
    EXPECT_GE(TutorialStepTBL::Inst().count(), 1);
    EXPECT_GE(RulePackageTBL::Inst().count(), 1);
    EXPECT_GT(SystemConfigTBL::GetData(SystemConfigType::Basic_EffGold), 0);
    EXPECT_GT(LeagueConfigTBL::GetData(LeagueConfigTBL::LeagueConfigType::BatterChangeLimitCount), 0);
    // Each speed type must be above zero, so a type without a usable value in the table is named
    // by its number.
    for (int type = 0; type < static_cast<int>(GameSpeedType::Max); ++type)
        EXPECT_GT(GameSpeedTBL::GetData(static_cast<GameSpeedType>(type)), 0.0f) << type;
}

TEST_F(ShippedTablesTest, EveryReadyMadeTeamHasOneBatterPerPosition) {
    ASSERT_GE(BasicsTeamTBL::Inst().count(), 4);
    for (const auto& [tid, team] : BasicsTeamTBL::Inst().dicData) EXPECT_EQ(team.size(), 11u) << tid;
}

TEST_F(ShippedTablesTest, EveryVictoryAndQuestEventHasRewards) {
    for (const auto& [tid, event] : EventTBL::Inst().dicData) {
        // Only these two types must have rewards; an event of another type may have an empty list.
        if (event.type == EventTBL::EventType::Quest || event.type == EventTBL::EventType::Victory) {
            EXPECT_FALSE(EventQuestRewardTBL::GetListData(tid).empty()) << tid;
        }
    }
}

// Each event's banner and its box's large picture, the slot event's backgrounds and each seasonal
// event's background ship with the content.
TEST_F(ShippedTablesTest, EveryEventsPicturesShip) {
    for (const auto& [tid, event] : EventTBL::Inst().dicData) {
        // The large picture is found by its name alone: an event with imgName X needs both
        // Texture/Event/X and Texture/Event/X_L.
        EXPECT_NE(engine::Texture::Load("Texture/Event/" + event.imgName), nullptr) << tid;
        EXPECT_NE(engine::Texture::Load("Texture/Event/" + event.imgName + "_L"), nullptr) << tid;
    }
    for (const char* slot : {"E_SLOT_BG_001", "E_SLOT_BG_002", "E_SLOT_BG_003"})
        EXPECT_NE(engine::Texture::Load(std::string("Texture/SlotEvent/") + slot), nullptr) << slot;
    for (const auto& [tid, season] : SeasonalEventDefineTBL::Inst().dicData)
        EXPECT_NE(engine::Texture::Load("Texture/SeasonalEvent/" + season.bgName), nullptr) << tid;
}

// Ids that two screens once shared: the language picker's names and the play results, the menu
// box's labels and the batters' abilities. Each language's name must also be drawable.
TEST_F(ShippedTablesTest, LanguageNamesMenuLabelsAndAbilitiesHaveIdsOfTheirOwn) {
    // A set, since several situations may share one short text and only membership matters below.
    std::set<std::string> results;
    for (int type = 0; type < static_cast<int>(Match::GameSituationType::Max); ++type)
        results.insert(Unit::Utility::GetResultShortString(static_cast<Match::GameSituationType>(type)));
    ASSERT_GE(LanguageTBL::Inst().count(), 2);
    for (const LanguageData& language : LanguageTBL::Inst().lstData) {
        // This compares the texts in the current language, as the results above were fetched in it
        // too. The name checked for drawing is asked for in English explicitly.
        EXPECT_FALSE(results.contains(AppString::GetString(language.stringID))) << language.stringID;
        const std::string name =
            AppString::GetString(language.stringID, static_cast<int>(GameSetting::LANGUAGE::ENG));
        EXPECT_FALSE(name.empty()) << language.languageTID;
        // PixelFont is asked byte by byte. The cast keeps a byte above 127 from turning negative
        // where char is signed.
        for (const char c : name)
            EXPECT_NE(engine::PixelFont::Glyph(static_cast<unsigned char>(c)), nullptr) << name;
    }
    const std::set<int> menuLabels{940001, 940002, 940003};
    // Without this an empty table would pass, because the loops below would have nothing to check.
    ASSERT_GT(PlayerAbilityTBL::Inst().count(), 0);
    // The inner loop goes over pointers to the two arrays, so the same check covers both without
    // copying them.
    for (const auto& [tid, abilities] : PlayerAbilityTBL::Inst().dicData)
        for (const auto* elements : {&abilities.goodArray, &abilities.weakArray})
            for (const AbilityElement& element : *elements)
                EXPECT_FALSE(menuLabels.contains(element.desc)) << tid;
}

// The texts of a template's text components (Text and the game's UILabel), wherever they sit.
void TemplateTexts(const nlohmann::json& node, const std::string& where,
                   std::vector<std::pair<std::string, std::string>>& out) {
    // Arrays hand the same place name down to their elements, so a text found at any depth is
    // still reported under its file.
    if (node.is_array()) {
        for (const nlohmann::json& child : node) TemplateTexts(child, where, out);
        return;
    }
    if (!node.is_object()) return;
    // An object counts when it has a type and a string text; the type's value is not compared. The
    // search then goes on into its members, so {"type":"Text","text":"A","children":[...]} adds
    // "A" once and then looks through the children. Plain strings and numbers end the recursion.
    const auto type = node.find("type");
    const auto text = node.find("text");
    if (type != node.end() && text != node.end() && text->is_string())
        out.emplace_back(where, text->get<std::string>());
    for (const auto& [key, value] : node.items()) TemplateTexts(value, where, out);
}

// Every text the content holds, in each of its languages, draws in the content's faces: none
// falls back to the empty box.
TEST_F(ShippedTablesTest, EveryStringOfTheContentDrawsWithoutAMissingGlyph) {
    const auto fonts = engine::FreeTypeFonts::Load(std::filesystem::path(BASEBALL_CONTENT_DIR) / "Font");
    ASSERT_NE(fonts, nullptr) << "the build copies the Noto faces into content/Font";
    ASSERT_TRUE(AppString::Initialize());
    std::vector<std::pair<std::string, std::string>> texts;  // where, text
    // Both string lists have the same type and are walked alike. AppString has been initialized
    // just before, so its list is filled by now.
    for (const StringList* list : {&StringTBL::Inst().lstString, &AppString::Inst().lstString}) {
        ASSERT_FALSE(list->dicData.empty()) << list->tblName;
        // GetString gives a null pointer for a language without a text, and that language is left
        // out rather than counted as empty.
        for (const auto& [id, data] : list->dicData)
            for (int language = 0; language < StringData::languageCount; ++language)
                if (const std::string_view* text = data.GetString(language))
                    texts.emplace_back(fmt::format("{} {} language {}", list->tblName, id, language), *text);
    }
    ASSERT_GT(ServerAlertStringTBL::Inst().count(), 0);
    for (const auto& [code, alert] : ServerAlertStringTBL::Inst().dicData)
        texts.emplace_back(fmt::format("ServerAlertString {}", code), alert.value);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(BASEBALL_CONTENT_DIR)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream file(entry.path());
        // The last argument turns off exceptions. Content that does not parse gives a discarded
        // value, which is neither array nor object, so it adds no texts and does not stop the
        // walk.
        TemplateTexts(nlohmann::json::parse(file, nullptr, false), entry.path().string(), texts);
    }
    // A floor against passing for nothing: if the string tables or the templates were hardly read,
    // few texts would be left to draw.
    ASSERT_GT(texts.size(), 3000u);
    bool korean = false;
    engine::TextSettings settings;
    for (const auto& [where, text] : texts) {
        // The generator decides which characters are drawn and in what size and style. Its glyphs
        // are checked instead of the raw text because the font lookup depends on all three.
        for (const engine::TextLine& line : engine::TextGenerator::Generate(text, settings, *fonts)) {
            for (const engine::TextGlyph& g : line.glyphs) {
                // The range is the block of precomposed Hangul syllables. One hit is enough to
                // show that Korean text really reached the font check.
                korean = korean || (g.code >= U'가' && g.code <= U'힣');
                const engine::GlyphImage* glyph = fonts->Glyph("Default", g.fontSize, g.style, g.code);
                // A null glyph ends the test, as the next line reads it. A missing one only
                // records a failure, so a single run lists every character without a shape.
                ASSERT_NE(glyph, nullptr);
                EXPECT_FALSE(glyph->missing)
                    << where << ": U+" << std::hex << static_cast<int>(g.code) << " of \"" << text << "\"";
            }
        }
    }
    EXPECT_TRUE(korean) << "the inventory scene's Korean labels are among them";
}

// Each costume's illustration, which the player info popup shows, ships with the content.
TEST_F(ShippedTablesTest, EveryCostumesIllustrationShips) {
    // Guards the nested loops, which would pass on an empty table. Each costume's picture is its
    // icon name with _I added, so X needs Texture/PlayerIllust/X_I.
    ASSERT_GT(PlayerCostumeTBL::Inst().count(), 0);
    for (const auto& [tid, costumes] : PlayerCostumeTBL::Inst().dicDatas)
        for (const PlayerCostumeData& costume : costumes.lstData)
            EXPECT_NE(engine::Texture::Load("Texture/PlayerIllust/" + costume.icon_Name + "_I"), nullptr)
                << tid << " " << costume.icon_Name;
}

// The first usable park is the regulation park whose colliders the match loads.
TEST_F(ShippedTablesTest, FirstUsedParkIsTheRegulationPark) {
    // Starts from a reset engine, so that objects left by an earlier test cannot be taken for the
    // park.
    engine::Engine::Reset();
    const StadiumData* park = StadiumTBL::GetFirstUsedData();
    ASSERT_NE(park, nullptr);
    engine::GameObject* root = StadiumCollision::Load();
    ASSERT_NE(root, nullptr);
    // The table's resource name and the name of the loaded object are kept apart, so renaming only
    // one of them would fail here.
    EXPECT_EQ(park->resource, root->name());
    EXPECT_FLOAT_EQ(park->info.penceC, 122.0f);
    EXPECT_FLOAT_EQ(park->info.penceL, 100.0f);
    EXPECT_FLOAT_EQ(park->info.penceR, 100.0f);

    StadiumManager manager(nullptr);
    // The park is chosen before Initialize, which works with the id set at that time.
    manager.devTID(park->TID);
    manager.Initialize(true);
    // The manager must end up with the very object loaded above, not a second copy. The reset
    // comes only after the last use of root.
    EXPECT_EQ(manager.stadiumObject(), root);
    EXPECT_TRUE(manager.hashObject().contains("OutfieldFence"));
    engine::Engine::Reset();
}

}  // namespace
