/*
 * Loads catcher competence rows from text and checks their column layout, the exact-key lookup and
 * the refusal of bad rows. The table is a singleton that the fixture empties after each test, and
 * Load returns the result of Initialize so that failing loads can be tested too.
 */
#include <gtest/gtest.h>

#include <string>

#include "TableFixture.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "tables/PlayerCatcherCompetenceTBL.h"

namespace {

class PlayerCatcherCompetenceTBLTest : public TableFixture {
  protected:
    void TearDown() override {
        PlayerCatcherCompetenceTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
    static bool Load(const std::string& text) {
        engine::Resources::AddText("TBL/KQ/PlayerCatcherCompetence", text);
        return PlayerCatcherCompetenceTBL::Inst().Initialize();
    }
};

TEST_F(PlayerCatcherCompetenceTBLTest, RowsHoldCountWeightsBallChancesAndBlockingByExactCompetence) {
    // A row has 18 columns: the competence, eight count weights, eight ball chances and the
    // blocking value.
    ASSERT_TRUE(
        Load("50,0,100,200,300,400,0,0,0,3000,3100,3200,3300,3400,3500,3600,3700,8000\n"
             "60,0,0,1000,0,0,0,0,0,0,0,0,0,0,0,0,0,9000\n"));
    EXPECT_EQ(PlayerCatcherCompetenceTBL::Inst().ToString(), "PlayerCatcherCompetenceTBL(2)");
    const PlayerCatcherCompetenceData* row = PlayerCatcherCompetenceTBL::GetData(50);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->countProb, (std::array<int, 8>{0, 100, 200, 300, 400, 0, 0, 0}));
    EXPECT_EQ(row->ballProb[7], 3700);
    EXPECT_EQ(row->blocking, 8000);
    engine::LogCapture log;
    // 55 lies between the two loaded rows and still finds nothing; there is no rounding to the
    // nearest competence.
    EXPECT_EQ(PlayerCatcherCompetenceTBL::GetData(55), nullptr);
    EXPECT_TRUE(log.Contains("[TBL] PlayerCatcherCompetenceTBL(2) : data(55) is not exists!"));
}

TEST_F(PlayerCatcherCompetenceTBLTest, ShortRowsAndRepeatedValuesAreSkipped) {
    engine::LogCapture log;
    // The bad or missing rows fail the load: a match cannot use the table; the rows read stay.
    EXPECT_FALSE(
        Load("50,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,1\n50,0,0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,2\n"
             "70,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0\n"));
    EXPECT_TRUE(log.Contains("repeated key 50"));
    EXPECT_EQ(PlayerCatcherCompetenceTBL::GetData(50)->blocking, 1);
    EXPECT_EQ(PlayerCatcherCompetenceTBL::Inst().count(), 1);
}

}  // namespace
