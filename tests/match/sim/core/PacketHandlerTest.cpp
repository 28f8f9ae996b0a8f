/*
 * Checks the byte layout of the play packets, the refusal of malformed ones and their effect on a
 * running simulation. Records are turned into bytes with PacketHandler::Write, read back with the
 * matching On... reader, or passed to OnReceive together with their type. The readers return an
 * empty optional for a body they refuse. The malformed cases are built by altering one byte or
 * float of a good body, so they rely on the offsets that the layout tests pin down. The last group
 * follows a received packet into RunnerAI and the reserve list of DefenseManager.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "match/fielding/PacketHandler.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/decisions/DFieldFormationBehaviour.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/OChangeToBaseInfo.h"
#include "match/sim/offence/RunnerAI.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "tables/DTagCastMotionInfoTBL.h"
#include "tables/PlayerTypes.h"
#include "tests/support/SimFixture.h"
#include "tests/tables/TableFixture.h"

using namespace Zelt::Mechanism;
using P = E_PLAYER_POSITION;
using Bytes = std::vector<std::uint8_t>;
using T = MECHANISM_PACKET_TYPE;

namespace {

// The record's type selects the Write overload. The packet type is not among the bytes, so a test
// has to name it separately when it hands the body on.
template <typename Record>
Bytes Body(const Record& e) {
    PacketWriter w;
    PacketHandler::Write(w, e);
    return w.Bytes();
}

// The motion 50001 and isRounding belong together: the malformed cases show that 50000 with the
// flag set, or 50001 with it cleared, is refused.
EventDefenderThrow Rounding(P thrower) {
    EventDefenderThrow e;
    e.throwPlayerRole = thrower;
    e.throwTargetRole = P::ePP_2B;
    e.fThrowStartTime = 1.5f;
    e.motionParameter = 50001;
    e.isRounding = true;
    return e;
}

// The floats 1.0 and 2.0 are the start and end times, and the reader insists that the end does not
// come before the start. The final 1 is the move type, sent as four bytes.
EventDefenderRunToBase RunPlay(P role) {
    return EventDefenderRunToBase{role, MBaseType::Base1, 1.0f, 2.0f, 10.0f, 15.0f, 19.0f, 19.0f, 1};
}

TEST(PacketHandlerBytes, BaseReachAndChangeToBase) {
    // The runner travels as a small number, 2 for the runner from second, not as his role value.
    // The state follows (RunToH is 4), then the base reached.
    EXPECT_EQ(Body(EventRunnerBaseReach{2, P::ePP_RUNNER_2B, runDirection::RunToH, MBaseType::Base3}),
              (Bytes{0x02, 0x04, 0x03}));
    OChangeToBaseInfo info(P::ePP_RUNNER_1B, {1.0f, 0.0f, 2.0f}, runDirection::Return1B, MBaseType::Base1,
                           MBaseType::Base2, 0.5f, 2.0f);
    // Floats are little-endian, so 1.0 is 00 00 80 3F. The layout is runner at 0, state at 1,
    // position at 2, 6 and 10, path start base at 14, event time at 15 and end time at 19, which
    // makes 23 bytes. The one base sent is Base2, the start of the path; Base1 is not in the body.
    EXPECT_EQ(Body(info), (Bytes{0x01, 0x05, 0,    0, 0x80, 0x3F, 0,    0, 0, 0, 0,   0,
                                 0,    0x40, 0x02, 0, 0,    0,    0x3F, 0, 0, 0, 0x40}));
    PacketRead r(Body(info));
    auto e = PacketHandler::OnRunnerChangeToBase(r);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->position, P::ePP_RUNNER_1B);
    EXPECT_EQ(e->runState, runDirection::Return1B);
    EXPECT_EQ(e->attackPos.z, 2.0f);
    EXPECT_EQ(e->pathStartBase, 2);
    EXPECT_EQ(e->eventTime, 0.5f);
    EXPECT_EQ(e->endTime, 2.0f);
}

TEST(PacketHandlerBytes, DefenceNotices) {
    Bytes run = Body(RunPlay(P::ePP_SS));
    // Two bytes for role and base, six floats and a four-byte move type: 2 + 24 + 4 = 30.
    ASSERT_EQ(run.size(), 30u);
    EXPECT_EQ(Bytes(run.begin(), run.begin() + 6), (Bytes{0x06, 0x01, 0, 0, 0x80, 0x3F}));
    EXPECT_EQ(Bytes(run.end() - 4, run.end()), (Bytes{0x01, 0, 0, 0}));

    Bytes rounding = Body(Rounding(P::ePP_SS));
    ASSERT_EQ(rounding.size(), 52u);
    EXPECT_EQ(Bytes(rounding.begin(), rounding.begin() + 3), (Bytes{0x06, 0x04, 0x00}));
    // The throw's start time sits at 15: 1.5 is 00 00 C0 3F.
    EXPECT_EQ(Bytes(rounding.begin() + 15, rounding.begin() + 19), (Bytes{0, 0, 0xC0, 0x3F}));
    // 50001 is 0xC351, low byte first at 43. The rounding flag is the last byte, at 51.
    EXPECT_EQ(Bytes(rounding.begin() + 43, rounding.end()), (Bytes{0x51, 0xC3, 0, 0, 0, 0, 0, 0, 0x01}));
    PacketRead r(rounding);
    auto thrown = PacketHandler::OnDefenderThrow(r);
    ASSERT_TRUE(thrown);
    EXPECT_EQ(thrown->throwPlayerRole, P::ePP_SS);
    EXPECT_EQ(thrown->throwTargetRole, P::ePP_2B);
    EXPECT_EQ(thrown->motionParameter, 50001);
    EXPECT_TRUE(thrown->isRounding);

    EventDefenderTag tag{
        P::ePP_2B, MBaseType::Base2, BASE_TAG_TYPE::Base_Tag_Cast, P::ePP_RUNNER_1B, 1.0f, 1.5f, 0};
    // In a tag the target keeps its role value, 0x0B for the runner from first, unlike the runner
    // number in the runner packets.
    EXPECT_EQ(Body(tag), (Bytes{0x04, 0x02, 0x01, 0x0B, 0, 0, 0x80, 0x3F, 0, 0, 0xC0, 0x3F, 0, 0, 0, 0}));
    EXPECT_EQ(Body(EventFormationBehav{3, 5, 0.0f, 1.0f, 19.0f, 19.5f}),
              (Bytes{0x03, 0x05, 0, 0, 0, 0, 0, 0, 0x80, 0x3F, 0, 0, 0x98, 0x41, 0, 0, 0x9C, 0x41}));
    PacketRead fr(Body(EventFormationBehav{3, 5, 0.0f, 1.0f, 19.0f, 19.5f}));
    auto formation = PacketHandler::OnDefenderFormationBehav(fr);
    ASSERT_TRUE(formation);
    // posZ is the last float, so reading 19.5 here shows that the fields before it were taken at
    // their right widths.
    EXPECT_EQ(formation->posZ, 19.5f);

    // A reserved move whose start fell a hair before the play clock's goes out due at once, as
    // the receiver takes it.
    const DFieldFormationBehaviour early(nullptr, FIELD_FORMATION_BEHAVIOUR::Ready_Defense_Position, {},
                                         -0.011f, -1);
    const Bytes body = Body(early);
    ASSERT_GE(body.size(), 6u);
    EXPECT_EQ(Bytes(body.begin() + 2, body.begin() + 6), (Bytes{0, 0, 0, 0}));
}

class TagMotion : public TableFixture {
  protected:
    void TearDown() override {
        // The table is a singleton, so row 300 has to be removed or it would still be known to
        // later tests.
        DTagCastMotionInfoTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
};

TEST_F(TagMotion, IsTheSendersThirtyTwoBitValue) {
    engine::Resources::AddText("TBL/Machanism/DTagCastMotionInfo", "300,Tag300,0.5,0.1\n");
    ASSERT_TRUE(DTagCastMotionInfoTBL::Inst().Initialize());
    // The last four bytes are the motion: 0x2C + 0x01 * 256 = 300, the row added above.
    Bytes body{0x04, 0x02, 0x02, 0x00, 0, 0, 0x80, 0x3F, 0, 0, 0xC0, 0x3F, 0x2C, 0x01, 0, 0};
    PacketRead r(body);
    auto tag = PacketHandler::OnDefenderTag(r);
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->motionParameter, 300);
    EXPECT_EQ(tag->tagType, BASE_TAG_TYPE::Base_Tag_Action);
    EXPECT_EQ(r.Remaining(), 0u);

    // The value is now 65836. Its low 16 bits are still 300, so a reader that kept just those
    // would wrongly accept the packet.
    body[14] = 0x01;  // 300 + 2^16 is no tag motion
    PacketRead high(body);
    engine::LogCapture log;
    EXPECT_FALSE(PacketHandler::OnDefenderTag(high));
    EXPECT_TRUE(log.Contains("bad motionParameter"));
}

// The name becomes part of the test's name, so it must be unique in the list and made of letters
// and digits.
struct Malformed {
    const char* name;
    T type;
    Bytes body;
};

// Overwrites the four bytes from the given offset. The body is taken by value, so the shared good
// bodies below stay as they are; the offset must leave room for four bytes.
Bytes WithFloat(Bytes body, std::size_t at, float v) {
    PacketWriter w;
    w.Serialize(v);
    std::copy(w.Bytes().begin(), w.Bytes().end(), body.begin() + static_cast<long>(at));
    return body;
}

Bytes WithByte(Bytes body, std::size_t at, std::uint8_t v) {
    body[at] = v;
    return body;
}

class PacketHandlerMalformed : public ::testing::TestWithParam<Malformed> {};

// A refused body must give an empty result and exactly one log line, so a reader may neither drop
// it silently nor report it twice.
TEST_P(PacketHandlerMalformed, IsDroppedWithOneLine) {
    const Malformed& c = GetParam();
    engine::LogCapture log;
    PacketRead r(c.body);
    bool read = false;
    switch (c.type) {
        case T::RUNNER_BASE_REACH:
            read = PacketHandler::OnRunnerBaseReach(r).has_value();
            break;
        case T::RUNNER_CHANGE_TO_BASE:
            read = PacketHandler::OnRunnerChangeToBase(r).has_value();
            break;
        case T::DEFENDER_RUN_TO_BASE:
            read = PacketHandler::OnDefenderRunToBase(r).has_value();
            break;
        case T::DEFENDER_THROW:
            read = PacketHandler::OnDefenderThrow(r).has_value();
            break;
        case T::DEFENDER_TAG:
            read = PacketHandler::OnDefenderTag(r).has_value();
            break;
        case T::DEFENDER_FORMATION_BEHAV:
            read = PacketHandler::OnDefenderFormationBehav(r).has_value();
            break;
        // There is no reader for None; a case of this type would log nothing and fail the line
        // count.
        case T::None:
            break;
    }
    EXPECT_FALSE(read);
    EXPECT_EQ(log.lines().size(), 1u);
}

// Good bodies that the cases below damage in one place. If a layout changes, the offsets in the
// cases must change too, or a case may be refused for another reason than its name says.
const Bytes kReach = Body(EventRunnerBaseReach{1, P::ePP_RUNNER_1B, runDirection::RunTo2B});
const Bytes kChange = Body(OChangeToBaseInfo(P::ePP_RUNNER_1B, {1, 0, 2}, runDirection::Return1B,
                                             MBaseType::Base1, MBaseType::Base2, 0.5f, 2.0f));
const Bytes kRun = Body(RunPlay(P::ePP_SS));
const Bytes kThrow = Body(Rounding(P::ePP_SS));
const Bytes kTag =
    Body(EventDefenderTag{P::ePP_2B, MBaseType::Base2, BASE_TAG_TYPE::Base_Tag_Cast, P::ePP_NONE, 1, 2, 0});
const Bytes kFormation = Body(EventFormationBehav{3, 5, 0.0f, 1.0f, 19.0f, 19.5f});
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Bounds are tried one step outside where possible: fielders are 1 to 9, so 0 and 10 are refused.
// RunEndBeforeStart puts 0.5 at offset 6 while the start at offset 2 is 1.0. TagTargetFielder
// replaces the target with 5, a fielder's role, where a runner or nobody is expected. The throw
// cut at 40 ends before the motion at 43.
INSTANTIATE_TEST_SUITE_P(
    Cases, PacketHandlerMalformed,
    ::testing::Values(
        Malformed{"ReachShort", T::RUNNER_BASE_REACH, Bytes{0x01}},
        Malformed{"ReachRunner4", T::RUNNER_BASE_REACH, WithByte(kReach, 0, 4)},
        Malformed{"ReachState13", T::RUNNER_BASE_REACH, WithByte(kReach, 1, 13)},
        Malformed{"ChangeShort", T::RUNNER_CHANGE_TO_BASE, Bytes(kChange.begin(), kChange.end() - 1)},
        Malformed{"ChangeNaNPos", T::RUNNER_CHANGE_TO_BASE, WithFloat(kChange, 2, kNaN)},
        Malformed{"ChangePathBase6", T::RUNNER_CHANGE_TO_BASE, WithByte(kChange, 14, 6)},
        Malformed{"ChangeInfTime", T::RUNNER_CHANGE_TO_BASE, WithFloat(kChange, 15, kInf)},
        Malformed{"ChangeNegTime", T::RUNNER_CHANGE_TO_BASE, WithFloat(kChange, 15, -1.0f)},
        Malformed{"RunFielder0", T::DEFENDER_RUN_TO_BASE, WithByte(kRun, 0, 0)},
        Malformed{"RunFielder10", T::DEFENDER_RUN_TO_BASE, WithByte(kRun, 0, 10)},
        Malformed{"RunBase7", T::DEFENDER_RUN_TO_BASE, WithByte(kRun, 1, 7)},
        Malformed{"RunEndBeforeStart", T::DEFENDER_RUN_TO_BASE, WithFloat(kRun, 6, 0.5f)},
        Malformed{"RunMoveType", T::DEFENDER_RUN_TO_BASE, WithByte(kRun, 26, 2)},
        Malformed{"ThrowCutAt40", T::DEFENDER_THROW, Bytes(kThrow.begin(), kThrow.begin() + 40)},
        Malformed{"ThrowTarget11", T::DEFENDER_THROW, WithByte(kThrow, 1, 11)},
        Malformed{"ThrowNaNStart", T::DEFENDER_THROW, WithFloat(kThrow, 15, kNaN)},
        Malformed{"ThrowInfAngle", T::DEFENDER_THROW, WithFloat(kThrow, 31, kInf)},
        Malformed{"ThrowUnknownRounding", T::DEFENDER_THROW, WithByte(kThrow, 43, 0x50)},
        Malformed{"ThrowUnknownMotion", T::DEFENDER_THROW, WithByte(kThrow, 51, 0)},
        Malformed{"TagType4", T::DEFENDER_TAG, WithByte(kTag, 2, 4)},
        Malformed{"TagTargetFielder", T::DEFENDER_TAG, WithByte(kTag, 3, 5)},
        Malformed{"TagShortMotion", T::DEFENDER_TAG, Bytes(kTag.begin(), kTag.begin() + 14)},
        Malformed{"FormationAction", T::DEFENDER_FORMATION_BEHAV, WithByte(kFormation, 1, 250)},
        Malformed{"FormationNaNX", T::DEFENDER_FORMATION_BEHAV, WithFloat(kFormation, 10, kNaN)}),
    [](const auto& info) { return std::string(info.param.name); });

class PlaySync : public SimTest {
  protected:
    // The role value doubles as player id, so two roles give two actors; with a shared id the
    // second call would return the first actor in a new role. The actor keeps ownership of the
    // returned AI.
    static RunnerAI* Runner(P role) {
        Actor* actor = Instance::CreateActor(false, static_cast<int>(role), nullptr, role, false,
                                             PlayerPitcherHand::R_Over, nullptr, 0, 0, 0);
        Instance::SetupAI(actor);
        return actor->aiRunner.get();
    }
    // Passing mine as true plays the part of our own packet coming back.
    static void Receive(T type, const Bytes& body, bool mine = false) {
        PacketRead r(body);
        PacketHandler::OnReceive(type, &r, mine);
    }
};

TEST_F(PlaySync, BaseReachHomeMarksTheRunnerScored) {
    RunnerAI* runner = Runner(P::ePP_RUNNER_2B);
    // The runner started from second, and the RunToH state brings him to home and scores him.
    Receive(T::RUNNER_BASE_REACH, Body(EventRunnerBaseReach{2, P::ePP_RUNNER_2B, runDirection::RunToH}));
    EXPECT_EQ(runner->currentBase, MBaseType::BaseH);
    EXPECT_TRUE(runner->isScore);
}

// Three packets that must have no effect: a state that is not a run, a good one marked as our own,
// and one whose runner number 9 does not exist.
TEST_F(PlaySync, BaseReachOutsideTheRunStatesOrEchoedChangesNothing) {
    RunnerAI* runner = Runner(P::ePP_RUNNER_1B);
    MBaseType before = runner->currentBase;
    Receive(T::RUNNER_BASE_REACH, Body(EventRunnerBaseReach{1, P::ePP_RUNNER_1B, runDirection::OnBatterBox}));
    Receive(T::RUNNER_BASE_REACH, Body(EventRunnerBaseReach{1, P::ePP_RUNNER_1B, runDirection::RunToH}),
            true);
    Receive(T::RUNNER_BASE_REACH,
            WithByte(Body(EventRunnerBaseReach{1, P::ePP_RUNNER_1B, runDirection::RunToH}), 0, 9));
    EXPECT_EQ(runner->currentBase, before);
    EXPECT_FALSE(runner->isScore);
}

TEST_F(PlaySync, EarlyPlaysWaitForTheBallAndReplayOnePerReception) {
    DefenseManager* defense = Instance::DEFENSE_MANAGER();
    ASSERT_NE(defense, nullptr);
    // Center field has the ball, so plays by the shortstop and third baseman come too early and
    // are reserved in order of arrival.
    defense->SetBallHavePlayer(P::ePP_CF);
    Receive(T::DEFENDER_THROW, Body(Rounding(P::ePP_SS)));
    Receive(T::DEFENDER_RUN_TO_BASE, Body(RunPlay(P::ePP_SS)));
    Receive(T::DEFENDER_RUN_TO_BASE, Body(RunPlay(P::ePP_3B)));
    ASSERT_EQ(defense->reservePlay.size(), 3u);
    EXPECT_EQ(defense->reservePlay[0].type, DEFENSE_PLAY_RESERVE_TYPE::Throw);
    EXPECT_EQ(defense->reservePlay[1].role, P::ePP_SS);

    // With the ball at shortstop, one call replays the throw and the next the run. Replaying marks
    // an entry as done and leaves it in the list, so the size stays 3 until Reset empties it.
    defense->SetBallHavePlayer(P::ePP_SS);
    defense->PlayReserve();
    EXPECT_TRUE(defense->reservePlay[0].playDone);
    EXPECT_FALSE(defense->reservePlay[1].playDone);
    defense->PlayReserve();
    EXPECT_TRUE(defense->reservePlay[1].playDone);
    EXPECT_FALSE(defense->reservePlay[2].playDone);
    EXPECT_EQ(defense->reservePlay.size(), 3u);

    defense->Reset();
    EXPECT_TRUE(defense->reservePlay.empty());
}

}  // namespace
