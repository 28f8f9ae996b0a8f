/*
 * Checks that a defence played on one client can be repeated on another. NetPlay plays a grounder
 * as the controlling side and stores each notice with the defence clock. It then rebuilds the
 * world as the receiver, plays the same seeded ball and feeds the notices to the packet handler,
 * in time or too early. The judge reports of both sides must agree. Other tests fix the bytes of
 * the records, send single tag, throw and runner notices, and spoil notices to show that they
 * change nothing. The last one covers throws ordered by a user's base button.
 */
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/Random.h"
#include "match/fielding/DRunToBaseInfo.h"
#include "match/fielding/DTagInfo.h"
#include "match/fielding/DThrowCatchInfo.h"
#include "match/fielding/DThrowInfo.h"
#include "match/fielding/DThrowRoundingInfo.h"
#include "match/fielding/PacketHandler.h"
#include "match/fielding/acts/DThrowManager.h"
#include "match/fielding/coordinator/DRunToBaseManager.h"
#include "match/fielding/coordinator/DThrowCatchManager.h"
#include "match/fielding/coordinator/DUserControllManager.h"
#include "match/fielding/decisions/DFieldFormationBehaviour.h"
#include "match/fielding/decisions/DTagManager.h"
#include "match/situation/MControlType.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "tables/DTagCastMotionInfoTBL.h"
#include "tables/DThrowCatchMotionInfoTBL.h"
#include "tables/DThrowMotionInfoTBL.h"
#include "tests/match/fielding/coordinator/PlayChainFixture.h"

namespace {

using namespace playchain;
using Bytes = std::vector<std::uint8_t>;
using T = MECHANISM_PACKET_TYPE;

// One notice as the defence's client sent it, with its defence clock at the time.
struct Notice {
    T type;
    Bytes body;
    float time;
};

// Net play on the shipped stadium. The client that controls the defence plays a ball and keeps
// every notice it sends, written as the match layer writes them; the other client (defence
// control Server) plays the same ball and is handed those notices.
class NetPlay : public PlayChainTest {
  protected:
    // The sending and the receiving run share this seed, so that both draw the same random
    // numbers.
    static constexpr std::uint32_t kSeed = 22;

    void OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(const DRunToBaseInfo& info) override {
        PlayChainTest::OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(info);
        Keep(T::DEFENDER_RUN_TO_BASE, info);
    }
    void OnSend_N_MATCH_DEFENDER_THROW(const DThrowInfo& info, const DThrowCatchInfo& catchInfo) override {
        // The base fixture handles the notice too, so its own count of throws goes on next to the
        // stored copy.
        PlayChainTest::OnSend_N_MATCH_DEFENDER_THROW(info, catchInfo);
        Keep(T::DEFENDER_THROW, info, catchInfo);
    }
    void OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(const DThrowRoundingInfo& info) override {
        // A rounding throw is sent under the same packet type as an ordinary one. The receiver has
        // to tell them apart by the body, which carries a rounding mark.
        Keep(T::DEFENDER_THROW, info);
    }
    void OnSend_N_MATCH_TAG(const DTagInfo& info, BASE_TAG_TYPE type) override {
        Keep(T::DEFENDER_TAG, info, type);
    }
    void OnSend_N_MATCH_FORMATION_BEHAV(const DFieldFormationBehaviour& behav) override {
        Keep(T::DEFENDER_FORMATION_BEHAV, behav);
    }
    // Writes the records of one notice into a single body, in the order given, and stamps it with
    // the defence clock. ReceiveToEnd later compares that stamp with the receiver's clock.
    template <typename... Records>
    void Keep(T type, const Records&... records) {
        PacketWriter w;
        PacketHandler::Write(w, records...);
        sent.push_back({type, w.Bytes(), Defence().CurTime()});
    }

    // The grounder to short, from the pitch to the bat.
    void GrounderToShort(bool runnerOnFirst) {
        // The seed is set for each ball and not once per test, so the receiver's run starts from
        // the same random state as the sender's run before it.
        engine::Random::InitState(kSeed);
        // The runner is added before the pitch, so he is on base from the start of the play.
        if (runnerOnFirst) AddRunner(P::ePP_RUNNER_1B);
        NewPitch(0);
        BattedBall(32, -5, -12);
    }
    // A fresh world as the client that replays the peer's defence.
    void BecomeReceiver() {
        // The world is torn down and built again within one test, so a fielder or runner has to be
        // looked up anew afterwards. The recorded lists belong to the fixture object and survive
        // this, hence the clearing by hand. The list of sent notices is left as it is.
        TearDown();
        SetUp();
        judged.clear();
        outs.clear();
        safes.clear();
        runNotices = throwNotices = 0;
        Info().SetDefenseControlType(MControlType::Server);
    }
    // The receiver right after the shortstop's catch of the grounder, no notice received.
    void ShortHoldsTheBall() {
        Info().SetDefenseControlType(MControlType::Server);
        GrounderToShort(true);
        // The loop gives up after 300 frames, or five seconds, so a missed catch fails the check
        // below and does not hang the test.
        for (int i = 0; i < 300 && Defence().BallHavePlayer() != P::ePP_SS; ++i) Frame();
        ASSERT_EQ(Defence().BallHavePlayer(), P::ePP_SS);
    }
    static void Receive(const Notice& n) {
        PacketRead r(n.body);
        PacketHandler::OnReceive(n.type, &r, false);
    }
    // For a notice handed over directly the sending time plays no part, so 0 will do.
    static void Receive(T type, const Bytes& body) { Receive({type, body, 0}); }
    // Plays on, handing over each notice in the frame this defence clock reaches its sending time.
    static bool ReceiveToEnd(const std::vector<Notice>& notices, float limit = 20) {
        // Notices are handed over in the order of the list, and one that is not due yet holds back
        // those behind it, so the list has to be in sending order.
        std::size_t next = 0;
        for (float t = 0; t < limit; t += kFrame) {
            // The comparison uses the defence clock, as the stamps do. The local t only limits how
            // long the run may last.
            while (next < notices.size() && notices[next].time <= Defence().CurTime())
                Receive(notices[next++]);
            Frame();
            // All notices must have been handed over before the play can count as finished, or a
            // quiet moment before the last one would end the run too soon.
            if (next == notices.size() && Utility::IsEnableTurnEnd() && !AnyPending()) return true;
        }
        return false;
    }
    std::vector<Notice> Sent(T type) const {
        std::vector<Notice> of;
        for (const Notice& n : sent)
            if (n.type == type) of.push_back(n);
        return of;
    }
    // The notices keep their sending order, which ReceiveToEnd relies on.
    std::vector<Notice> SentExcept(T type) const {
        std::vector<Notice> rest;
        for (const Notice& n : sent)
            if (n.type != type) rest.push_back(n);
        return rest;
    }

    std::vector<Notice> sent;
};

template <typename... Records>
Bytes Written(const Records&... records) {
    // Uses the same writer as Keep but records nothing, so a test can build a body by hand and
    // send it.
    PacketWriter w;
    PacketHandler::Write(w, records...);
    return w.Bytes();
}

TEST_F(NetPlay, TheDefenceRecordsAreWrittenAsTheNoticeBodies) {
    DThrowMotionInfo motion;
    // A notice carries the motion's parameter and not the motion record itself, so this is the
    // field that has to be set for the comparison.
    motion.ParameterValue = 1;
    DThrowCatchMotionInfo catchMotion;
    catchMotion.ParameterValue = 3;
    DThrowInfo toss;
    toss.Player = Fielder(P::ePP_SS);
    toss.TargetPlayer = Fielder(P::ePP_1B);
    toss.TargetBase = B::Base1;
    toss.TargetPos = {20, 1, 19};
    toss.Time = 1;
    toss.BallStartTime = 1.5f;
    toss.RealReachTime = 2;
    toss.WaitTime = 0.5f;
    toss.LHAngle = 4;
    toss.Speed = 30;
    toss.throwBound = toss.OnBaseCatch = true;
    toss.MotionInfo = &motion;
    DThrowCatchInfo catchInfo;
    catchInfo.MotionInfo = &catchMotion;
    // The expected bytes are spelled out and not read back through the receiving side. A change
    // made alike in writer and reader would still be noticed here.
    EXPECT_EQ(
        Written(toss, catchInfo),
        (Bytes{0x06, 0x03, 0x01, 0, 0, 0xA0, 0x41, 0, 0, 0x80, 0x3F, 0, 0, 0x98, 0x41, 0, 0, 0x80, 0x3F, 0,
               0,    0xC0, 0x3F, 0, 0, 0,    0x40, 0, 0, 0,    0x3F, 0, 0, 0x80, 0x40, 0, 0, 0xF0, 0x41, 0,
               1,    1,    0,    1, 0, 0,    0,    3, 0, 0,    0,    0}));
    Bytes rounding = Written(DThrowRoundingInfo(P::ePP_SS, P::ePP_2B, 1.5f, 50003));
    // Starting from 52 zeros and filling in only a few bytes means that any other field the
    // rounding writer sets shows up as a difference.
    Bytes roundingWant(52, 0);
    roundingWant[0] = 0x06;
    roundingWant[1] = 0x04;
    roundingWant[17] = 0xC0;
    roundingWant[18] = 0x3F;
    roundingWant[43] = 0x53;
    roundingWant[44] = 0xC3;
    roundingWant[51] = 0x01;
    EXPECT_EQ(rounding, roundingWant);

    DRunToBaseInfo run;
    run.Player = Fielder(P::ePP_SS);
    run.Base = B::Base2;
    run.StartTime = 1;
    run.Time = 2;
    run.Start_Pos = {-1, 0, 0.5f};
    run.End_Pos = {0, 0, 1.5f};
    run.MoveType = 1;
    EXPECT_EQ(Written(run), (Bytes{0x06, 0x02, 0,    0, 0x80, 0x3F, 0, 0, 0, 0x40, 0,    0, 0x80, 0xBF, 0,
                                   0,    0,    0x3F, 0, 0,    0,    0, 0, 0, 0xC0, 0x3F, 1, 0,    0,    0}));

    DTagCastMotionInfo tagMotion;
    // 300 does not fit in one byte, so this shows that the parameter is written wider than that.
    tagMotion.ParameterValue = 300;
    DTagInfo tag;
    tag.Player = Fielder(P::ePP_2B);
    tag.Base = B::Base2;
    tag.TargetRunner = batter;
    tag.StartTime = 1;
    tag.Time = 1.5f;
    tag.motionInfo = &tagMotion;
    EXPECT_EQ(Written(tag, BASE_TAG_TYPE::Base_Tag_Cancel),
              (Bytes{0x04, 0x02, 0x03, 0x0A, 0, 0, 0x80, 0x3F, 0, 0, 0xC0, 0x3F, 0x2C, 0x01, 0, 0}));
    // A tag without a runner or a motion must still be writable. The missing values become zeros
    // and the body keeps its 16 bytes, so the fields after them do not move.
    tag.TargetRunner = nullptr;
    tag.motionInfo = nullptr;
    EXPECT_EQ(Written(tag, BASE_TAG_TYPE::Base_Tag_Cast),
              (Bytes{0x04, 0x02, 0x01, 0x00, 0, 0, 0x80, 0x3F, 0, 0, 0xC0, 0x3F, 0, 0, 0, 0}));

    DFieldFormationBehaviour behav(Fielder(P::ePP_2B), FIELD_FORMATION_BEHAVIOUR::Cover_To_Base, {2, 0, 1},
                                   0.5f, 0);
    // The times and the end position are set after construction, so the expected bytes do not
    // depend on what the constructor works out from its arguments.
    behav.startTime = 0.5f;
    behav.endTime = 2;
    behav.endPos = {2, 0, 1};
    EXPECT_EQ(Written(behav),
              (Bytes{0x04, 0x05, 0, 0, 0, 0x3F, 0, 0, 0, 0x40, 0, 0, 0, 0x40, 0, 0, 0x80, 0x3F}));
}

TEST_F(NetPlay, ThrowsReceivedBeforeTheBallWaitForItAndAreReplayedOnItsArrival) {
    GrounderToShort(true);
    ASSERT_TRUE(PlayToEnd());
    // Copied before BecomeReceiver, which clears the recorded reports.
    const std::vector<Judged> sentReports = DefenceReports();
    const std::vector<Notice> throws = Sent(T::DEFENDER_THROW);
    const std::vector<Notice> rest = SentExcept(T::DEFENDER_THROW);
    ASSERT_EQ(throws.size(), 2u) << "6-4-3";

    BecomeReceiver();
    GrounderToShort(true);
    // The shortstop's catch has to be pending still, or the throws below would not be early.
    ASSERT_TRUE(DInvokeManager::IsInvoking("OnHitCatch"));
    for (const Notice& n : throws) Receive(n);
    // This refers to the live list. Played entries stay in it and are only marked as done, so the
    // indices used below keep their meaning.
    const std::vector<DPlayReserveInfo>& reserve = Defence().reservePlay;
    ASSERT_EQ(reserve.size(), 2u);
    EXPECT_EQ(reserve[0].role, P::ePP_SS);
    EXPECT_EQ(reserve[1].role, P::ePP_2B);
    // Receiving a throw too early must not set up the throw manager, since the thrower does not
    // have the ball yet.
    EXPECT_FALSE(Defence().THROW_MANAGER()->SetupDone);

    while (DInvokeManager::IsInvoking("OnHitCatch")) Frame();
    // The catch callback has just run. It must release the first reserved throw and only that one,
    // as the second waits for the ball to reach second base.
    EXPECT_TRUE(reserve[0].playDone) << "the shortstop throws once he has the ball";
    EXPECT_FALSE(reserve[1].playDone) << "the second baseman has not got it yet";
    ASSERT_TRUE(Defence().THROW_MANAGER()->SetupDone);
    EXPECT_EQ(Defence().THROW_MANAGER()->Player(), Fielder(P::ePP_SS));
    EXPECT_EQ(Defence().THROW_CATCH_MANAGER()->Player(), Fielder(P::ePP_2B));

    // The remaining notices go in at their sending times, while the second throw is still to be
    // released by the second baseman's catch.
    ASSERT_TRUE(ReceiveToEnd(rest));
    EXPECT_TRUE(reserve[1].playDone);
    EXPECT_EQ(DefenceReports(), sentReports);
    EXPECT_EQ(Defence().BallHavePlayer(), P::ePP_1B);
}

TEST_F(NetPlay, NoticesReceivedInTimePlayTheSameBall) {
    GrounderToShort(false);
    ASSERT_TRUE(PlayToEnd());
    const std::vector<Judged> sentReports = DefenceReports();
    // A copy is taken because the fixture would go on adding to the original if the receiver sent
    // anything.
    const std::vector<Notice> notices = sent;
    ASSERT_EQ(Sent(T::DEFENDER_THROW).size(), 1u);

    BecomeReceiver();
    GrounderToShort(false);
    ASSERT_TRUE(ReceiveToEnd(notices));
    // A throw that arrives when its thrower has the ball is played directly and does not pass
    // through the reserve list.
    EXPECT_TRUE(Defence().reservePlay.empty());
    EXPECT_EQ(DefenceReports(), sentReports);
    EXPECT_EQ(throwNotices, 0) << "the receiver sends nothing";
}

TEST_F(NetPlay, AThrowWhileTheThrowersCatchIsPendingMakesTheCatchFirst) {
    GrounderToShort(false);
    ASSERT_TRUE(PlayToEnd());
    const std::vector<Notice> throws = Sent(T::DEFENDER_THROW);
    ASSERT_EQ(throws.size(), 1u);

    BecomeReceiver();
    GrounderToShort(false);
    // He has the ball here already (a run to the bag made him the holder), his catch is still due.
    Defence().SetBallHavePlayer(P::ePP_SS);
    ASSERT_TRUE(DInvokeManager::IsInvoking("OnHitCatch"));
    Receive(throws[0]);
    // The waiting catch is carried out while the notice is handled, with no frame in between. Left
    // in the queue, it would fire during the throw and catch the ball a second time.
    EXPECT_FALSE(DInvokeManager::IsInvoking("OnHitCatch"));
    EXPECT_TRUE(Defence().reservePlay.empty());
    EXPECT_EQ(Defence().CurrentBallAttachPlayer(), P::ePP_SS) << "the ball is in his glove";
    EXPECT_TRUE(Defence().THROW_MANAGER()->SetupDone);
    EXPECT_TRUE(DInvokeManager::IsInvoking("OnThrowBallStart"));
}

TEST_F(NetPlay, ARoundingThrowIsTossedAndCaught) {
    ShortHoldsTheBall();
    // The body is written from the event itself. The receiver is named by his role only, and the
    // target base is left at its default.
    EventDefenderThrow rounding;
    rounding.throwPlayerRole = P::ePP_SS;
    rounding.throwTargetRole = P::ePP_2B;
    rounding.fThrowStartTime = Defence().CurTime();
    rounding.motionParameter = 50003;
    rounding.isRounding = true;
    Receive(T::DEFENDER_THROW, Written(rounding));
    EXPECT_TRUE(Defence().THROW_MANAGER()->isRounding());
    EXPECT_EQ(Defence().THROW_CATCH_MANAGER()->Player(), Fielder(P::ePP_2B));
    EXPECT_TRUE(Defence().THROW_CATCH_MANAGER()->Info.isRounding);
    ASSERT_TRUE(DInvokeManager::IsInvoking("OnThrowBallStart"));
    for (int i = 0; i < 300 && Defence().BallHavePlayer() != P::ePP_2B; ++i) Frame();
    EXPECT_EQ(Defence().BallHavePlayer(), P::ePP_2B);
}

TEST_F(NetPlay, ATagIsCastThenMadeOnlyByItsFielder) {
    ShortHoldsTheBall();
    const float now = Defence().CurTime();
    // All notices built here share the clock value read above, so they differ only in fielder and
    // type. No frame is played between them, and the state changes checked below come from the
    // notices alone.
    auto tag = [&](P fielder, BASE_TAG_TYPE type) {
        Receive(T::DEFENDER_TAG,
                Written(EventDefenderTag{fielder, B::Base2, type, P::ePP_RUNNER_1B, now, now + 0.5f, 4}));
    };
    DTagManager& tags = *Defence().TAG_MANAGER();
    // An action needs a cast before it, so this one is dropped.
    tag(P::ePP_SS, BASE_TAG_TYPE::Base_Tag_Action);
    EXPECT_FALSE(tags.SetupDone) << "no tag was cast";
    tag(P::ePP_SS, BASE_TAG_TYPE::Base_Tag_Cast);
    ASSERT_TRUE(tags.SetupDone);
    EXPECT_EQ(tags.Player(), Fielder(P::ePP_SS));
    EXPECT_EQ(tags.TargetRunner(), Instance::GetRunner(P::ePP_RUNNER_1B));
    EXPECT_EQ(tags.Info.motionInfo->ParameterValue, 4);
    // The tag belongs to the shortstop, so an action in another fielder's name must not finish it.
    tag(P::ePP_2B, BASE_TAG_TYPE::Base_Tag_Action);
    EXPECT_FALSE(tags.PlayDone) << "another fielder's tag";
    tag(P::ePP_SS, BASE_TAG_TYPE::Base_Tag_Action);
    EXPECT_TRUE(tags.PlayDone);
    EXPECT_EQ(Fielder(P::ePP_SS)->State, DEFENSE_STATE_TYPE::HaveBall);
}

TEST_F(NetPlay, ACancelledTagEndsTheCatchAtOnce) {
    ShortHoldsTheBall();
    const float now = Defence().CurTime();
    auto tag = [&](BASE_TAG_TYPE type) {
        Receive(T::DEFENDER_TAG,
                Written(EventDefenderTag{P::ePP_SS, B::Base2, type, P::ePP_RUNNER_1B, now, now + 0.5f, 4}));
    };
    tag(BASE_TAG_TYPE::Base_Tag_Cast);
    DPlayer* shortstop = Fielder(P::ePP_SS);
    // The delay is moved five seconds ahead by hand, so that the cancel visibly cuts it short. No
    // frame has been played since the clock was read, so the new end time must equal that value.
    shortstop->CatchDelayEndTime = now + 5;
    tag(BASE_TAG_TYPE::Base_Tag_Cancel);
    EXPECT_TRUE(Defence().TAG_MANAGER()->PlayDone);
    EXPECT_EQ(shortstop->State, DEFENSE_STATE_TYPE::HaveBall);
    EXPECT_FLOAT_EQ(shortstop->CatchDelayEndTime, now);
}

TEST_F(NetPlay, ARunnersChangeOfTargetIsApplied) {
    ShortHoldsTheBall();
    RunnerAI* runner = Instance::GetRunner(P::ePP_RUNNER_1B);
    ASSERT_EQ(runner->targetBase, B::Base2);
    // Runner notices are timed by the offence clock, unlike the defence notices in the other
    // tests.
    const float now = Offence().curTime;
    auto change = [&](P who, runDirection state) {
        RunnerAI* r = Instance::GetRunner(who);
        Receive(T::RUNNER_CHANGE_TO_BASE,
                Written(OChangeToBaseInfo(who, r->GetPosition(), state, B::None, B::Base1, now, now + 1)));
    };
    change(P::ePP_BATTER, runDirection::RunTo1B);
    EXPECT_EQ(batter->targetBase, B::Base1) << "a change to first is never applied";
    change(P::ePP_RUNNER_1B, runDirection::Return1B);
    EXPECT_EQ(runner->targetBase, B::Base1);
}

// What the receiver's play holds; a dropped notice must leave all of it as it was.
struct Snapshot {
    P holder;
    std::size_t reserves;
    bool throwSet, catchSet, runSet, tagSet;
    std::vector<std::string> pending;
    B batterTarget, runnerTarget;
    std::size_t acts;
    // Compares every field, so a change in any one of them makes two snapshots differ.
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take() {
    // Both runners are read without a null check, so this needs a play with a runner on first,
    // such as the one ShortHoldsTheBall sets up.
    DefenseManager& d = *Instance::DEFENSE_MANAGER();
    // The planned acts of all nine fielders are added up, so an act given to any one of them
    // shows.
    std::size_t acts = 0;
    for (int i = 0; i < 9; ++i) acts += d.GetDPlayer(i)->ActList().size();
    return {d.BallHavePlayer(),
            d.reservePlay.size(),
            d.THROW_MANAGER()->SetupDone,
            d.THROW_CATCH_MANAGER()->SetupDone,
            d.RUN_TO_BASE_MANAGER()->SetupDone,
            d.TAG_MANAGER()->SetupDone,
            DInvokeManager::PendingKeys(),
            Instance::GetRunner(P::ePP_BATTER)->targetBase,
            Instance::GetRunner(P::ePP_RUNNER_1B)->targetBase,
            acts};
}

// A notice the receiver would apply, and a change that spoils it.
struct Spoiled {
    const char* name;
    T type;
    std::size_t at;  // byte offset; for a cut, the length left
    enum { Byte, Float, Cut } kind;
    // Narrowed to a single byte for Byte, written as a whole float for Float, and not used for
    // Cut.
    float value;
};

// Sound notices for the play where the shortstop holds the ball: each changes it when applied.
Bytes Sound(T type) {
    // Times and positions come from the play as it stands, so a body has to be built after the
    // shortstop has the ball.
    const float now = Instance::DEFENSE_MANAGER()->CurTime();
    const engine::Vector3 bag = Utility::GetBasePos(B::Base2);
    const engine::Vector3 feet = Instance::DEFENSE_MANAGER()->GetDPlayer(P::ePP_SS)->GetFootStepPos();
    switch (type) {
        case T::RUNNER_CHANGE_TO_BASE: {
            const RunnerAI* r = Instance::GetRunner(P::ePP_RUNNER_1B);
            const float t = Instance::OFFENSE_MANAGER()->curTime;
            return Written(OChangeToBaseInfo(P::ePP_RUNNER_1B, r->GetPosition(), runDirection::Return1B,
                                             B::Base1, B::Base2, t, t + 1));
        }
        case T::DEFENDER_RUN_TO_BASE:
            return Written(
                EventDefenderRunToBase{P::ePP_SS, B::Base2, now, now + 1, feet.x, feet.z, bag.x, bag.z, 0});
        case T::DEFENDER_THROW: {
            EventDefenderThrow e;
            e.throwPlayerRole = P::ePP_SS;
            e.throwTargetRole = P::ePP_2B;
            e.targetBase = B::Base2;
            e.targetPosition = bag;
            e.fThrowStartTime = now;
            e.fBallStartTime = now + 0.45f;
            e.fBallReachTime = 1;
            e.fThrowAngle = 5;
            e.fThrowSpeed = 30;
            e.bOnBaseCatch = true;
            // Both parameters must name motions in the tables. The cases that put 99 in their
            // place expect the notice to be dropped.
            e.motionParameter = 1;
            e.catchMotionParameter = 2;
            return Written(e);
        }
        case T::DEFENDER_TAG:
            return Written(EventDefenderTag{P::ePP_SS, B::Base2, BASE_TAG_TYPE::Base_Tag_Cast,
                                            P::ePP_RUNNER_1B, now, now + 0.5f, 4});
        case T::DEFENDER_FORMATION_BEHAV:
            return Written(
                EventFormationBehav{4, static_cast<std::uint8_t>(FIELD_FORMATION_BEHAVIOUR::Cover_To_Base),
                                    now, now + 1, bag.x, bag.z});
        default:
            return {};
    }
}

// The body is taken by value, so the caller's sound notice stays whole and can be sent after the
// spoiled one.
Bytes Spoil(Bytes body, const Spoiled& s) {
    if (s.kind == Spoiled::Cut) {
        body.resize(s.at);
    } else if (s.kind == Spoiled::Byte) {
        body[s.at] = static_cast<std::uint8_t>(s.value);
    } else {
        // The value goes through the same writer as the notices, so its byte order matches the
        // field it replaces.
        PacketWriter w;
        w.Serialize(s.value);
        std::copy(w.Bytes().begin(), w.Bytes().end(), body.begin() + static_cast<long>(s.at));
    }
    return body;
}

class SpoiledNotice : public NetPlay, public ::testing::WithParamInterface<Spoiled> {};

// The spoiled notice goes in first and must leave the snapshot equal, with one line logged. The
// sound one then has to change it. Without this second half, a notice that could never apply in
// this situation would pass as correctly refused.
TEST_P(SpoiledNotice, ChangesNothingInThePlayWhileTheSoundOneDoes) {
    ShortHoldsTheBall();
    const Spoiled& s = GetParam();
    const Bytes sound = Sound(s.type);
    const Snapshot before = Take();
    engine::LogCapture log;
    Receive(s.type, Spoil(sound, s));
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(log.lines().size(), 1u);
    Receive(s.type, sound);
    EXPECT_FALSE(Take() == before) << "the sound notice is applied";
}

// NaN compares false with every bound, so a check that only asks whether a value is too small or
// too large would let it through. It needs cases of its own.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Byte and Float cases overwrite a field in place, so the length stays right and only a check of
// the value can refuse them. Cut cases keep good values but end early: ThrowCut leaves 51 of 52
// bytes. A Float offset has to be the first byte of its field. In a throw, three single bytes come
// before the floats, so the reach time, the sixth float, starts at 3 + 5 * 4 = 23.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpoiledNotice,
    ::testing::Values(Spoiled{"ChangeCut", T::RUNNER_CHANGE_TO_BASE, 22, Spoiled::Cut, 0},
                      Spoiled{"ChangeRunner4", T::RUNNER_CHANGE_TO_BASE, 0, Spoiled::Byte, 4},
                      Spoiled{"ChangeState13", T::RUNNER_CHANGE_TO_BASE, 1, Spoiled::Byte, 13},
                      Spoiled{"ChangeInfPos", T::RUNNER_CHANGE_TO_BASE, 6, Spoiled::Float, kInf},
                      Spoiled{"ChangeNaNEnd", T::RUNNER_CHANGE_TO_BASE, 19, Spoiled::Float, kNaN},
                      Spoiled{"RunCut", T::DEFENDER_RUN_TO_BASE, 29, Spoiled::Cut, 0},
                      Spoiled{"RunBase6", T::DEFENDER_RUN_TO_BASE, 1, Spoiled::Byte, 6},
                      Spoiled{"RunNaNEnd", T::DEFENDER_RUN_TO_BASE, 6, Spoiled::Float, kNaN},
                      Spoiled{"RunMoveType", T::DEFENDER_RUN_TO_BASE, 26, Spoiled::Byte, 200},
                      Spoiled{"ThrowCut", T::DEFENDER_THROW, 51, Spoiled::Cut, 0},
                      Spoiled{"ThrowTarget10", T::DEFENDER_THROW, 1, Spoiled::Byte, 10},
                      Spoiled{"ThrowBase7", T::DEFENDER_THROW, 2, Spoiled::Byte, 7},
                      Spoiled{"ThrowInfReach", T::DEFENDER_THROW, 23, Spoiled::Float, kInf},
                      Spoiled{"ThrowNaNSpeed", T::DEFENDER_THROW, 35, Spoiled::Float, kNaN},
                      Spoiled{"ThrowUnknownMotion", T::DEFENDER_THROW, 43, Spoiled::Byte, 99},
                      Spoiled{"ThrowUnknownCatch", T::DEFENDER_THROW, 47, Spoiled::Byte, 99},
                      Spoiled{"TagCut", T::DEFENDER_TAG, 14, Spoiled::Cut, 0},
                      Spoiled{"TagFielder0", T::DEFENDER_TAG, 0, Spoiled::Byte, 0},
                      Spoiled{"TagBase6", T::DEFENDER_TAG, 1, Spoiled::Byte, 6},
                      Spoiled{"TagRunner14", T::DEFENDER_TAG, 3, Spoiled::Byte, 14},
                      Spoiled{"TagNaNStart", T::DEFENDER_TAG, 4, Spoiled::Float, kNaN},
                      Spoiled{"TagUnknownMotion", T::DEFENDER_TAG, 12, Spoiled::Byte, 99},
                      Spoiled{"FormationCut", T::DEFENDER_FORMATION_BEHAV, 17, Spoiled::Cut, 0},
                      Spoiled{"FormationFielder10", T::DEFENDER_FORMATION_BEHAV, 0, Spoiled::Byte, 10},
                      Spoiled{"FormationInfEnd", T::DEFENDER_FORMATION_BEHAV, 6, Spoiled::Float, kInf}),
    [](const auto& info) { return std::string(info.param.name); });

// Under player control the user's base button throws at once when the defence is free, and waits
// for the ball when it is in the air.
TEST_F(NetPlay, ABaseButtonThrowsNowOrWhenTheBallArrives) {
    Info().SetDefenseControlType(MControlType::Player);
    GrounderToShort(true);
    DUserControllManager& user = *Defence().USER_CONTROL_MANAGER();
    // The loop waits for the fielder's state and not just for the holder, because the button
    // throws at once only when he is free to act.
    for (int i = 0; i < 300 && Fielder(P::ePP_SS)->State != DEFENSE_STATE_TYPE::HaveBall; ++i) Frame();
    ASSERT_EQ(Defence().BallHavePlayer(), P::ePP_SS);
    ASSERT_EQ(Fielder(P::ePP_SS)->State, DEFENSE_STATE_TYPE::HaveBall) << "the user decides";
    // Under player control no throw may go out until a button is pressed.
    EXPECT_EQ(throwNotices, 0);

    Events().OnEvent_Defense(DEFENSE_EVENT_TYPE::DefenseBase, static_cast<int>(B::Base2));
    EXPECT_EQ(throwNotices, 1) << "thrown now";
    EXPECT_EQ(Defence().THROW_MANAGER()->Info.TargetBase, B::Base2);
    // A throw made at once leaves nothing reserved, so it cannot be made again on the next catch.
    EXPECT_EQ(user.ReservedBase, B::None);

    while (!Defence().THROW_MANAGER()->PlayDone) Frame();
    // The first throw is done but its catch is still pending, so nobody can throw and the base is
    // kept for later.
    Events().OnEvent_Defense(DEFENSE_EVENT_TYPE::DefenseBase, static_cast<int>(B::Base1));
    EXPECT_EQ(user.ReservedBase, B::Base1) << "the ball is in the air to second";
    EXPECT_EQ(throwNotices, 1);

    while (DInvokeManager::IsInvoking("OnThrowCatch")) Frame();
    // The loop ends in the frame in which the catch callback has run, so the kept throw must
    // follow from that catch without another button press.
    EXPECT_EQ(throwNotices, 2) << "thrown on to first once second has the ball";
    EXPECT_EQ(Defence().THROW_MANAGER()->Player(), Fielder(P::ePP_2B));
    EXPECT_EQ(Defence().THROW_MANAGER()->Info.TargetBase, B::Base1);
    // The reservation is used up by the throw. If it stayed, the next catch would set off another
    // throw to first.
    EXPECT_EQ(user.ReservedBase, B::None);
}

}  // namespace
