/*
 * Covers the catcher lead table and the random choice made from one of its slots. Row builds the
 * long text lines, the fixture loads them into the singleton table, and lookups go by exact lead.
 * The slot tests need no table: they fill a LeadSlotData by hand and pass fixed rolls, so the
 * results do not depend on chance.
 */
#include <gtest/gtest.h>

#include <string>

#include "TableFixture.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "tables/PlayerCatcherLeadTBL.h"

namespace {

// A row of the file: the lead, slot 0 as given, slots 1 to 7 empty, then the minimum speed.
std::string Row(int lead, const std::string& slot0, int minSpeed) {
    std::string row = std::to_string(lead) + "," + slot0;
    // Slots 1 to 7 get their own number as first weight and zeros elsewhere, so a slot read from
    // the wrong columns shows up. Slot 7, for instance, must read 7.
    for (int s = 1; s < PlayerCatcherLeadData::SlotCount; ++s) row += "," + std::to_string(s) + ",0,0,0,0";
    return row + "," + std::to_string(minSpeed) + "\n";
}

class PlayerCatcherLeadTBLTest : public TableFixture {
  protected:
    // Empties the singleton before the base fixture goes down, so the next test starts without
    // these leads.
    void TearDown() override {
        PlayerCatcherLeadTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
    static bool Load(const std::string& text) {
        engine::Resources::AddText("TBL/KQ/PlayerCatcherLead", text);
        return PlayerCatcherLeadTBL::Inst().Initialize();
    }
};

TEST_F(PlayerCatcherLeadTBLTest, RowsFillEightSlotsAndTheMinimumSpeedByExactLead) {
    ASSERT_TRUE(Load(Row(50, "1000,2000,3000,4000,2500", 6) + Row(60, "0,10000,0,0,10000", 4)));
    EXPECT_EQ(PlayerCatcherLeadTBL::Inst().ToString(), "PlayerCatcherLeadTBL(2)");
    const PlayerCatcherLeadData* row = PlayerCatcherLeadTBL::GetData(50);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->slotData[0].pitchStatProb, (std::array<int, 4>{1000, 2000, 3000, 4000}));
    EXPECT_EQ(row->slotData[0].detectProb, 2500);
    EXPECT_EQ(row->slotData[7].pitchStatProb[0], 7);
    EXPECT_EQ(row->minSpeed, 6);

    engine::LogCapture log;
    EXPECT_EQ(PlayerCatcherLeadTBL::GetData(55), nullptr);
    EXPECT_TRUE(log.Contains("[TBL] PlayerCatcherLeadTBL(2) : data(55) is not exists!"));
}

TEST_F(PlayerCatcherLeadTBLTest, ShortRowsAndRepeatedLeadsAreSkipped) {
    engine::LogCapture log;
    std::string shortRow = Row(70, "0,0,0,0,0", 1);
    // Cuts off the last comma together with the minimum speed and the line end, which is why a
    // line end is added again below. A full row has 1 + 8 * 5 + 1 = 42 columns, so the missing one
    // is column 41.
    shortRow.erase(shortRow.rfind(','));
    // The bad or missing rows fail the load: a match cannot use the table; the rows read stay.
    EXPECT_FALSE(Load(Row(50, "0,0,0,0,0", 6) + Row(50, "0,0,0,0,0", 9) + shortRow + "\n"));
    // Messages count rows from 1 and columns from 0.
    EXPECT_TRUE(log.Contains("TBL/KQ/PlayerCatcherLead row 2 column 0: repeated key 50; row skipped"));
    EXPECT_TRUE(log.Contains("TBL/KQ/PlayerCatcherLead row 3 column 41"));
    EXPECT_EQ(PlayerCatcherLeadTBL::GetData(50)->minSpeed, 6);
    EXPECT_EQ(PlayerCatcherLeadTBL::Inst().count(), 1);
}

TEST_F(PlayerCatcherLeadTBLTest, WithoutItsFileTheTableFailsAndStaysEmpty) {
    // Nothing was registered under the asset name, so the load must report failure rather than
    // succeed with no rows.
    EXPECT_FALSE(PlayerCatcherLeadTBL::Inst().Initialize());
    EXPECT_EQ(PlayerCatcherLeadTBL::Inst().count(), 0);
}

struct ChoiceCase {
    std::array<int, 4> weights;
    int roll;
    PitchStatType expected;
};

TEST(LeadSlotDataTest, RollsWalkThePositiveWeightsInOrder) {
    using P = PitchStatType;
    // The weights stand for Control, BallPower, Velocity and Movement in that order, and a roll
    // picks the first one whose running total reaches it. With four weights of 2500, roll 2500 is
    // Control and 2501 is BallPower. Zero and negative weights are passed over. A roll beyond the
    // total, such as 5001 against 3000 + 2000, falls back to Control, as do weights that are all
    // zero.
    const ChoiceCase cases[] = {
        {{0, 10000, 0, 0}, 1, P::BallPower},           {{0, 10000, 0, 0}, 10000, P::BallPower},
        {{2500, 2500, 2500, 2500}, 2500, P::Control},  {{2500, 2500, 2500, 2500}, 2501, P::BallPower},
        {{2500, 2500, 2500, 2500}, 7500, P::Velocity}, {{2500, 2500, 2500, 2500}, 7501, P::Movement},
        {{0, 3000, 0, 2000}, 3001, P::Movement},       {{0, 3000, 0, 2000}, 5001, P::Control},
        {{-500, 0, 1000, 0}, 1, P::Velocity},          {{0, 0, 0, 0}, 1, P::Control},
    };
    for (const ChoiceCase& c : cases) {
        LeadSlotData slot;
        slot.pitchStatProb = c.weights;
        EXPECT_EQ(slot.ChoosePitchStat(c.roll), c.expected) << "roll " << c.roll;
    }
}

// Both ends of the roll range 1 to 10000 are tried: even the highest roll reveals at the full
// chance, and even the lowest does not at chance 0.
TEST(LeadSlotDataTest, DetectChanceOfAllAlwaysRevealsAndOfNoneNever) {
    LeadSlotData slot;
    slot.detectProb = LeadSlotData::RollMax;
    EXPECT_TRUE(slot.IsDetect(1));
    EXPECT_TRUE(slot.IsDetect(10000));
    slot.detectProb = 0;
    EXPECT_FALSE(slot.IsDetect(1));
    EXPECT_FALSE(slot.IsDetect(10000));
}

}  // namespace
