/*
 * Compares the match messages' own Write with a second, hand-written list of the same fields, and
 * checks that Read takes a body back to its last byte. Functions such as APitch fill one sample
 * each, and EveryBody wraps them in Case records that hold the writing, the rereading and the
 * comparison bytes as callables. Two tests walk that table, so a new message is covered by both
 * once it has an entry there. The remaining tests look at fixed sizes, list limits, a negative
 * count and the extra rewards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "net/MatchMessages.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"

namespace {

using namespace Net::MatchMessages;
using Bytes = std::vector<std::uint8_t>;

// Has one feature for each of the two team types. The bytes within 0x01020304 and 0x0A0B0C0D all
// differ, so a wrong byte order or ids in exchanged places change the result.
FeatureList TwoFeatures() {
    FeatureList list;
    list.features = {{1, 0x01020304, 77}, {0, 5, 0x0A0B0C0D}};
    // The count is a member of its own that does not follow the vector, so it is set by hand.
    list.count = 2;
    return list;
}

// The feature list as the client wrote it by hand before the bodies were shared.
void OldFeatures(PacketWriter& w, const FeatureList& list) {
    // Takes the count from the vector and not from list.count, and narrows it to one byte. That
    // suits the samples, which hold two features; 256 would come out as 0.
    w.Serialize(static_cast<std::uint8_t>(list.features.size()));
    for (const PlayerFeature& f : list.features) {
        w.Serialize(f.teamType);
        // The casts fix the width on the wire at four bytes, whatever type the members have. With
        // the team byte in front, a feature is nine bytes long.
        w.Serialize(static_cast<std::int32_t>(f.playerID));
        w.Serialize(static_cast<std::int32_t>(f.featureID));
    }
}

// All values of one call must have the same type, because the list deduces a single Field. That
// type also picks the Serialize overload and with it the width on the wire. This is why the
// entries below start a new call wherever the type changes, and why members should not be moved
// from one call to another.
template <typename Field>
void Put(PacketWriter& w, std::initializer_list<Field> fields) {
    for (Field f : fields) w.Serialize(f);
}

PitchInfo APitch() {
    PitchInfo m;
    m.pitchTID = 301;
    m.direction = 2;
    m.pitchingResult = 1;
    m.lureBall = 1;
    // 0.45 has no exact binary form, but both sides serialise the very same float, so the byte
    // comparison needs no tolerance.
    m.ballReachTime = 0.45f;
    m.pitchPosX = -0.1f;
    m.pitchPosY = 0.7f;
    m.carelessPitch = 3;
    m.pitchRelease = 4;
    m.velocity = 148;
    m.stealDelays = {0.1f, 0.2f, 0.3f};
    // The middle flag differs from its neighbours, so a shift by one place shows.
    m.steals = {true, false, true};
    m.features = TwoFeatures();
    return m;
}

Swing ASwing() {
    Swing m;
    m.swingDirection = 1;
    m.battingResult = 2;
    m.depth = 0.3f;
    m.hitPosX = 1.5f;
    m.hitPosY = 0.9f;
    m.hitPosZ = -2.0f;
    m.LHValue = 12.5f;
    m.LRValue = -8.25f;
    m.hitForce = 41.0f;
    // 255 sets all eight bits of this one-byte field.
    m.swingType = 255;
    m.strikezoneType = 6;
    m.hitSlice = true;
    m.sliceAngle = 4.5f;
    m.slicePoint = 0.75f;
    m.hitResult = 10;
    m.features = TwoFeatures();
    return m;
}

Hit AHit() {
    Hit m;
    m.hitResult = 6;
    m.catchType = 2;
    m.fielder = 8;
    m.catchKind = 3;
    m.speedKind = 1;
    m.direction = 4;
    m.moveKind = 2;
    m.fly = true;
    m.fencePlay = false;
    m.posX = 10.5f;
    m.posZ = 80.25f;
    m.height = 1.75f;
    m.time = 3.5f;
    m.angle = 30.0f;
    m.ballSpeed = 35.5f;
    m.fielderSpeed = 7.25f;
    m.remainTime = 0.5f;
    // The three lower bytes C0, FF and EE differ, so the sample would catch a reversed or
    // shortened int.
    m.motionParameter = 0x00C0FFEE;
    return m;
}

ThrowEnd AThrowEnd() { return {2, true, 0.5f, -0.25f, 15.0f, -5.0f, 9.5f}; }

DefenderThrow AThrow() {
    DefenderThrow m;
    m.throwPlayerRole = 6;
    m.throwTargetRole = 3;
    m.targetBase = 1;
    m.targetPosX = 19.4f;
    m.targetPosY = 1.2f;
    m.targetPosZ = 19.4f;
    m.throwStartTime = 2.5f;
    m.ballStartTime = 2.75f;
    m.ballReachTime = 3.5f;
    m.waitTime = 0.125f;
    m.throwAngle = 5.0f;
    m.throwSpeed = 38.0f;
    // The flags throwBound and targetRunCatch and the field isRounding are not set in this sample
    // and keep their defaults.
    m.throwWide = true;
    m.onBaseCatch = true;
    m.motionParameter = 1201;
    m.catchMotionParameter = 2302;
    return m;
}

Admission AnAdmission() {
    Admission m;
    m.battingOrder = 5;
    // A side is listed as its change count, its batter count, two player ids and two stamina
    // values. The two sides share no value, so an exchange of them would be noticed.
    m.sides[0] = {1, 4, {1001, 1002}, {80.0f, 75.5f}};
    // 3.4e38f lies just below the largest float. It travels as four raw bytes like any other value
    // and must come back unchanged.
    m.sides[1] = {2, 9, {2001, 2002}, {3.4e38f, 60.0f}};
    return m;
}

MatchEnd AnEnd() {
    MatchEnd m;
    m.matchResult = 1;
    m.goodPlayTeam = 2;
    m.awayScore = 3;
    m.homeScore = 7;
    m.matchRewardGold = 100;
    m.goodplayRewardGold = 30;
    // A negative number among the totals, so the sign has to survive the trip.
    m.matchPoint = -12;
    m.maxGold = 5000;
    m.furtherGold = 20;
    // 86400 is 0x15180 and needs three bytes, so a field cut to two would be caught.
    m.expireSeconds = 86400;
    return m;
}

MatchInfo AGameState() {
    MatchInfo m;
    m.homePitchCount = 31;
    m.awayPitchCount = 44;
    m.homeBattingOrder = 2;
    m.awayBattingOrder = 7;
    m.inningType = 1;
    m.inning = 4;
    m.outs = 1;
    m.strikes = 2;
    m.balls = 3;
    // The second runner is left unset, which gives a gap between two set ones. An empty place must
    // still be sent, or the third runner would move up.
    m.runners[0].playerTID = 1003;
    m.runners[2].playerTID = 1005;
    // The entries are an inning, its half and the runs; the second is neither inning 2 nor the
    // same half, so nothing can be derived from its place in the list.
    m.scores = {{1, 0, 2}, {3, 1, 1}};
    // Away has two players and home one, so lineups sent in the wrong order give different counts.
    m.awayPlayers = {{1001, 0, 2, 0, 0, 3.4e38f, 0}, {1002, 0, 3, 1, 0, 3.4e38f, 0}};
    m.homePlayers = {{2001, 0, 1, 0, 0, 3.4e38f, 0}};
    m.features = TwoFeatures();
    return m;
}

// Writes a message to a fresh writer, for messages whose Write reports success and for those whose
// Write returns nothing.
template <typename T>
Bytes Written(const T& message) {
    PacketWriter w;
    // The decltype only looks at the return type and does not run the call. The choice is made at
    // compile time, which is needed because EXPECT_TRUE around a void call would not compile.
    if constexpr (std::is_same_v<decltype(message.Write(w)), bool>)
        EXPECT_TRUE(message.Write(w));
    else
        message.Write(w);
    return w.Bytes();
}

// Turns a body into a message and back into bytes, so that tests can compare bytes and the message
// types need no comparison operator.
template <typename T>
Bytes ReadAndWrite(PacketRead& r) {
    return Written(T::Read(r));
}

// One row of the table. The callables do their work when a test calls them, and each call starts
// with a new writer, so both tests can use the same row without affecting one another.
struct Case {
    const char* name;
    std::function<Bytes()> written;
    std::function<Bytes(PacketRead&)> reread;  // reads a body and writes what it read
    std::function<Bytes()> old;                // the same sample as the hand-written code sent it
};

// Builds a row from a sample and its hand-written counterpart. The lambdas capture by copy, since
// they are called long after the arguments of this function are gone. T has to be spelled out at
// the call, because it cannot be deduced from a lambda passed as a std::function.
template <typename T>
Case Sample(const char* name, T message, std::function<void(PacketWriter&, const T&)> old) {
    return {name, [message] { return Written(message); }, ReadAndWrite<T>,
            [message, old] {
                PacketWriter w;
                old(w, message);
                return w.Bytes();
            }};
}

// Admission needs its own builder because its Write and Read take a flag that Sample does not
// know. The same struct has two forms on the wire: with the batting order in front, or without it.
// The body does not say which form it is, so the reader must be given the writer's flag, and the
// lambdas therefore share one captured value.
Case AdmissionSample(const char* name, bool withOrder) {
    const Admission m = AnAdmission();
    return {name,
            [m, withOrder] {
                PacketWriter w;
                m.Write(w, withOrder);
                return w.Bytes();
            },
            [withOrder](PacketRead& r) {
                PacketWriter w;
                Admission::Read(r, withOrder).Write(w, withOrder);
                return w.Bytes();
            },
            [m, withOrder] {
                // The server's record wrote the order, then the batting side and the fielding side.
                PacketWriter w;
                if (withOrder) w.Serialize(m.battingOrder);
                for (const AdmissionSide& side : m.sides) {
                    w.Serialize(side.changeCount);
                    w.Serialize(side.batterCount);
                    // Both player ids go before both stamina values; the pairs are not interleaved
                    // player by player.
                    Put(w, {side.players[0], side.players[1]});
                    Put(w, {side.stamina[0], side.stamina[1]});
                }
                return w.Bytes();
            }};
}

// Each entry names a message, gives a sample and lists the fields in wire order, with the widths
// following from the member types. The names serve only to tell the failures apart.
// PlayerChangeAsk is the entry whose sample sets nothing: its body is still one zero byte, not an
// empty one.
std::vector<Case> EveryBody() {
    return {
        Sample<PitchInfo>("N_MATCH_PITCH_INFO", APitch(),
                          [](PacketWriter& w, const PitchInfo& m) {
                              // The fixed part adds up to 4 + 3 + 12 + 3 + 12 + 3 = 37 bytes, and
                              // the feature list follows it.
                              w.Serialize(m.pitchTID);
                              Put(w, {m.direction, m.pitchingResult, m.lureBall});
                              Put(w, {m.ballReachTime, m.pitchPosX, m.pitchPosY});
                              Put(w, {m.carelessPitch, m.pitchRelease, m.velocity});
                              Put(w, {m.stealDelays[0], m.stealDelays[1], m.stealDelays[2]});
                              Put(w, {m.steals[0], m.steals[1], m.steals[2]});
                              OldFeatures(w, m.features);
                          }),
        Sample<Swing>(
            "N_MATCH_SWING", ASwing(),
            [](PacketWriter& w, const Swing& m) {
                // 2 + 28 + 2 + 1 + 8 + 1 = 42 bytes before the features: seven floats in the
                // middle, two more after the slice flag, and single bytes around them.
                Put(w, {m.swingDirection, m.battingResult});
                Put(w, {m.depth, m.hitPosX, m.hitPosY, m.hitPosZ, m.LHValue, m.LRValue, m.hitForce});
                Put(w, {m.swingType, m.strikezoneType});
                w.Serialize(m.hitSlice);
                Put(w, {m.sliceAngle, m.slicePoint});
                w.Serialize(m.hitResult);
                OldFeatures(w, m.features);
            }),
        Sample<Hit>("N_MATCH_HIT", AHit(),
                    [](PacketWriter& w, const Hit& m) {
                        // Seven single bytes, two flags, eight floats and an int: 7 + 2 + 32 + 4 =
                        // 45.
                        Put(w, {m.hitResult, m.catchType, m.fielder, m.catchKind, m.speedKind, m.direction,
                                m.moveKind});
                        Put(w, {m.fly, m.fencePlay});
                        Put(w, {m.posX, m.posZ, m.height, m.time, m.angle, m.ballSpeed, m.fielderSpeed,
                                m.remainTime});
                        w.Serialize(m.motionParameter);
                    }),
        Sample<ThrowEnd>("N_MATCH_THROWEND", AThrowEnd(),
                         [](PacketWriter& w, const ThrowEnd& m) {
                             w.Serialize(m.hitResult);
                             w.Serialize(m.wildPitch);
                             Put(w, {m.posX, m.posY, m.lh, m.lr, m.power});
                         }),
        Sample<Prepare>("N_MATCH_PREPARE_SWING", Prepare{4},
                        [](PacketWriter& w, const Prepare& m) { w.Serialize(m.location); }),
        Sample<RunnerJudge>("N_MATCH_DEFENDER_BASE_TAG", RunnerJudge{2, 6, true, true},
                            [](PacketWriter& w, const RunnerJudge& m) {
                                Put(w, {m.runnerRole, m.errorFielder});
                                Put(w, {m.out, m.forced});
                            }),
        Sample<LoginAnswer>("A_ACCOUNT_LOGIN", LoginAnswer{1},
                            [](PacketWriter& w, const LoginAnswer& m) { w.Serialize(m.result); }),
        Sample<Status>("N_MATCH_SYNC", Status{9},
                       [](PacketWriter& w, const Status& m) { w.Serialize(m.status); }),
        Sample<PlayerChangeAsk>(
            "N_MATCH_PLAYER_CHANGE", PlayerChangeAsk{},
            [](PacketWriter& w, const PlayerChangeAsk&) { w.Serialize(std::uint8_t{0}); }),
        Sample<FeatureList>("N_MATCH_PLAYER_FEATURE", TwoFeatures(), OldFeatures),
        Sample<RunnerBaseReach>("N_MATCH_ATTACKER_BASE_REACH", RunnerBaseReach{2, 7, 2},
                                [](PacketWriter& w, const RunnerBaseReach& m) {
                                    Put(w, {m.attackerRole, m.runState, m.currentBase});
                                }),
        Sample<RunnerChangeToBase>("N_MATCH_ATTACKER_CHANGE_TOBASE",
                                   RunnerChangeToBase{1, 3, 20.0f, 0.0f, 19.5f, 1, 2.25f, 3.4e38f},
                                   [](PacketWriter& w, const RunnerChangeToBase& m) {
                                       Put(w, {m.attackerRole, m.runState});
                                       Put(w, {m.posX, m.posY, m.posZ});
                                       w.Serialize(m.pathStartBase);
                                       Put(w, {m.eventTime, m.endTime});
                                   }),
        Sample<DefenderRunToBase>(
            "N_MATCH_DEFENDER_RUN_TO_BASE", DefenderRunToBase{4, 2, 1.0f, 2.5f, 25.0f, 30.0f, 0.0f, 38.8f, 1},
            [](PacketWriter& w, const DefenderRunToBase& m) {
                Put(w, {m.playerRole, m.targetBase});
                Put(w, {m.startTime, m.endTime, m.startPosX, m.startPosZ, m.endPosX, m.endPosZ});
                w.Serialize(m.moveType);
            }),
        Sample<DefenderThrow>("N_MATCH_DEFENDER_THROW", AThrow(),
                              [](PacketWriter& w, const DefenderThrow& m) {
                                  // 3 + 36 + 4 + 8 + 1 = 52 bytes, the last being the rounding
                                  // byte after the two motion ints.
                                  Put(w, {m.throwPlayerRole, m.throwTargetRole, m.targetBase});
                                  Put(w, {m.targetPosX, m.targetPosY, m.targetPosZ, m.throwStartTime,
                                          m.ballStartTime, m.ballReachTime, m.waitTime, m.throwAngle,
                                          m.throwSpeed});
                                  Put(w, {m.throwWide, m.throwBound, m.onBaseCatch, m.targetRunCatch});
                                  Put(w, {m.motionParameter, m.catchMotionParameter});
                                  w.Serialize(m.isRounding);
                              }),
        Sample<DefenderTag>("N_MATCH_TAG", DefenderTag{5, 2, 1, 11, 3.0f, 3.5f, 4401},
                            [](PacketWriter& w, const DefenderTag& m) {
                                Put(w, {m.tagPlayer, m.tagBase, m.tagType, m.tagTargetPlayer});
                                Put(w, {m.startTime, m.endTime});
                                w.Serialize(m.motionParameter);
                            }),
        Sample<FormationBehav>("N_MATCH_FORMATION_BEHAV", FormationBehav{7, 3, 0.5f, 0.0f, -30.0f, 70.0f},
                               [](PacketWriter& w, const FormationBehav& m) {
                                   Put(w, {m.defenseRole, m.actionType});
                                   Put(w, {m.startTime, m.endTime, m.posX, m.posZ});
                               }),
        Sample<UserStatus>("E_USER_STATUS", UserStatus{2, 4},
                           [](PacketWriter& w, const UserStatus& m) {
                               Put(w, {m.away, m.home});
                           }),
        AdmissionSample("E_MATCH_BATTER_ADMISSION", true),
        AdmissionSample("E_MATCH_PREPARE2THROW", false),
        Sample<BallCount>("E_MATCH_BALL_COUNT", BallCount{2, 1, 3},
                          [](PacketWriter& w, const BallCount& m) {
                              Put(w, {m.outs, m.strikes, m.balls});
                          }),
        Sample<RunnerInfo>("E_MATCH_RUNNER_INFO", RunnerInfo{{1003, 0, 0x7FFFFFFF}},
                           [](PacketWriter& w, const RunnerInfo& m) {
                               // Three ids with no count in front, so the body is 12 bytes whether
                               // or not the places are filled. The sample has an empty id in the
                               // middle and the largest 32-bit int at the end.
                               for (std::int32_t id : m.runners) w.Serialize(id);
                           }),
        Sample<PlayerChange>("E_MATCH_PLAYER_CHANGE", PlayerChange{1, 2001, 2009},
                             [](PacketWriter& w, const PlayerChange& m) {
                                 w.Serialize(m.side);
                                 Put(w, {m.playerOut, m.playerIn});
                             }),
        Sample<InningChange>("E_MATCH_INNING_CHANGE", InningChange{{0, 0}, 3, 12, 0, 0, 0, 0, 0},
                             [](PacketWriter& w, const InningChange& m) {
                                 // The server's record: two reserved bytes, the runs, the options off.
                                 Put(w, {std::uint8_t{0}, std::uint8_t{0}, m.awayRuns, m.homeRuns});
                                 // These zeros are literals, not members, so the comparison holds
                                 // only while the sample leaves those members at 0.
                                 for (int i = 0; i < 3; ++i) w.Serialize(std::uint8_t{0});
                                 w.Serialize(std::int32_t{0});
                                 w.Serialize(std::uint8_t{0});
                             }),
        Sample<MatchTime>("E_MATCH_TIME", MatchTime{300},
                          [](PacketWriter& w, const MatchTime& m) { w.Serialize(m.seconds); }),
        Sample<MatchEnd>("E_MATCH_END", AnEnd(),
                         [](PacketWriter& w, const MatchEnd& m) {
                             Put(w, {m.matchResult, m.goodPlayTeam});
                             Put(w, {m.awayScore, m.homeScore, m.matchRewardGold, m.goodplayRewardGold,
                                     m.matchPoint, m.maxGold, m.furtherGold, m.expireSeconds});
                             w.Serialize(std::uint8_t{0});  // no extra rewards
                         }),
        Sample<MatchInfo>("E_MATCH_INFO", AGameState(),
                          [](PacketWriter& w, const MatchInfo& m) {
                              // The two pitch counts take four bytes and the seven values after
                              // them one byte each. The runners therefore start at byte 11 and the
                              // score count at byte 35, a position the test with the negative
                              // count relies on.
                              Put(w, {m.homePitchCount, m.awayPitchCount});
                              Put(w, {m.homeBattingOrder, m.awayBattingOrder, m.inningType, m.inning});
                              Put(w, {m.outs, m.strikes, m.balls});
                              // Each runner takes eight bytes, the id and a zero int, and an empty
                              // place is sent like the others.
                              for (const MatchInfo::Runner& r : m.runners)
                                  Put(w, {r.playerTID, std::int32_t{0}});
                              // This count has two bytes and a sign, unlike the one-byte counts of
                              // the lineups, so a body can carry a negative one.
                              w.Serialize(static_cast<std::int16_t>(m.scores.size()));
                              for (const MatchInfo::InningScore& s : m.scores) {
                                  Put(w, {s.inning, s.inningType});
                                  w.Serialize(s.runs);
                              }
                              // Away goes first here, although the pitch counts and batting orders
                              // above begin with home.
                              for (const auto* lineup : {&m.awayPlayers, &m.homePlayers}) {
                                  w.Serialize(static_cast<std::uint8_t>(lineup->size()));
                                  for (const MatchInfo::Player& p : *lineup) {
                                      w.Serialize(p.playerTID);
                                      // Only the position and index come from the player; the
                                      // bytes around them are fixed zeros, as is the int after the
                                      // stamina. The sample leaves those members at 0 to match.
                                      Put(w, {std::uint8_t{0}, p.position, p.index, std::uint8_t{0}});
                                      w.Serialize(p.stamina);
                                      w.Serialize(std::int32_t{0});
                                  }
                              }
                              OldFeatures(w, m.features);
                              // The body closes with 3 + 4 + 2 + 4 = 13 zero bytes after the
                              // features.
                              for (int i = 0; i < 3; ++i) w.Serialize(std::uint8_t{0});
                              w.Serialize(std::int32_t{0});
                              Put(w, {std::uint8_t{0}, std::uint8_t{0}});
                              w.Serialize(std::int32_t{0});
                          }),
    };
}

TEST(MatchMessages, EveryBodyIsWrittenAsTheHandWrittenCodeSentIt) {
    for (const Case& c : EveryBody()) {
        SCOPED_TRACE(c.name);
        // Catches two fields exchanged in both Write and Read. The reread below cannot see that,
        // because the two would still agree with each other.
        EXPECT_EQ(c.written(), c.old());
    }
}

// Read takes back every field Write put down, to the last byte, and a body cut anywhere is short.
TEST(MatchMessages, EveryBodyReadsBackWholeAndACutOneIsShort) {
    for (const Case& c : EveryBody()) {
        SCOPED_TRACE(c.name);
        const Bytes body = c.written();
        PacketRead r(body);
        EXPECT_EQ(c.reread(r), body);
        // Equal bytes alone would not reveal a Read that stops early, if the fields it skipped
        // held their default values anyway.
        EXPECT_EQ(r.Remaining(), 0u);
        // Tries each shorter length, starting with an empty body. Even a body that lacks only its
        // last byte has to throw, so no field at the end may be treated as optional.
        for (std::size_t size = 0; size < body.size(); ++size) {
            PacketRead cut(Bytes(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(size)));
            EXPECT_THROW(c.reread(cut), PacketReadError) << size << " of " << body.size() << " bytes";
        }
    }
}

TEST(MatchMessages, TheNoticesCheckedByTheServerKeepTheirSizes) {
    // The extra 1 is the count byte of the feature list, which is 0 in a default message; the same
    // holds for the swing below.
    EXPECT_EQ(Written(PitchInfo{}).size(), 37u + 1);
    EXPECT_EQ(Written(Swing{}).size(), 42u + 1);
    EXPECT_EQ(Written(Hit{}).size(), 45u);
    EXPECT_EQ(Written(ThrowEnd{}).size(), 22u);
    EXPECT_EQ(Written(RunnerJudge{}).size(), 4u);
    EXPECT_EQ(Written(DefenderThrow{}).size(), 52u);
}

TEST(MatchMessages, AFeatureListAboveItsLimitIsNotReadAndIsRefused) {
    // Three bytes are too few for one nine-byte feature, so an attempt to read the entries would
    // throw. With a count of 101 the reader stops after the count byte and leaves those three in
    // place.
    PacketRead tooLong(Bytes{101, 1, 2, 3});
    const FeatureList list = FeatureList::Read(tooLong);
    EXPECT_EQ(list.count, 101);
    EXPECT_TRUE(list.features.empty());
    EXPECT_FALSE(list.valid());
    EXPECT_EQ(tooLong.Remaining(), 3u);

    FeatureList otherSide = TwoFeatures();
    // The samples use team types 0 and 1. A 2 makes the whole list invalid although its count is
    // within the limit.
    otherSide.features[1].teamType = 2;
    EXPECT_FALSE(otherSide.valid());
    EXPECT_TRUE(TwoFeatures().valid());

    FeatureList many;
    // Five features too many. Both the entries and the count must be cut when writing, since a
    // count above the limit would have come back as an empty list, as shown above.
    many.features.assign(kMaxFeatures + 5, PlayerFeature{});
    PacketRead capped(Written(many));
    EXPECT_EQ(FeatureList::Read(capped).features.size(), static_cast<std::size_t>(kMaxFeatures));
}

TEST(MatchMessages, ListsLongerThanTheirCountsAreNotWritten) {
    MatchEnd end;
    end.rewards.assign(256, {1, 1});
    PacketWriter w;
    EXPECT_FALSE(end.Write(w));
    // The refusal comes before the first field is written, so the writer is not left with part of
    // a message.
    EXPECT_EQ(w.Size(), 0u);
    MatchInfo state;
    // The home lineup stands late in the body, after the scores and the away players. A size of 0
    // below means that its length is checked before anything is written.
    state.homePlayers.resize(256);
    EXPECT_FALSE(state.Write(w));
    EXPECT_EQ(w.Size(), 0u);
}

TEST(MatchMessages, AGameStateWithANegativeScoreCountIsRefused) {
    Bytes body = Written(MatchInfo{});
    body[4 + 7 + 24] = 0xFF;  // the count's low byte, after the counts, the orders and the runners
    // With both bytes at 0xFF the signed count is -1. Taken as an unsigned length that would be
    // enormous, so Read has to throw.
    body[4 + 7 + 24 + 1] = 0xFF;
    PacketRead r(body);
    EXPECT_THROW(MatchInfo::Read(r), PacketReadError);
}

TEST(MatchMessages, ExtraRewardsFollowTheEndAsItemAndCount) {
    MatchEnd end = AnEnd();
    end.rewards = {{501, 2}, {502, 1}};
    const Bytes body = Written(end);
    // Two bytes, eight ints, the reward count and two rewards of eight bytes: 2 + 32 + 1 + 16 =
    // 51.
    ASSERT_EQ(body.size(), 2u + 8 * 4 + 1 + 2 * 8);
    // Byte 34 is the count, and the eight after it are the first reward: item 501, which is 0x01F5
    // and goes out as F5 1 0 0, then 2 pieces.
    EXPECT_EQ(Bytes(body.begin() + 34, body.begin() + 43), (Bytes{2, 0xF5, 1, 0, 0, 2, 0, 0, 0}));
    PacketRead r(body);
    EXPECT_EQ(MatchEnd::Read(r).rewards, end.rewards);
}

}  // namespace
