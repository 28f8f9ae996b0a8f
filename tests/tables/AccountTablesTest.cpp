/*
 * Feeds small texts to the account, emblem, colour, speed, team, lineup and product tables and
 * checks the rows they keep, the answers to missing keys and the words they log. A test loads a
 * table through Load, which replaces the asset text and initializes the table again, then queries
 * its static getters. The tables are singletons, so the fixture empties them after each test.
 * LogCapture is created before the step whose messages are checked.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Resources.h"
#include "foundation/AssetLoader.h"
#include "tables/AccountLevelTBL.h"
#include "tables/AutoLineupsTBL.h"
#include "tables/BasicsTeamTBL.h"
#include "tables/EmblemTBL.h"
#include "tables/EmblemTypeTBL.h"
#include "tables/GameSpeedTBL.h"
#include "tables/PlayerTypes.h"
#include "tables/ProductChargeTBL.h"
#include "tables/SystemConfigTBL.h"
#include "tables/TableAdapter.h"
#include "ui/ColorRegister.h"
#include "ui/ContentsColorTBL.h"

namespace {

// Tables outlive a test, so what one test loads has to be cleared before the next one starts.
class AccountTablesTest : public TableFixture {
  protected:
    void TearDown() override {
        for (ITable* table : std::initializer_list<ITable*>{
                 &AsITable(AccountLevelTBL::Inst()), &AsITable(AutoLineupsTBL::Inst()),
                 &AsITable(BasicsTeamTBL::Inst()), &AsITable(ContentsColorTBL::Inst()),
                 &AsITable(EmblemTBL::Inst()), &AsITable(EmblemTypeTBL::Inst()),
                 &AsITable(ProductChargeTBL::Inst())})
            table->Destroy();
        // The colour table's default and current groups are reset separately, so that a skin
        // chosen by one test is not still current in the next.
        ContentsColorTBL::Inst().dicDefault.reset();
        ContentsColorTBL::Inst().dicCurr.reset();
        SystemConfigTBL::Inst().data = {};
        GameSpeedTBL::Inst().data = {};
        TableFixture::TearDown();
    }
    template <typename Table>
    // loads: whether the table takes the text (a table a match needs fails on a bad row).
    static void Load(const char* asset, const char* text, bool loads = true) {
        engine::Resources::AddText(asset, text);
        // Both the loaded assets and the table's old rows go first, so a second Load of the same
        // table in one test sees only the new text.
        AssetLoader::UnLoadResc();
        Table::Inst().Destroy();
        // A failed ASSERT here returns from Load only; the calling test goes on.
        ASSERT_EQ(Table::Inst().Initialize(), loads);
    }
};

TEST_F(AccountTablesTest, SystemConfigRowsFillMembersAndMissesSayRule) {
    // Fifteen rows, each holding its own index, so Basic_EffDia reads 14 from the last one.
    Load<SystemConfigTBL>("TBL/KQ/SystemConfig", "0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n");
    EXPECT_EQ(SystemConfigTBL::GetData(SystemConfigType::Basic_EffDia), 14);
    EXPECT_EQ(SystemConfigTBL::Inst().ToString(), "SystemConfigTBL(15)");
    engine::LogCapture log;
    // Max is one past the last rule: it has no row, gives 0 and logs the miss. Adding at index 15
    // is refused for the same reason.
    EXPECT_EQ(SystemConfigTBL::GetData(SystemConfigType::Max), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[TBL] SystemConfigTBL(15) : rule(Max) find failed!"));
    EXPECT_FALSE(SystemConfigTBL::Inst().AddData(15, 1));
}

TEST_F(AccountTablesTest, SixteenthSystemConfigRowIsADataError) {
    engine::LogCapture log;
    // The extra row is reported by its number counted from 1, yet the load succeeds and the first
    // fifteen values stand.
    Load<SystemConfigTBL>("TBL/KQ/SystemConfig", "0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n");
    EXPECT_TRUE(log.Contains("row 16"));
    EXPECT_EQ(SystemConfigTBL::GetData(SystemConfigType::Basic_EffDia), 14);
}

TEST_F(AccountTablesTest, AccountLevelWalk) {
    Load<AccountLevelTBL>("TBL/KQ/AccountLevel", "1,a,100\n2,b,200\n3,c,0\n");
    struct Case {
        int exp, level, remain;
    };
    // Each level's cost is taken off in turn: 99 is short of the 100 for level 1, while 100
    // reaches level 2 with 0 left. 1000 - 100 - 200 leaves 700 at level 3, whose cost of 0 ends
    // the walk.
    for (const Case& c : {Case{0, 1, 0}, Case{99, 1, 99}, Case{100, 2, 0}, Case{1000, 3, 700}}) {
        EXPECT_EQ(AccountLevelTBL::GetLevel(c.exp), c.level) << c.exp;
        EXPECT_EQ(AccountLevelTBL::GetRemainExp(c.exp), c.remain) << c.exp;
    }
    EXPECT_EQ(AccountLevelTBL::GetMaxExp(2), 200);
    EXPECT_EQ(AccountLevelTBL::GetMaxExp(9), 0);
    EXPECT_EQ(AccountLevelTBL::GetMaxLevel(), 3);
}

TEST_F(AccountTablesTest, AccountLevelsWithoutACapEndAtZero) {
    Load<AccountLevelTBL>("TBL/KQ/AccountLevel", "1,a,100\n2,b,200\n");
    // 300 pays for both levels exactly and no row with cost 0 is there to stop at, so level and
    // remainder are both 0.
    EXPECT_EQ(AccountLevelTBL::GetLevel(300), 0);
    EXPECT_EQ(AccountLevelTBL::GetRemainExp(300), 0);
    Reset();
    AccountLevelTBL::Inst().Destroy();
    // With the text gone the table still initializes, but holds no levels.
    EXPECT_TRUE(AccountLevelTBL::Inst().Initialize());
    EXPECT_EQ(AccountLevelTBL::GetMaxLevel(), 0);
}

TEST_F(AccountTablesTest, EmblemsByIdAndByLayer) {
    // The type column takes a number or a name: 1 and Back mean the same type, so rows 1 and 3
    // form the list of backs.
    Load<EmblemTBL>("TBL/KQ/Emblem", "1,1,0,0,10,s1,l1,w1\n2,2,1,5,11,s2,l2,w2\n3,Back,2,9,12,s3,l3,w3\n");
    EXPECT_TRUE(EmblemTypeTBL::Inst().Initialize());
    const EmblemData* emblem = EmblemTBL::GetData(2);
    ASSERT_NE(emblem, nullptr);
    EXPECT_EQ(emblem->type, EmblemType::Center);
    EXPECT_EQ(emblem->wideFile, "w2");
    std::vector<const EmblemData*> backs = EmblemTBL::GetEmblemList(EmblemType::Back);
    ASSERT_EQ(backs.size(), 2u);
    EXPECT_EQ(backs[1]->id, 3);
    EXPECT_TRUE(EmblemTBL::GetEmblemList(EmblemType::Deco).empty());
}

// Starts each test with two default colours in group 0 and two skin colours in group 3. Colour 1
// is in both groups, colour 5 only in the skin.
class ContentsColorTest : public AccountTablesTest {
  protected:
    void SetUp() override {
        AccountTablesTest::SetUp();
        Load<ContentsColorTBL>(
            "TBL/Machanism/ContentsColor",
            "1,0,red,1,0.5,0\n2,0,grey,0.5,0.5,0.5\n1,3,skin red,0,0,1\n5,3,skin blue,0,0,1\n");
    }
};

TEST_F(ContentsColorTest, DefaultGroupWinsOverTheCurrentOne) {
    // Colour 1 comes from group 0 although group 3 is current; colour 5 is missing there and falls
    // through to group 3.
    ContentsColorTBL::SetCurrent(3);
    EXPECT_EQ(ContentsColorTBL::GetColor(1), engine::Color(1, 0.5f, 0, 1));
    EXPECT_EQ(ContentsColorTBL::GetColor(5), engine::Color(0, 0, 1, 1));
    const ContentsColorData* row = nullptr;
    EXPECT_FALSE(ContentsColorTBL::GetDataDefault(5, row));
    EXPECT_EQ(row, nullptr);
    EXPECT_EQ(ContentsColorTBL::Inst().ToString(), "ContentsColorTBL(2)");
}

TEST_F(ContentsColorTest, ColourTextsTruncateEachChannel) {
    // 0.5 * 255 is 127.5, cut to 127, which is 7F; rounding would give 80.
    EXPECT_EQ(ContentsColorTBL::GetHaxColor(1), "FF7F00");
    // A missing colour reads as white, in small letters here but in capitals from GetString.
    EXPECT_EQ(ContentsColorTBL::GetHaxColor(9), "ffffff");
    EXPECT_EQ(ContentsColorTBL::GetUIColor(2),
              UIColor(std::uint8_t{127}, std::uint8_t{127}, std::uint8_t{127}));
    EXPECT_EQ(ContentsColorTBL::GetString(1, "7"), "[FF7F00]7[-]");
    EXPECT_EQ(ContentsColorTBL::GetString(9, "7"), "[FFFFFF]7[-]");
    // Channels outside 0 to 1 are clamped: 2.0 gives FF and -1.0 gives 00.
    EXPECT_EQ(UIColor(2.0f, -1.0f, 1.0f).ToString(), "FF00FF");
}

TEST_F(ContentsColorTest, MissesAndTheirWords) {
    engine::LogCapture log;
    EXPECT_EQ(ContentsColorTBL::GetData(0), nullptr);
    EXPECT_EQ(ContentsColorTBL::GetData(9), nullptr);  // no current group yet: silent
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(ContentsColorTBL::GetColor(9), engine::Color::white());
    // No row has group 4, so there is still no current group, but now the miss is logged.
    ContentsColorTBL::SetCurrent(4);
    EXPECT_EQ(ContentsColorTBL::GetDicData(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[TBL] ContentsColorTBL(2) : ContentsColorData(4) is not exists!"));
    // With a real group current, a colour found in neither group is logged by its own id.
    ContentsColorTBL::SetCurrent(3);
    log.Clear();
    EXPECT_EQ(ContentsColorTBL::GetData(9), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[TBL] ContentsColorTBL(2) : ContentsColorData(9) is not exists!"));
}

TEST_F(ContentsColorTest, RepeatedColourInAGroupIsADataError) {
    engine::LogCapture log;
    Load<ContentsColorTBL>("TBL/Machanism/ContentsColor", "1,0,a,1,1,1\n1,0,b,0,0,0\n1,2,c,0,0,0\n");
    EXPECT_TRUE(log.Contains("repeated colour 1"));
    // The first row is white, so this shows that the black of the repeated row did not replace it.
    EXPECT_EQ(ContentsColorTBL::GetColor(1), engine::Color::white());
}

TEST_F(ContentsColorTest, SkinLoaderMakesAnExistingSkinCurrent) {
    ColorRegister::Initialize(0);
    // Group 0 supplies the defaults but does not count as a current skin.
    EXPECT_EQ(ContentsColorTBL::GetDicData(), nullptr);
    ColorRegister::LoadSkinColor(3);
    ASSERT_NE(ContentsColorTBL::GetDicData(), nullptr);
    EXPECT_TRUE(ContentsColorTBL::GetDicData()->Contains(5));
}

TEST_F(AccountTablesTest, GameSpeedReadsTheFirstRowsCells) {
    engine::LogCapture log;
    // Nine speeds take the first nine cells. The tenth has no speed to go to and gives the single
    // add failure, and the second row is not read, so Versus_Speed stays 1 rather than 11.
    Load<GameSpeedTBL>("TBL/Machanism/GameSpeed", "1,2,3,4,5,6,7,8,9,10\n11,12\n");
    EXPECT_FLOAT_EQ(GameSpeedTBL::GetData(GameSpeedType::ManualPlay_Defense_Speed), 9.0f);
    EXPECT_FLOAT_EQ(GameSpeedTBL::GetData(GameSpeedType::Versus_Speed), 1.0f);
    EXPECT_EQ(log.Count("add failed"), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[TBL] GameSpeedTBL(9) : data(Max) add failed!"));
    EXPECT_FLOAT_EQ(GameSpeedTBL::GetData(GameSpeedType::Max), 0.0f);
    EXPECT_TRUE(log.Contains("[TBL] GameSpeedTBL(9) : type(Max) find failed!"));
}

TEST_F(AccountTablesTest, ReadyMadeTeams) {
    engine::LogCapture log;
    // The last two cells are the position and the lineup number, which is stored less one, so 1
    // becomes index 0.
    Load<BasicsTeamTBL>("TBL/KQ/BasicsTeam",
                        "1,club,11,6,1\n1,club,12,6,2\n1,club,13,1,1\n1,club,14,1,2\n2,other,21,6,1\n");
    const std::vector<BasicsTeamData>* team = BasicsTeamTBL::GetData(1);
    ASSERT_NE(team, nullptr);
    ASSERT_EQ(team->size(), 4u);
    EXPECT_EQ((*team)[0].lineupIndex, 0);
    EXPECT_EQ((*team)[1].position, PlayerPosition::ePP_SS);
    // Player 12 repeats position 6 of player 11 and is logged but kept, so the team has four rows.
    // Players 13 and 14 share position 1 without a message.
    EXPECT_EQ(log.Count("[BasicsTeamTBL] position exists"), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[BasicsTeamTBL] position exists : 12, 11"));
    EXPECT_EQ(BasicsTeamTBL::GetData(3), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "[BasicsTeamTBL] BasicsTeamTBL(2) : team(3) is not exists!"));
}

TEST_F(AccountTablesTest, ARepeatedPositionIsLoggedOncePerRow) {
    std::string text;
    // All 10000 players take position 6, while the lineup number cycles through 1 to 9.
    for (int i = 0; i < 10000; ++i) text += fmt::format("1,club,{},6,{}\n", i, i % 9 + 1);
    engine::LogCapture log;
    Load<BasicsTeamTBL>("TBL/KQ/BasicsTeam", text.c_str());
    // Each row after the first is logged once, against player 0. A message for every matching pair
    // would come to 49,995,000.
    EXPECT_EQ(log.Count("[BasicsTeamTBL] position exists"), 9999);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[BasicsTeamTBL] position exists : 9999, 0"));
}

TEST_F(AccountTablesTest, LineupNumbersBelowOneFailTheRow) {
    engine::LogCapture log;
    // The stored index is the number less one, which would overflow for the lowest int, so that
    // row has to be refused before the subtraction.
    Load<BasicsTeamTBL>("TBL/KQ/BasicsTeam",
                        "1,club,11,6,-2147483648\n1,club,12,6,0\n1,club,13,6,2147483647\n", false);
    const std::vector<BasicsTeamData>* team = BasicsTeamTBL::GetData(1);
    ASSERT_NE(team, nullptr);
    // The load as a whole fails, but the valid row is kept: 2147483647 becomes index 2147483646.
    ASSERT_EQ(team->size(), 1u);
    EXPECT_EQ((*team)[0].lineupIndex, 2147483646);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "TBL/KQ/BasicsTeam row 1 column"));
    EXPECT_TRUE(log.Contains("lineup number -2147483648 is not 1 or more"));
    EXPECT_TRUE(log.Contains("lineup number 0 is not 1 or more"));
}

TEST_F(AccountTablesTest, AutoLineupSteps) {
    // Cells may mix enum names and numbers, as the third row does. In the last cell 5 means
    // D_Throw and -1 means no second stat.
    Load<AutoLineupsTBL>("TBL/KQ/AutoLineUps", "1,1,1,0,6,0\n2,1,1,0,8,-1\n3,2,2,ePP_SS,D_Defense,5\n");
    const AutoLineupsData* step = AutoLineupsTBL::GetData(3, 2);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->DefencePosition, PlayerPosition::ePP_SS);
    EXPECT_EQ(step->stat_2, PlayerStat::D_Throw);
    EXPECT_FALSE(AutoLineupsTBL::GetData(2, 1)->stat_2.has_value());
    EXPECT_EQ(AutoLineupsTBL::GetData(4, 1), nullptr);
    // Asked with one number, the table returns the whole group, here the first two rows.
    EXPECT_EQ(AutoLineupsTBL::GetData(1).size(), 2u);
}

TEST_F(AccountTablesTest, ProductsAndTheirStoreKey) {
    // The item type is also read as a number or a name, and the product key comes from the first
    // of the two store keys.
    Load<ProductChargeTBL>("TBL/KQ/ProductCharge", "7,1,aos.key,ios.key,USD,5\n8,EventUnLock,a,i,KRW,3300\n");
    ASSERT_NE(ProductChargeTBL::GetData(7), nullptr);
    EXPECT_EQ(ProductChargeTBL::GetData(7)->getProductKey(), "aos.key");
    EXPECT_EQ(ProductChargeTBL::GetData(8)->typeID, ProductChargeData::ItemType::EventUnLock);
    engine::LogCapture log;
    EXPECT_EQ(ProductChargeTBL::GetData(9), nullptr);
    EXPECT_TRUE(log.Contains("[TBL] ProductChargeTBL(2) : data(9) is not exists!"));
}

}  // namespace
