/*
 * Exercises a match player built over a shared card: stamina, pitch counts, attributes, lineup
 * placement, ratings and repertoire. The tests change the card, a table or the attribute block and
 * read the outcome back through the player, its PlayerAttribute or its recorder. Attributes follow
 * an order: Init binds a player and a block, and a refresh then computes values into that block,
 * so a changed stat reaches the block with the next refresh. Player and test hold the same card
 * object, which is why a change made through one shows in the other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"
#include "match/characters/PlayerPitchUseRate.h"
#include "match/characters/PlayerRecorder.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorAttribute.h"
#include "model/PlayerBase.h"
#include "model/TotalRecord.h"
#include "tables/AddDefenderTBL.h"
#include "tables/AddRunnerConstTBL.h"
#include "tables/DefaultDefenderTBL.h"
#include "tables/DefaultRunnerConstTBL.h"
#include "tables/PlayerCatcherCompetenceTBL.h"
#include "tests/model/CardFixture.h"

namespace {

using PlayerTest = CardFixture;

TEST_F(PlayerTest, StaminaStaysWithinItsRangeAndRemembersTheValueBeforeTheFirstUnseenChange) {
    Match::Player player(std::make_shared<PlayerBase>(1));
    const float max = player.staminaMaxVal;
    // The offsets below go down to max - 9, so a maximum above 10 keeps each of them clear of the
    // lower limit.
    ASSERT_GT(max, 10.0f);
    EXPECT_EQ(player.staminaCurrVal, 0.0f);
    EXPECT_EQ(player.staminaRate(), 0.0f);
    // ApplyStamina moves the remembered value along with the current one, so both stand at max - 4
    // here.
    player.ApplyStamina(max - 4.0f);
    EXPECT_EQ(player.staminaPrevVal, max - 4.0f);
    player.ClearPrevStamina();
    // After ClearPrevStamina the first SetStamina saves the value it replaces, and the second
    // leaves that saved value alone. With a maximum of 100 the current value goes 96, 92, 91 while
    // the previous one stays at 96.
    player.SetStamina(max - 8.0f);
    player.SetStamina(max - 9.0f);
    EXPECT_EQ(player.staminaPrevVal, max - 4.0f);
    EXPECT_EQ(player.staminaCurrVal, max - 9.0f);
    // From max - 9 a recovery of 100 would overshoot, so the result is capped at the maximum and
    // the rate is exactly full.
    player.RecoveryStamina(100.0f);
    EXPECT_EQ(player.staminaCurrVal, max);
    EXPECT_FLOAT_EQ(player.staminaRate(), 1.0f);
    // A negative value is raised to 0 before it is stored, in the current and the previous value
    // alike.
    player.ApplyStamina(-5.0f);
    EXPECT_EQ(player.staminaCurrVal, 0.0f);
    EXPECT_EQ(player.staminaPrevVal, 0.0f);
}

TEST_F(PlayerTest, PitchesAreCountedOnTheCardAndNothingChangesForZero) {
    Match::Player pitcher(std::make_shared<PlayerBase>(2));
    pitcher.IncPitchCount(0, 0);
    EXPECT_EQ(pitcher.pitchCount(), 0);
    pitcher.IncPitchCount(3, 0);
    pitcher.IncPitchCount(2, 0);
    EXPECT_EQ(pitcher.pitchCount(), 5);
    // The count is kept on the card, so it is visible to whoever holds the card: 3 + 2 gives 5
    // there too.
    EXPECT_EQ(pitcher.playerBase->pitchCount, 5);
    // SetPitchCount replaces the total, while IncPitchCount adds to it.
    pitcher.SetPitchCount(1);
    EXPECT_EQ(pitcher.pitchCount(), 1);
}

TEST_F(PlayerTest, APitchCountsOneUseOfTheKindOfThePitchThrown) {
    Match::Player pitcher(std::make_shared<PlayerBase>(2));
    const std::span<const PlayerPitchStat> repertoire = pitcher.playerAttribute->PitchStat();
    // Taking back() of an empty span is undefined, so the test has to stop here if the card brings
    // no pitches.
    ASSERT_FALSE(repertoire.empty());
    const PlayerPitchStat& thrown = repertoire.back();
    // The first argument raises the pitch count by 2, but the call as a whole is one use of the
    // pitch's kind, so the use counter rises by 1.
    pitcher.IncPitchCount(2, thrown.pitchTID);
    EXPECT_EQ(pitcher.pitchUseRate->GetPitchUseCount(thrown.kindType()), 1);
    EXPECT_EQ(pitcher.pitchUseRate->GetAllPitchCount(), 1);
    // A TID of -1 matches nothing in the repertoire: the use counter stays at 1, yet the pitch
    // count still grows, 2 + 1 = 3.
    pitcher.IncPitchCount(1, -1);
    EXPECT_EQ(pitcher.pitchUseRate->GetAllPitchCount(), 1) << "a pitch off the repertoire has no kind";
    EXPECT_EQ(pitcher.pitchCount(), 3);
}

TEST_F(PlayerTest, ThePitchCountReachesThePitcherRecord) {
    Match::Player pitcher(std::make_shared<PlayerBase>(2));
    Match::PlayerRecorder recorder;
    ASSERT_TRUE(recorder.Initialize(nullptr, &pitcher, false));
    // The recorder is attached by hand, since building a player does not give it one.
    pitcher.recorder = &recorder;
    pitcher.IncPitchCount(4, 0);
    EXPECT_EQ(recorder.pitcherRecord->pitchCount, 4);
    // The record receives the new total, not a difference: after 4 and then 9 it reads 9, not 13.
    pitcher.SetPitchCount(9);
    EXPECT_EQ(recorder.pitcherRecord->pitchCount, 9);
}

TEST_F(PlayerTest, TheBlockChanceComesFromTheCatcherCompetenceRowOfTheRoundedStat) {
    auto card = std::make_shared<PlayerBase>(1);
    Match::Player player(card);
    const float competence = player.playerAttribute->GetStat(PlayerDetailStat::B_Competence);
    // The table is keyed by whole numbers, so the test rounds the stat just as the lookup must; a
    // stat of 60.4 would need row 60.
    const int row = static_cast<int>(std::lround(competence));
    // The last column is the blocking chance in ten-thousandths, so 7500 becomes 0.75.
    Load<PlayerCatcherCompetenceTBL>("TBL/KQ/PlayerCatcherCompetence",
                                     std::to_string(row) + ",1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,7500\n");
    Zelt::Mechanism::ActorAttribute block;
    engine::LogCapture fielderTablesMissing;
    // Rebinding to a local block lets the test read what the defender refresh writes without
    // needing an actor.
    player.playerAttribute->Init(&player, &block);
    player.playerAttribute->RefreshAttributes_Defender();
    EXPECT_FLOAT_EQ(block.GetAttrib(Zelt::Mechanism::ActorAttributeType::Catcher_Block_Probability), 0.75f);
    // A competence without its row blocks nothing.
    card->addStatus()->Set(PlayerDetailStat::B_Competence, 3);
    player.playerAttribute->RefreshAttributes_Defender();
    EXPECT_EQ(block.GetAttrib(Zelt::Mechanism::ActorAttributeType::Catcher_Block_Probability), 0.0f);
}

// Rows of one value each, all different, inside every table's range.
std::string ListRows(int rows, float first) {
    std::string text;
    // Rows climb by 0.5, so ListRows(3, 1.0f) gives 1, 1.5 and 2. As no two rows are equal,
    // reading a neighbouring row yields a different number.
    for (int i = 0; i < rows; ++i) text += std::to_string(first + static_cast<float>(i) * 0.5f) + "\n";
    return text;
}

// A competence row for every value a card may have, each blocking a different share.
std::string CompetenceRows(int blockingStep) {
    std::string text;
    for (int c = 0; c <= 200; ++c) {
        text += std::to_string(c);
        for (int i = 0; i < 16; ++i) text += ",1";
        // With a step of 37, row 60 holds 2220, a chance of 0.222, and row 200 holds 7400. The
        // modulo keeps larger steps below 10000, and so the chance below 1.
        text += "," + std::to_string(c * blockingStep % 10000) + "\n";
    }
    return text;
}

bool SameBlock(const Zelt::Mechanism::ActorAttribute& a, const Zelt::Mechanism::ActorAttribute& b) {
    // Comparing raw bytes covers the whole value array with no tolerance, so even a difference in
    // the last bit of one attribute counts.
    return std::memcmp(a.attributeValue.data(), b.attributeValue.data(), sizeof(a.attributeValue)) == 0;
}

// PlayerAttribute may skip a refresh when neither its inputs nor its block has changed. Each event
// below alters one of these, and a new PlayerAttribute, which has nothing to remember, works out
// the expected block for comparison.
TEST_F(PlayerTest, ARefreshOverWhatTheLastOneReadAndLeftIsPassedOverAndAnyChangeOfItIsRefreshed) {
    using A = Zelt::Mechanism::ActorAttributeType;
    using D = PlayerDetailStat;
    Load<DefaultDefenderTBL>("TBL/Machanism/DefaultDefender",
                             ListRows(static_cast<int>(DefaultDefenderData::Max), 1.0f));
    Load<AddDefenderTBL>("TBL/Machanism/AddDefender",
                         ListRows(static_cast<int>(AddDefenderData::Max), -9.0f));
    Load<DefaultRunnerConstTBL>("TBL/Machanism/DefaultRunner",
                                ListRows(static_cast<int>(DefaultRunnerConstType::total), 2.0f));
    Load<AddRunnerConstTBL>("TBL/Machanism/AddRunner",
                            ListRows(static_cast<int>(AddRunnerConstType::total), 0.25f));
    Load<PlayerCatcherCompetenceTBL>("TBL/KQ/PlayerCatcherCompetence", CompetenceRows(37));

    // The name identifies the event in failure messages. The function gets the player and the
    // block bound before the event, so it can touch the card, the binding or the block.
    struct Event {
        const char* name;
        std::function<void(Match::Player&, Zelt::Mechanism::ActorAttribute&)> apply;
    };
    // Seven points on the card's added layer are enough to move competence to another row, where
    // the blocking value differs by 7 * 37 = 259.
    auto stat = [](D type) {
        return [type](Match::Player& player, Zelt::Mechanism::ActorAttribute&) {
            player.playerBase->addStatus()->Add(type, 7);
        };
    };
    // The returned function writes into the table's own vector, so the change outlasts its event
    // and stays in force for the later ones. That does no harm, because the expected block is
    // computed from the same changed tables.
    auto tableValue = [](std::vector<float>& rows, int at) {
        return [&rows, at](Match::Player&, Zelt::Mechanism::ActorAttribute&) { rows[at] += 3.0f; };
    };
    // Declared outside the loop because one event captures it by reference and binds it as the new
    // block.
    Zelt::Mechanism::ActorAttribute other;
    const Event events[] = {
        {"speed", stat(D::R_Speed)},
        {"steal sense", stat(D::B_StealSense)},
        {"competence", stat(D::B_Competence)},
        {"stability", stat(D::D_STABILITY)},
        {"decision", stat(D::D_DECISION)},
        {"throw speed", stat(D::D_THROW_SPEED)},
        {"throw balance", stat(D::D_THROW_BALANCE)},
        {"a write into the block",
         [](Match::Player&, Zelt::Mechanism::ActorAttribute& block) {
             // A direct write leaves card and tables as they were, so the refresh can notice it
             // only by looking at the contents of the block.
             block.SetPositionStat(A::Tough_Zone_Speed, 123.0f);
         }},
        {"a position stat written into the block",
         [](Match::Player&, Zelt::Mechanism::ActorAttribute& block) {
             block.SetPositionStat(A::D_Position, 0.5f);
         }},
        {"another block",
         [&other](Match::Player& player, Zelt::Mechanism::ActorAttribute&) {
             // Card and tables are unchanged here too, but the new block holds none of the
             // results, so skipping the refresh would leave it unfilled.
             player.playerAttribute->Init(&player, &other);
         }},
        {"a fielder base value", tableValue(DefaultDefenderTBL::Inst().lstData, 3)},
        {"a fielder position penalty",
         tableValue(DefaultDefenderTBL::Inst().lstData,
                    static_cast<int>(DefaultDefenderData::DefensePositionPenalty_ThrowBallance_Max))},
        {"a fielder addition", tableValue(AddDefenderTBL::Inst().lstData, 6)},
        {"a runner base value", tableValue(DefaultRunnerConstTBL::Inst().lstData, 0)},
        {"a runner addition", tableValue(AddRunnerConstTBL::Inst().lstData, 5)},
        {"a competence row",
         [](Match::Player& player, Zelt::Mechanism::ActorAttribute&) {
             const auto competence =
                 std::lround(player.playerAttribute->GetStat(PlayerDetailStat::B_Competence));
             // Find is dereferenced without a check, which relies on the rows from 0 to 200 loaded
             // above. Adding 500 raises the chance by 0.05.
             PlayerCatcherCompetenceTBL::Inst().dicData.Find(static_cast<int>(competence))->blocking += 500;
         }},
        {"the card goes",
         [](Match::Player& player, Zelt::Mechanism::ActorAttribute&) { player.playerBase.reset(); }},
    };
    for (const Event& event : events) {
        // Player and block are new for each event, so changes to a card or a binding do not carry
        // over; changes to the tables do.
        Match::Player player(std::make_shared<PlayerBase>(1));
        Zelt::Mechanism::ActorAttribute block;
        PlayerAttribute& attribute = *player.playerAttribute;
        attribute.Init(&player, &block);
        attribute.RefreshAttributes();
        // The second refresh finds nothing changed, so the event strikes while the attribute
        // object is in the state where it would skip.
        attribute.RefreshAttributes();
        // Emptied before the event, so that the event which rebinds to it meets a block without
        // earlier results.
        other = Zelt::Mechanism::ActorAttribute{};
        event.apply(player, block);
        // Read after the event, since the event may have bound another block.
        Zelt::Mechanism::ActorAttribute& target = *attribute.actorAttrib;
        // What a refresh that remembers nothing makes of the same block.
        Zelt::Mechanism::ActorAttribute expected = target;
        PlayerAttribute fresh;
        // The expected block starts as a copy taken after the event, so values that a refresh does
        // not overwrite are the same on both sides.
        fresh.Init(&player, &expected);
        fresh.RefreshAttributes();
        // Keeps the block as the event left it. If it already equalled the expected one, skipping
        // the refresh would go unnoticed and the event would test nothing.
        const Zelt::Mechanism::ActorAttribute stale = target;
        attribute.RefreshAttributes();
        EXPECT_TRUE(SameBlock(target, expected)) << event.name;
        EXPECT_FALSE(SameBlock(stale, expected)) << event.name << " changes nothing";
        // And the refresh after it is passed over with the same result.
        attribute.RefreshAttributes();
        EXPECT_TRUE(SameBlock(target, expected)) << event.name;
    }
}

TEST_F(PlayerTest, WithoutActorTheHelpersDoNothingAndTheHandIsAboveTheMound) {
    Match::Player player(std::make_shared<PlayerBase>(2));
    player.SetAnimatorSpeed(0.0f);
    player.SetActiveShadow(E_PLAYER_POSITION::ePP_C);
    player.RefreshShadow();
    // With no actor to ask, the position falls back to a point on the centre line, 1.7 high and
    // 18.44 along z.
    const engine::Vector3 hand = player.GetPitchHandPos();
    EXPECT_EQ(hand.x, 0.0f);
    EXPECT_FLOAT_EQ(hand.y, 1.7f);
    EXPECT_FLOAT_EQ(hand.z, 18.44f);
    // Destroy drops the card as well as the player's own parts. Reading playerTID afterwards must
    // give 0 and not follow the null card.
    player.Destroy();
    EXPECT_EQ(player.playerBase, nullptr);
    EXPECT_EQ(player.playerAttribute, nullptr);
    EXPECT_EQ(player.pitchUseRate, nullptr);
    EXPECT_EQ(player.recorder, nullptr);
    EXPECT_EQ(player.playerTID(), 0);
    EXPECT_EQ(player.lineupData.playerTID, 0);
}

TEST_F(PlayerTest, TheShortcutsReachTheRecordsAndTheActorAndAreNullWithoutThem) {
    Match::Player player(std::make_shared<PlayerBase>(2));
    EXPECT_EQ(player.batterRec(), nullptr);
    EXPECT_EQ(player.totalRec(), nullptr);
    EXPECT_EQ(player.model(), nullptr);
    EXPECT_EQ(player.animator(), nullptr);
    EXPECT_EQ(player.animSetter(), nullptr);
    EXPECT_EQ(player.unit_Controller(), nullptr);
    EXPECT_EQ(player.unit_ShadowPlan(), nullptr);
    EXPECT_FALSE(player.isPitcher());
    Match::PlayerRecorder recorder;
    // Initialize creates the batter, pitcher and total records that the shortcuts are compared
    // with below.
    ASSERT_TRUE(recorder.Initialize(nullptr, &player, false));
    player.recorder = &recorder;
    EXPECT_EQ(player.batterRec(), recorder.batterRecord.get());
    EXPECT_EQ(player.pitcherRec(), recorder.pitcherRecord.get());
    EXPECT_EQ(player.totalRec(), recorder.totalRecord.get());
    Zelt::Mechanism::Actor actor;
    // The role comes from the actor, not from the card: the same player answered false to
    // isPitcher before it had an actor.
    actor.playerRole = E_PLAYER_POSITION::ePP_P;
    ASSERT_TRUE(player.Initialize(false, &actor, false));
    EXPECT_TRUE(player.isPitcher());
    // Having an actor is not enough for a model; this bare one has none, and the shortcut passes
    // the null on.
    EXPECT_EQ(player.model(), nullptr);
    EXPECT_EQ(player.actorAnim(), actor.actorAnim.get());
    player.SetChangeCount(2);
    EXPECT_EQ(player.changeCount, 2);
    // The recorder was declared after the player and is destroyed before it, so the pointer is
    // cleared while both still exist.
    player.recorder = nullptr;
}

TEST_F(PlayerTest, ARefreshedTotalRecordViewsThePlayersCurrentRecordsAndNothingElse) {
    Match::Player player(std::make_shared<PlayerBase>(2));
    Match::PlayerRecorder recorder;
    ASSERT_TRUE(recorder.Initialize(nullptr, &player, false));
    const TotalRecord& total = *recorder.totalRecord;
    // Refreshing twice shows that a repeated call neither adds up nor loses the link. Equal
    // pointers mean that the total shares the records and does not copy them.
    for (int refresh = 0; refresh < 2; ++refresh) {
        recorder.RefreshTotalReocrd();
        EXPECT_EQ(total.batters.gameRecord, recorder.batterRecord);
        EXPECT_EQ(total.pitchers.gameRecord, recorder.pitcherRecord);
    }
    // A record placed in the total by hand does not survive, because the refresh clears what is
    // not one of the player's current records.
    recorder.totalRecord->reals = std::make_shared<BatterRecord>(0, 2);
    recorder.RefreshTotalReocrd();
    EXPECT_EQ(total.reals, nullptr);
    // Replacing the record object leaves the total pointing at the old one until the next refresh
    // picks up the new pointer.
    recorder.batterRecord = std::make_shared<BatterRecord>(0, 2);
    recorder.RefreshTotalReocrd();
    EXPECT_EQ(total.batters.gameRecord, recorder.batterRecord);
    recorder.pitcherRecord = std::make_shared<PitcherRecord>(0, 2);
    recorder.RefreshTotalReocrd();
    EXPECT_EQ(total.pitchers.gameRecord, recorder.pitcherRecord);
}

TEST_F(PlayerTest, ThePlacementDecidesPitcherSubstituteAndPosition) {
    auto card = std::make_shared<PlayerBase>(2);
    card->pitcherIndex = 1;
    card->pitcherPosition = PlayerPosition::ePP_SubP;
    card->batterIndex = 4;
    card->batterPosition = PlayerPosition::ePP_LF;
    Match::Player player(card);
    // With both placements set, the pitcher's wins: position and slot come from SubP and 1, not
    // from LF and 4.
    EXPECT_TRUE(player.isLineupPitcher());
    EXPECT_TRUE(player.isLineupSubPlayer());
    EXPECT_EQ(player.position(), PlayerPosition::ePP_SubP);
    EXPECT_EQ(player.slotIndex(), 1);
    // Max and -1 stand for no pitcher placement, so the position falls back to the batter's, and
    // slot 4 is not a substitute's.
    player.pitcherPos(PlayerPosition::Max);
    player.pitcherIdx(-1);
    EXPECT_FALSE(player.isLineupSubPlayer());
    EXPECT_EQ(player.position(), PlayerPosition::ePP_LF);
    // The reset reads the placement from the card again. SubP returns, which shows that the two
    // setters above changed the player's copy and not the card.
    player.ResetLineupData();
    EXPECT_EQ(player.position(), PlayerPosition::ePP_SubP);
    card->batterIndex = 8;
    player.ResetLineupData();
    EXPECT_TRUE(player.isLineupSubPlayer());
}

TEST_F(PlayerTest, TheMatchAddsItsLayersToTheCard) {
    auto card = std::make_shared<PlayerBase>(1);
    Match::Player player(card);
    EXPECT_NE(card->addStatus(), nullptr);
    EXPECT_NE(card->skillStatus(), nullptr);
    EXPECT_NE(card->buffStatus(), nullptr);
    EXPECT_EQ(player.playerTID(), 1);
    EXPECT_FALSE(player.IsSwitchBatter());
}

TEST_F(PlayerTest, CompositeRatingsAreMeansOfTheirDetailStats) {
    auto card = std::make_shared<PlayerBase>(1);
    Match::Player player(card);
    // A stat is the sum of its layers, so adding 60 minus the base brings it to 60 whatever the
    // base is: a base of 45 gets 15. With 70 for the crisis stat the mean is 65.
    card->addStatus()->Set(PlayerDetailStat::P_Command_Normal,
                           60 - card->baseStatus()->Get(PlayerDetailStat::P_Command_Normal));
    card->addStatus()->Set(PlayerDetailStat::P_Command_Crisis,
                           70 - card->baseStatus()->Get(PlayerDetailStat::P_Command_Crisis));
    const PlayerAttribute& attribute = *player.playerAttribute;
    EXPECT_FLOAT_EQ(attribute.GetStat(PlayerStat::P_Mental), 65.0f);
    EXPECT_FLOAT_EQ(attribute.GetStat(PlayerStat::B_Contact),
                    (attribute.GetStat(PlayerDetailStat::B_FastBall) +
                     attribute.GetStat(PlayerDetailStat::B_BreakingBall)) /
                        2.0f);
    // This rating rests on a single detail stat, so the mean is that stat itself.
    EXPECT_FLOAT_EQ(attribute.GetStat(PlayerStat::R_Sense),
                    attribute.GetStat(PlayerDetailStat::B_StealSense));
    // Max names no rating, and the answer is 10 rather than 0.
    EXPECT_FLOAT_EQ(attribute.GetStat(PlayerStat::Max), 10.0f);
}

TEST_F(PlayerTest, TheRepertoireIsThePlayersOwnAndTakesTheCardsValues) {
    auto card = std::make_shared<PlayerBase>(2);
    Match::Player pitcher(card);
    PlayerAttribute& attribute = *pitcher.playerAttribute;
    EXPECT_EQ(attribute.GetFirstPitchTID(), 1101);
    ASSERT_NE(attribute.GetPitch(1105), nullptr);
    // Catches the message logged for the unknown pitch, so that it can be counted.
    engine::LogCapture log;
    EXPECT_EQ(attribute.GetPitch(999), nullptr);
    EXPECT_EQ(log.Count("Not Exist Pitch : 999"), 1);
    // An unknown pitch gives the same fallback of 10 as an unknown rating.
    EXPECT_FLOAT_EQ(attribute.GetPitchStat(999, PitchStatType::Control), 10.0f);
    card->addStatus()->Set(1101, PitchStatType::Control, 0);
    // Taken ahead of the refresh, while the repertoire still holds the table's value; the second
    // player is compared with it at the end.
    const float before = attribute.GetPitchStat(1101, PitchStatType::Control);
    attribute.RefreshAttributes();
    EXPECT_FLOAT_EQ(attribute.GetPitchStat(1101, PitchStatType::Control),
                    static_cast<float>(card->GetPitchStat(1101, PitchStatType::Control)));
    // Another player of the same card keeps the table's values: nothing was written into the table.
    Match::Player other(std::make_shared<PlayerBase>(2));
    EXPECT_FLOAT_EQ(other.playerAttribute->GetPitchStat(1101, PitchStatType::Control), before);
}

}  // namespace
