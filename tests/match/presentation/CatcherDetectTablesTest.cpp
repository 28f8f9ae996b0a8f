/*
 * Checks the table that picks a catcher's spoken line and the table of speed bands by colour. Rows
 * are supplied as text, loaded through the table singletons and then queried. Speech rows are
 * grouped by voice and searched in file order, so the order of rows in the text decides the
 * answers.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "match/presentation/PlayerCatcherDetectTBL.h"
#include "match/presentation/SpeedColorTBL.h"
#include "tests/tables/TableFixture.h"

namespace {

using Match::DetectType;

// The tables are not registered here, so each test empties them itself.
class CatcherDetectTables : public TableFixture {
  protected:
    void TearDown() override {
        PlayerCatcherDetectTBL::Inst().Destroy();
        SpeedColorTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
};

// The cells are voice, type, way, recommendation, count of lines and then the line ids. The first
// row thus offers voice 7 two lines, 100 and 101, for a recommended ball.
TEST_F(CatcherDetectTables, RowsOfOneVoiceGatherInFileOrderAndAnswerByTypeWayAndRecommendation) {
    engine::Resources::AddText("TBL/KQ/PlayerCatcherDetect",
                               "7,1,0,1,2,100,101\n"
                               "8,2,2,0,1,300\n"
                               "7,1,0,0,1,110\n"
                               "7,2,2,0,1,120\n"
                               "7,2,2,3,1,130\n"
                               "7,2,2,1,1,140\n"
                               "7,1,0,0,1,150\n");
    engine::LogCapture log;
    ASSERT_TRUE(PlayerCatcherDetectTBL::Inst().Initialize());
    // The count is of voices, 7 and 8, not of the seven rows.
    EXPECT_EQ(PlayerCatcherDetectTBL::Inst().ToString(), "PlayerCatcherDetectTBL(2)");
    const PlayerCatcherDetectList* voice = PlayerCatcherDetectTBL::GetListData(7);
    ASSERT_NE(voice, nullptr);
    ASSERT_EQ(voice->lstDatas.size(), 6u);
    EXPECT_EQ(voice->lstDatas[1].lstStringIDs, (std::vector<int>{110}));

    EXPECT_EQ(PlayerCatcherDetectTBL::GetSpeech(7, DetectType::Ball, 0, 0), 110) << "the first such row";
    EXPECT_EQ(PlayerCatcherDetectTBL::GetSpeech(7, DetectType::Direction, 2, 0), 120);
    // Any recommendation other than 0 answers a query for 1. The row with 3 comes before the row
    // with 1, so 130 is given and not 140.
    EXPECT_EQ(PlayerCatcherDetectTBL::GetSpeech(7, DetectType::Direction, 2, 1), 130) << "3 recommends too";
    EXPECT_EQ(PlayerCatcherDetectTBL::GetSpeech(7, DetectType::Direction, 1, true), 0) << "no row for way 1";
    // Seeded so that the draws repeat from run to run; 50 of them are ample for both lines to turn
    // up.
    engine::Random::InitState(3);
    std::set<int> drawn;
    for (int i = 0; i < 50; ++i)
        drawn.insert(PlayerCatcherDetectTBL::GetSpeech(7, DetectType::Ball, 0, true));
    EXPECT_EQ(drawn, (std::set<int>{100, 101})) << "a line drawn uniformly";

    // An unknown voice gives 0 just as an unmatched row does, but is also logged.
    EXPECT_EQ(PlayerCatcherDetectTBL::GetSpeech(9, DetectType::Ball, 0, 1), 0);
    EXPECT_TRUE(log.Contains("[TBL] PlayerCatcherDetectTBL(2) : data(9) is not exists!"));
}

// The first row promises three lines and holds two. It is dropped whole, not cut to the two it
// has, and the row after it still loads.
TEST_F(CatcherDetectTables, ARowWhoseCountRunsPastItsCellsIsSkipped) {
    engine::Resources::AddText("TBL/KQ/PlayerCatcherDetect", "7,1,0,1,3,100,101\n7,1,0,0,1,110\n");
    engine::LogCapture log;
    EXPECT_TRUE(PlayerCatcherDetectTBL::Inst().Initialize());
    ASSERT_NE(PlayerCatcherDetectTBL::GetListData(7), nullptr);
    EXPECT_EQ(PlayerCatcherDetectTBL::GetListData(7)->lstDatas.size(), 1u);
    EXPECT_FALSE(log.lines().empty()) << "the bad row is logged";
}

TEST_F(CatcherDetectTables, SpeedBandsByTheirId) {
    engine::Resources::AddText("TBL/KQ/SpeedColor", "1,0,129,10\n2,130,144,301\n");
    ASSERT_TRUE(SpeedColorTBL::Inst().Initialize());
    EXPECT_EQ(SpeedColorTBL::Inst().ToString(), "SpeedColorTBL(2)");
    // The argument is the id in the first cell, not a speed: 2 gives the band from 130 to 144.
    const SpeedColorData* band = SpeedColorTBL::GetData(2);
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->minVelocity, 130);
    EXPECT_EQ(band->maxVelocity, 144);
    EXPECT_EQ(band->colorTID, 301);
}

}  // namespace
