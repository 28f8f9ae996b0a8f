/*
 * Loads the shipped tables once for the whole suite and checks that the content obeys rules the
 * match code relies on. Setup resets the shared state, loads the tables while capturing the log,
 * and then builds the cards from them. The tests read the same singletons and compare rows, cards
 * and built teams with each other, so they must leave that shared data unchanged. Failure messages
 * carry the club, player or level, which leads to the row at fault.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/AppTables.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "foundation/AssetLoader.h"
#include "foundation/EnumNames.h"
#include "match/characters/TeamFactory.h"
#include "model/CardManager.h"
#include "model/PlayerAbilityTBL.h"
#include "tables/PlayerCatcherCompetenceTBL.h"
#include "tables/PlayerCatcherLeadTBL.h"
#include "tables/PlayerCostumeTBL.h"
#include "tables/PlayerDataManager.h"
#include "tables/PlayerDefinePositionTBL.h"
#include "tables/StringTBL.h"
#include "tables/TableReader.h"
#include "tables/TableRow.h"
#include "tests/support/World.h"

namespace {

// The tables as the game ships them.
class ShippedContentTest : public ::testing::Test {
  protected:
    // Runs once before the first test, as loading all tables for each test would repeat the same
    // work.
    static void SetUpTestSuite() {
        testsupport::FreshWorld();
        AssetLoader::UnLoadResc();
        // Must exist before the tables are initialized, since the errors are picked out of the
        // lines logged meanwhile.
        engine::LogCapture log;
        AppTables::Initialize();
        // A bad row is logged and loading goes on. The lines are kept here and reported by
        // EveryRowLoads, which gives the failure a test to belong to.
        for (const engine::LogLine& line : log.lines())
            if (line.text.find("[TBL] TBL/") != std::string::npos) loadErrors.push_back(line.text);
        // Cards are built from the tables, so this has to follow AppTables::Initialize.
        CardManager::Inst().Initialize(100);
        CardManager::Inst().BuildAll();
    }
    static void TearDownTestSuite() {
        // The reverse of setup: the cards go before the tables they were built from.
        CardManager::Inst().Destroy();
        AppTables::Destroy();
        AssetLoader::UnLoadResc();
        testsupport::FreshWorld();
    }

    struct LineupRow {
        int playerTID;
        PlayerPosition position;
        // Counted from 0, as slotIndex() is, while the table counts from 1.
        int slot;
    };
    // The ready-made club lineups: team id to its rows (the table's own class is not needed here).
    static std::map<int, std::vector<LineupRow>> Clubs() {
        std::map<int, std::vector<LineupRow>> clubs;
        TableReader reader;
        EXPECT_TRUE(reader.Open("KQ", "BasicsTeam"));
        std::vector<std::string_view> cells;
        while (reader.ReadLine(cells)) {
            TableRow row(reader.assetName(), reader.lineNumber(), cells);
            // A table slot of 1 becomes 0. The text cells are turned into numbers here, before the
            // next ReadLine fills the same vector again.
            LineupRow data{row.Int(2), static_cast<PlayerPosition>(row.Int(3)), row.Int(4) - 1};
            EXPECT_TRUE(row.ok()) << reader.lineNumber();
            clubs[row.Int(0)].push_back(data);
        }
        return clubs;
    }

    // Static because SetUpTestSuite has no test object to store into.
    static inline std::vector<std::string> loadErrors;
};

TEST_F(ShippedContentTest, EveryRowLoads) {
    // ADD_FAILURE does not stop the test, so one run lists all bad rows.
    for (const std::string& error : loadErrors) ADD_FAILURE() << error;
    EXPECT_GE(CardManager::Inst().cardCount(), 4 * 20);
}

TEST_F(ShippedContentTest, EveryClubFieldsALegalLineup) {
    std::map<int, std::vector<LineupRow>> clubs = Clubs();
    // Without this check an empty table would pass, because the loops below would have nothing to
    // test.
    ASSERT_GE(clubs.size(), 4u);
    // These eight positions and ePP_SubB, checked separately below, account for the nine batting
    // slots.
    const std::set<PlayerPosition> fielders = {
        PlayerPosition::ePP_C,  PlayerPosition::ePP_1B, PlayerPosition::ePP_2B, PlayerPosition::ePP_3B,
        PlayerPosition::ePP_SS, PlayerPosition::ePP_LF, PlayerPosition::ePP_CF, PlayerPosition::ePP_RF};
    for (const auto& [club, rows] : clubs) {
        std::set<PlayerPosition> positions;
        // Batters and pitchers have separate slot numbers, both starting at 0, so a single set
        // would report false duplicates.
        std::set<int> batterSlots, pitcherSlots, players;
        for (const LineupRow& row : rows) {
            std::shared_ptr<PlayerBase> card = CardManager::Inst().Find(row.playerTID);
            // Fatal, because the lines below use the card.
            ASSERT_NE(card, nullptr) << "club " << club << " player " << row.playerTID;
            EXPECT_TRUE(players.insert(row.playerTID).second) << "club " << club << " lists a player twice";
            bool pitcherSlot = PlayerDefinePositionTBL::IsPitcher(row.position);
            EXPECT_EQ(card->isPitcher(), pitcherSlot) << "club " << club << " player " << row.playerTID;
            // insert().second is false when the slot is already taken, which reports two rows of a
            // club claiming the same place.
            EXPECT_TRUE((pitcherSlot ? pitcherSlots : batterSlots).insert(row.slot).second)
                << "club " << club;
            positions.insert(row.position);
            EXPECT_NE(card->levelData(), nullptr);
            // One check for both kinds of card: the sum passes 20 if either the batting or the
            // pitching figure is filled in.
            EXPECT_GT(card->GetStat(PlayerStat::B_Power) + card->GetStat(PlayerStat::P_Mental), 20);
            if (card->isPitcher()) {
                EXPECT_FALSE(card->levelData()->ballStat.empty());
            }
            EXPECT_NE(PlayerCostumeTBL::GetBasicData(row.playerTID, PlayerCostumeData::OpenType::Basic),
                      nullptr);
        }
        for (PlayerPosition p : fielders)
            EXPECT_TRUE(positions.contains(p)) << "club " << club << " lacks " << EnumToString(p);
        EXPECT_TRUE(positions.contains(PlayerPosition::ePP_SubB)) << "club " << club;
        EXPECT_TRUE(positions.contains(PlayerPosition::ePP_P)) << "club " << club;
        EXPECT_TRUE(positions.contains(PlayerPosition::ePP_SubP)) << "club " << club;
        // Comparing whole sets finds gaps as well as numbers out of range. Together with the
        // duplicate check it fixes a club at nine batters and two pitchers.
        EXPECT_EQ(batterSlots, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8})) << "club " << club;
        EXPECT_EQ(pitcherSlots, (std::set<int>{0, 1})) << "club " << club;
    }
}

TEST_F(ShippedContentTest, EveryClubBuildsAFullMatchTeam) {
    for (const auto& [club, rows] : Clubs()) {
        // A new capture for each club keeps an error of one club from failing the next.
        engine::LogCapture log;
        auto team = TeamFactory::BuildTeam_Basics(club, 0, 100, FieldType::Away, "club", false);
        ASSERT_NE(team, nullptr) << "club " << club;
        EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Position Error")) << "club " << club;
        std::set<int> batterSlots, pitcherSlots;
        for (const auto& card : team->players)
            (card->isPitcher() ? pitcherSlots : batterSlots).insert(card->slotIndex());
        // The size is checked beside the slots because a set hides duplicates: two cards in one
        // slot would still give complete sets.
        EXPECT_EQ(team->players.size(),
                  static_cast<size_t>(Match::TeamInfo::batterCount + Match::TeamInfo::pitcherCount))
            << "club " << club;
        EXPECT_EQ(batterSlots, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8})) << "club " << club;
        EXPECT_EQ(pitcherSlots, (std::set<int>{0, 1})) << "club " << club;
        // Either pitcher may start, so the lookup must find a pitcher for both values of starter.
        for (int starter : {0, 1}) {
            team->starter = starter;
            ASSERT_NE(team->startPitcher(), nullptr) << "club " << club;
            EXPECT_TRUE(team->startPitcher()->isPitcher()) << "club " << club;
        }
    }
}

// A pitch's Velocity is its speed in km/h, from which the match takes the pitch's flight time.
TEST_F(ShippedContentTest, PitchSpeedsAreRealKilometresPerHour) {
    // Counts the pitches tested, so the test cannot pass on an empty list.
    int pitches = 0;
    for (const auto& card : CardManager::Inst().GetPitchers()) {
        const PlayerLevelData* level = card->levelData();
        ASSERT_NE(level, nullptr);
        // Starts at 0, so a pitcher with no pitches fails the check for a fastball.
        int fastest = 0;
        for (const PlayerPitchStat& pitch : level->ballStat) {
            // The range also catches a speed entered in mph: a fastball written as 95 would fall
            // below 110.
            EXPECT_GE(pitch.velocity(), 110) << card->playerTID() << " pitch " << pitch.pitchTID;
            EXPECT_LE(pitch.velocity(), 165) << card->playerTID() << " pitch " << pitch.pitchTID;
            fastest = std::max(fastest, pitch.velocity());
            ++pitches;
        }
        EXPECT_GE(fastest, 138) << card->playerTID();  // every pitcher has a fastball of 86 mph or more
    }
    EXPECT_GT(pitches, 0);
}

TEST_F(ShippedContentTest, RatingsSpreadLikeALeague) {
    std::vector<int> batters, pitchers;
    for (const auto& card : CardManager::Inst().GetBatters())
        batters.push_back(card->playerStatus->GetBatterOverall(card->playerStatus->statusFlag()));
    for (const auto& card : CardManager::Inst().GetPitchers())
        pitchers.push_back(card->playerStatus->GetPitcherOverall(card->playerStatus->statusFlag()));
    // Pointers, because an initializer list of the vectors themselves would copy them.
    for (auto* overall : {&batters, &pitchers}) {
        // Must stay fatal: on an empty vector minmax_element returns the end iterator, which may
        // not be dereferenced.
        ASSERT_FALSE(overall->empty());
        auto [low, high] = std::minmax_element(overall->begin(), overall->end());
        // At least 12 points must lie between best and worst, within 21 to 99. Batters and
        // pitchers are measured separately, so one group cannot hide a flat spread in the other.
        EXPECT_GE(*high - *low, 12) << "stars and weak players differ";
        EXPECT_LT(*high, 100);
        EXPECT_GT(*low, 20);
    }
}

// The catcher lead and competence tables have no nearest-value fallback: every level of every batter
// needs its rows.
TEST_F(ShippedContentTest, EveryBatterLeadHasSuggestionSlots) {
    int rows = 0;
    for (int tid : PlayerDataManager::Inst().GetTIDList()) {
        auto player = PlayerDataManager::Inst().GetData(tid);
        if (player->positionType == PositionType::Pitcher) continue;
        // Goes through the stored levels and not the built cards, which stand at one level at a
        // time.
        for (const auto& [level, data] : player->levelData) {
            int lead = data.detailStats[static_cast<int>(PlayerDetailStat::B_Lead)];
            // Find needs the exact value: with rows for 56 and 58 but none for 57, a lead of 57
            // gives null.
            EXPECT_NE(PlayerCatcherLeadTBL::Inst().dicData.Find(lead), nullptr) << tid << " level " << level;
            int competence = data.detailStats[static_cast<int>(PlayerDetailStat::B_Competence)];
            EXPECT_NE(PlayerCatcherCompetenceTBL::Inst().dicData.Find(competence), nullptr)
                << tid << " level " << level;
            ++rows;
        }
    }
    EXPECT_GT(rows, 0);
}

// Every player shows three strengths and three weaknesses, each with an icon and a text.
TEST_F(ShippedContentTest, EveryPlayerHasThreeStrengthsAndThreeWeaknesses) {
    constexpr int English = 1;
    std::vector<int> players = PlayerDataManager::Inst().GetTIDList();
    ASSERT_FALSE(players.empty());
    // Equal counts, with the lookup of each player below, also prove that no ability row belongs
    // to an unknown player.
    EXPECT_EQ(PlayerAbilityTBL::Inst().count(), static_cast<int>(players.size()));
    for (int tid : players) {
        const AbilityData* ability = PlayerAbilityTBL::Inst().dicData.Find(tid);
        ASSERT_NE(ability, nullptr) << tid;
        for (const auto* elements : {&ability->goodArray, &ability->weakArray}) {
            for (int slot = 0; slot < 3; ++slot) {
                const AbilityElement& element = (*elements)[slot];
                // The count doubles as the rank: slots 0, 1 and 2 must hold 1, 2 and 3 in this
                // order.
                EXPECT_EQ(element.count, slot + 1) << tid;
                EXPECT_FALSE(element.iconName.empty()) << tid;
                // desc is a key into the string table, so a key without an English text shows up
                // here.
                EXPECT_FALSE(StringTBL::GetString(element.desc, English).empty())
                    << tid << " " << element.desc;
            }
        }
    }
}

}  // namespace
