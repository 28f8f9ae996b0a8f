/*
 * Carries the six play notices between network bodies and event structs. On the way in, OnReceive
 * picks a reader by notice type; the reader takes the body off the packet, runs its fields through
 * a Check and returns an event or nothing, so MPlaySetter is reached only with an event whose
 * checks passed. On the way out, the defence and offence records are first turned into the same
 * events, and the event overloads of Write fill the message. The range tests sit on the reading
 * side; the writers send the values they are given, apart from one clamp on a start time. Nothing
 * is kept between calls, as a Check lives for one notice.
 */
#include "match/fielding/PacketHandler.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string_view>

#include "engine/Log.h"
#include "foundation/EnumName.h"
#include "match/fielding/DRunToBaseInfo.h"
#include "match/fielding/DTagInfo.h"
#include "match/fielding/DThrowCatchInfo.h"
#include "match/fielding/DThrowInfo.h"
#include "match/fielding/DThrowRoundingInfo.h"
#include "match/fielding/MPlaySetter.h"
#include "match/fielding/coordinator/FIELD_FORMATION_BEHAVIOUR.h"
#include "match/fielding/coordinator/ROUNDING_THROW_MOTION.h"
#include "match/fielding/decisions/DFieldFormationBehaviour.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/sim/core/OChangeToBaseInfo.h"
#include "match/sim/offence/RunnerAI.h"
#include "net/MatchMessages.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "tables/DTagCastMotionInfoTBL.h"
#include "tables/DThrowCatchMotionInfoTBL.h"
#include "tables/DThrowMotionInfoTBL.h"

namespace Zelt::Mechanism {

namespace {

using P = E_PLAYER_POSITION;
namespace Msg = Net::MatchMessages;

// Collects the first failing field of a notice.
class Check {
  public:
    // Both names are held as views and not copied, so the text behind them must outlive the Check.
    // The callers pass string literals or constants made from them.
    explicit Check(std::string_view notice) : name(notice) {}

    // The first failure is kept and later ones are ignored, so the order of the calls decides
    // which field the log names. An empty field name would leave a failure unrecorded, because
    // emptiness is what stands for "passed".
    void That(bool ok, std::string_view field) {
        if (!ok && failed.empty()) failed = field;
    }
    // Both ends are allowed: 0 and 600 pass, -0.1 and 600.1 fail. NaN and infinity are refused
    // here, which lets the later comparisons between two times ignore them.
    void Time(float t, std::string_view field) {
        That(std::isfinite(t) && t >= 0 && t <= PacketHandler::kPlaySpan, field);
    }
    // Limits one axis at a time, so the allowed area is a square and not a circle: x 200 with z
    // 200 passes although that point is about 283 m out.
    void Coord(float v, std::string_view field) {
        That(std::isfinite(v) && std::fabs(v) <= PacketHandler::kFieldReach, field);
    }
    void Fielder(int role, std::string_view field) { That(role >= 1 && role <= 9, field); }
    void Runner(int index, std::string_view field) { That(index >= 0 && index <= 3, field); }
    void Base(int base, std::string_view field) { That(base >= 0 && base <= 5, field); }
    // TOTAL is the count, not a state.
    void RunState(int state) {
        That(state >= 0 && state < static_cast<int>(runDirection::TOTAL), "runState");
    }
    // Accepts a number only if the enum's name table has an entry for it. This suits enums with
    // gaps, where a lowest and highest bound would let unnamed values through; a new enumerator
    // needs its table entry before a peer's notice can carry it.
    template <NamedEnum E>
    void Member(int value, std::string_view field) {
        That(!EnumToName(static_cast<E>(value)).empty(), field);
    }

    // True when every field passed; otherwise logs the one line of the drop.
    bool Passed() const {
        // Meant to be asked once per notice, after the last field test: each call on a failed
        // Check writes the log line again.
        if (failed.empty()) return true;
        engine::Log::Warning("net play notice {0} dropped: bad {1}", name, failed);
        return false;
    }

  private:
    std::string_view name;
    std::string_view failed;
};

// Lets the record writers below pass a null fielder, which goes out as ePP_NONE.
P RoleOf(const DPlayer* fielder) { return fielder ? fielder->DefenseRole() : P::ePP_NONE; }

// Turns the exception of a failed read into an empty result, so the readers have one early return
// for it. Other exception types are not caught here and pass on to the caller.
template <typename Message>
std::optional<Message> ReadWhole(std::string_view name, PacketRead& reader) {
    try {
        return Message::Read(reader);
    } catch (const PacketReadError& e) {
        engine::Log::Warning("net play notice {0} dropped: {1}", name, e.what());
        return std::nullopt;
    }
}

}  // namespace

// Dispatches one notice. The type decides how the body is read, so it must be the type the body
// was written with.
void PacketHandler::OnReceive(MECHANISM_PACKET_TYPE type, PacketRead* reader, bool bMyClientDefense) {
    using T = MECHANISM_PACKET_TYPE;
    if (!reader || bMyClientDefense) return;
    switch (type) {
        case T::RUNNER_BASE_REACH:
            // The event lives just for this statement; an empty result has already been logged by
            // the reader, so the drop needs no handling here.
            if (auto e = OnRunnerBaseReach(*reader)) MPlaySetter::OnRunnerBaseReach(*e);
            break;
        case T::RUNNER_CHANGE_TO_BASE:
            if (auto e = OnRunnerChangeToBase(*reader)) MPlaySetter::OnRunnerChangeToBase(*e);
            break;
        case T::DEFENDER_RUN_TO_BASE:
            if (auto e = OnDefenderRunToBase(*reader)) MPlaySetter::OnDefenderRunToBase(*e);
            break;
        case T::DEFENDER_THROW:
            if (auto e = OnDefenderThrow(*reader)) MPlaySetter::OnDefenderThrow(*e);
            break;
        case T::DEFENDER_TAG:
            if (auto e = OnDefenderTag(*reader)) MPlaySetter::OnDefenderTag(*e);
            break;
        case T::DEFENDER_FORMATION_BEHAV:
            if (auto e = OnDefenderFormationBehav(*reader)) MPlaySetter::OnDefenderFormationBehaviour(*e);
            break;
        // None carries no body, so nothing is read. A type value without a case also falls through
        // the switch with no effect.
        case T::None:
            break;
    }
}

// Reads the raw numbers, tests them, and only then casts them to enums. The other readers follow
// the same order, so no role, base or state enum is made from a number that failed its test.
std::optional<EventRunnerBaseReach> PacketHandler::OnRunnerBaseReach(PacketRead& reader) {
    constexpr std::string_view kName = "RUNNER_BASE_REACH";
    auto raw = ReadWhole<Msg::RunnerBaseReach>(kName, reader);
    if (!raw) return std::nullopt;
    Check check(kName);
    check.Runner(raw->attackerRole, "runner");
    check.RunState(raw->runState);
    if (!check.Passed()) return std::nullopt;
    EventRunnerBaseReach e;
    e.attackerRole = raw->attackerRole;
    // The wire carries the runner as 0 to 3, while player positions count runners from 10: runner
    // 2 becomes position 12. The position is rebuilt here because the message does not hold it.
    e.position = static_cast<P>(raw->attackerRole + 10);
    e.runState = static_cast<runDirection>(raw->runState);
    // Unchecked: the runner is placed by the first two; the match keeps it only when it is a base.
    e.currentBase = static_cast<MBaseType>(raw->currentBase);
    return e;
}

// Besides the runner and his state, this checks the point he starts from and the time window of
// the run.
std::optional<EventRunnerChangeToBase> PacketHandler::OnRunnerChangeToBase(PacketRead& reader) {
    constexpr std::string_view kName = "RUNNER_CHANGE_TO_BASE";
    auto raw = ReadWhole<Msg::RunnerChangeToBase>(kName, reader);
    if (!raw) return std::nullopt;
    Check check(kName);
    check.Runner(raw->attackerRole, "runner");
    check.RunState(raw->runState);
    check.Coord(raw->posX, "attackPos");
    check.Coord(raw->posY, "attackPos");
    check.Coord(raw->posZ, "attackPos");
    check.Base(raw->pathStartBase, "pathStartBase");
    // Tested before endTime, which is compared with it, so a bad event time is the one logged.
    // With an eventTime of 30, an endTime from 30 to 600 passes. The largest float needs its own
    // case, since it is finite but far above the 600 limit.
    check.Time(raw->eventTime, "eventTime");
    // The largest float is the runner's "state never ends".
    check.That(raw->endTime == FLT_MAX || (std::isfinite(raw->endTime) && raw->endTime >= raw->eventTime &&
                                           raw->endTime <= kPlaySpan),
               "endTime");
    if (!check.Passed()) return std::nullopt;
    EventRunnerChangeToBase e;
    e.attackerRole = raw->attackerRole;
    e.position = static_cast<P>(raw->attackerRole + 10);
    e.runState = static_cast<runDirection>(raw->runState);
    e.attackPos = {raw->posX, raw->posY, raw->posZ};
    e.pathStartBase = raw->pathStartBase;
    e.eventTime = raw->eventTime;
    e.endTime = raw->endTime;
    return e;
}

// The run is described on the ground plane: the body holds x and z for both ends and no height.
std::optional<EventDefenderRunToBase> PacketHandler::OnDefenderRunToBase(PacketRead& reader) {
    constexpr std::string_view kName = "DEFENDER_RUN_TO_BASE";
    auto raw = ReadWhole<Msg::DefenderRunToBase>(kName, reader);
    if (!raw) return std::nullopt;
    Check check(kName);
    check.Fielder(raw->playerRole, "playerRole");
    check.Base(raw->targetBase, "TargetBase");
    check.Time(raw->startTime, "fStartTime");
    check.Time(raw->endTime, "fEndTime");
    // An end equal to the start passes, so a run from 12.5 to 12.5 is accepted and one from 12.5
    // to 12.4 is dropped. NaN would slip through this negated comparison, but the two Time tests
    // above have already failed it.
    check.That(!(raw->endTime < raw->startTime), "fEndTime");
    // The four coordinates share one name in the log, so a drop for "position" does not tell which
    // of them was bad.
    for (float v : {raw->startPosX, raw->startPosZ, raw->endPosX, raw->endPosZ}) check.Coord(v, "position");
    // 1 marks a run made to tag a runner, 0 any other.
    check.That(raw->moveType == 0 || raw->moveType == 1, "MoveType");
    if (!check.Passed()) return std::nullopt;
    // The values are matched by position, so this list must keep the order of the struct's
    // members. Several neighbours are floats, and swapping two of them would still compile.
    return EventDefenderRunToBase{static_cast<P>(raw->playerRole),
                                  static_cast<MBaseType>(raw->targetBase),
                                  raw->startTime,
                                  raw->endTime,
                                  raw->startPosX,
                                  raw->startPosZ,
                                  raw->endPosX,
                                  raw->endPosZ,
                                  raw->moveType};
}

// Serves both kinds of throw, the planned one and the rounding one; isRounding decides how the
// motion numbers are judged.
std::optional<EventDefenderThrow> PacketHandler::OnDefenderThrow(PacketRead& reader) {
    constexpr std::string_view kName = "DEFENDER_THROW";
    auto raw = ReadWhole<Msg::DefenderThrow>(kName, reader);
    if (!raw) return std::nullopt;
    // The event is filled before the tests so that they can read its fields. It stays local until
    // Passed, and the two roles and the base are set only after it, when their numbers are known
    // to be in range.
    EventDefenderThrow e;
    e.targetPosition = {raw->targetPosX, raw->targetPosY, raw->targetPosZ};
    e.fThrowStartTime = raw->throwStartTime;
    e.fBallStartTime = raw->ballStartTime;
    e.fBallReachTime = raw->ballReachTime;
    e.WaitTime = raw->waitTime;
    e.fThrowAngle = raw->throwAngle;
    e.fThrowSpeed = raw->throwSpeed;
    e.bThrowWide = raw->throwWide;
    e.bThrowBound = raw->throwBound;
    e.bOnBaseCatch = raw->onBaseCatch;
    e.bTargetRunCatch = raw->targetRunCatch;
    e.motionParameter = raw->motionParameter;
    e.catchMotionParameter = raw->catchMotionParameter;
    e.isRounding = raw->isRounding;
    Check check(kName);
    check.Fielder(raw->throwPlayerRole, "throwPlayerRole");
    check.Fielder(raw->throwTargetRole, "throwTargetRole");
    check.Base(raw->targetBase, "targetBase");
    check.Coord(e.targetPosition.x, "targetPosition");
    check.Coord(e.targetPosition.y, "targetPosition");
    check.Coord(e.targetPosition.z, "targetPosition");
    // The times are tested one by one and not against each other. A rounding throw has a real
    // start time but zero ball times, for example 42 with 0 and 0, so a test of their order would
    // drop it.
    check.Time(e.fThrowStartTime, "fThrowStartTime");
    check.Time(e.fBallStartTime, "fBallStartTime");
    check.Time(e.fBallReachTime, "fBallReachTime");
    check.Time(e.WaitTime, "WaitTime");
    // Zero is inside both ranges, as a rounding throw needs, because it carries no angle or speed.
    // The isfinite tests come first, so NaN is refused explicitly.
    check.That(std::isfinite(e.fThrowAngle) && std::fabs(e.fThrowAngle) <= 90.0f, "fThrowAngle");
    check.That(std::isfinite(e.fThrowSpeed) && e.fThrowSpeed >= 0 && e.fThrowSpeed <= 1000.0f, "fThrowSpeed");
    // The same motion number has two meanings. For a rounding throw it is a ROUNDING_THROW_MOTION
    // value and there is no catch motion, so that must be 0; otherwise both numbers are ids that
    // must be found in their motion tables. The lookups only prove that the ids exist: the event
    // keeps the number, not the row.
    if (e.isRounding) {
        check.Member<ROUNDING_THROW_MOTION>(e.motionParameter, "motionParameter");
        check.That(e.catchMotionParameter == 0, "catchMotionParameter");
    } else {
        check.That(DThrowMotionInfoTBL::GetData(e.motionParameter) != nullptr, "motionParameter");
        check.That(DThrowCatchMotionInfoTBL::GetData(e.catchMotionParameter) != nullptr,
                   "catchMotionParameter");
    }
    if (!check.Passed()) return std::nullopt;
    e.throwPlayerRole = static_cast<P>(raw->throwPlayerRole);
    e.throwTargetRole = static_cast<P>(raw->throwTargetRole);
    e.targetBase = static_cast<MBaseType>(raw->targetBase);
    return e;
}

// A tag may come without a runner or without a motion, so both fields accept 0 beside their normal
// values.
std::optional<EventDefenderTag> PacketHandler::OnDefenderTag(PacketRead& reader) {
    constexpr std::string_view kName = "DEFENDER_TAG";
    auto raw = ReadWhole<Msg::DefenderTag>(kName, reader);
    if (!raw) return std::nullopt;
    Check check(kName);
    check.Fielder(raw->tagPlayer, "tagPlayer");
    check.Base(raw->tagBase, "tagBase");
    // The tag type is held to 1 to 3 before the cast to BASE_TAG_TYPE; 0 is refused here, unlike
    // in the two optional fields.
    check.That(raw->tagType >= 1 && raw->tagType <= 3, "tagType");
    // The runner travels as a player position, 10 to 13, and not as the 0 to 3 index of the runner
    // notices. 0 is what the sender writes when the tag has no target runner.
    check.That(raw->tagTargetPlayer == 0 || (raw->tagTargetPlayer >= 10 && raw->tagTargetPlayer <= 13),
               "tagTargetPlayer");
    check.Time(raw->startTime, "startTime");
    check.Time(raw->endTime, "endTime");
    check.That(!(raw->endTime < raw->startTime), "endTime");
    // The 0 case is tested first, so a tag sent without a motion passes without a table lookup.
    check.That(raw->motionParameter == 0 || DTagCastMotionInfoTBL::GetData(raw->motionParameter) != nullptr,
               "motionParameter");
    if (!check.Passed()) return std::nullopt;
    return EventDefenderTag{static_cast<P>(raw->tagPlayer),
                            static_cast<MBaseType>(raw->tagBase),
                            static_cast<BASE_TAG_TYPE>(raw->tagType),
                            static_cast<P>(raw->tagTargetPlayer),
                            raw->startTime,
                            raw->endTime,
                            raw->motionParameter};
}

// The role and the action stay plain numbers in the event; the tests only prove that they name a
// fielder and a known behaviour.
std::optional<EventFormationBehav> PacketHandler::OnDefenderFormationBehav(PacketRead& reader) {
    constexpr std::string_view kName = "DEFENDER_FORMATION_BEHAV";
    auto raw = ReadWhole<Msg::FormationBehav>(kName, reader);
    if (!raw) return std::nullopt;
    Check check(kName);
    check.Fielder(raw->defenseRole, "defenseRole");
    check.Member<FIELD_FORMATION_BEHAVIOUR>(raw->actionType, "actionType");
    // Both times must lie within the play on their own before they are compared. A start of 42
    // then passes with an end of 0 or of 42 and more, but not with 41.
    check.Time(raw->startTime, "startTime");
    check.Time(raw->endTime, "endTime");
    // A behaviour without an end of its own (a dash to the ball, a cover near the base) ends at 0.
    check.That(raw->endTime == 0 || !(raw->endTime < raw->startTime), "endTime");
    check.Coord(raw->posX, "posX");
    check.Coord(raw->posZ, "posZ");
    if (!check.Passed()) return std::nullopt;
    return EventFormationBehav{raw->defenseRole, raw->actionType, raw->startTime,
                               raw->endTime,     raw->posX,       raw->posZ};
}

// Enums go out as one byte, which keeps the low eight bits: a value of 256 would arrive as 0. The
// derived position is not sent, since the reader rebuilds it from the runner's index.
void PacketHandler::Write(PacketWriter& writer, const EventRunnerBaseReach& e) {
    Msg::RunnerBaseReach{e.attackerRole, static_cast<std::uint8_t>(e.runState),
                         static_cast<std::uint8_t>(e.currentBase)}
        .Write(writer);
}

// Maps the offence's record to the event and lets the event overload write it, so the wire layout
// is set in one place.
void PacketHandler::Write(PacketWriter& writer, const OChangeToBaseInfo& info) {
    EventRunnerChangeToBase e;
    // Reverses the reader's +10, so role 12 is sent as 2. The role has to be 10 to 13: role 9
    // would wrap to 255, which the receiver drops as a bad runner.
    e.attackerRole = static_cast<std::uint8_t>(static_cast<int>(info.runnerRole) - 10);
    e.runState = info.runState;
    e.attackPos = info.runnerPos;
    e.pathStartBase = static_cast<int>(info.pathStartBase);
    e.eventTime = info.eventTime;
    e.endTime = info.endTime;
    Write(writer, e);
}

// An endTime of the largest float is sent unchanged, and the reader recognises it by exact
// equality.
void PacketHandler::Write(PacketWriter& writer, const EventRunnerChangeToBase& e) {
    Msg::RunnerChangeToBase{
        e.attackerRole, static_cast<std::uint8_t>(e.runState),      e.attackPos.x, e.attackPos.y,
        e.attackPos.z,  static_cast<std::uint8_t>(e.pathStartBase), e.eventTime,   e.endTime}
        .Write(writer);
}

// The initialiser must follow the member order of the message, as in the reader. MoveType is
// widened to 32 bits, while the role and the base go as single bytes.
void PacketHandler::Write(PacketWriter& writer, const EventDefenderRunToBase& e) {
    Msg::DefenderRunToBase{static_cast<std::uint8_t>(e.playerRole),
                           static_cast<std::uint8_t>(e.TargetBase),
                           e.fStartTime,
                           e.fEndTime,
                           e.fStartPosX,
                           e.fStartPosZ,
                           e.fEndPosX,
                           e.fEndPosZ,
                           static_cast<std::int32_t>(e.MoveType)}
        .Write(writer);
}

// Copies by name, the mirror of OnDefenderThrow. A new field has to be added both here and there,
// or the receiver keeps the event's default for it.
void PacketHandler::Write(PacketWriter& writer, const EventDefenderThrow& e) {
    Msg::DefenderThrow m;
    m.throwPlayerRole = static_cast<std::uint8_t>(e.throwPlayerRole);
    m.throwTargetRole = static_cast<std::uint8_t>(e.throwTargetRole);
    m.targetBase = static_cast<std::uint8_t>(e.targetBase);
    m.targetPosX = e.targetPosition.x;
    m.targetPosY = e.targetPosition.y;
    m.targetPosZ = e.targetPosition.z;
    m.throwStartTime = e.fThrowStartTime;
    m.ballStartTime = e.fBallStartTime;
    m.ballReachTime = e.fBallReachTime;
    m.waitTime = e.WaitTime;
    m.throwAngle = e.fThrowAngle;
    m.throwSpeed = e.fThrowSpeed;
    m.throwWide = e.bThrowWide;
    m.throwBound = e.bThrowBound;
    m.onBaseCatch = e.bOnBaseCatch;
    m.targetRunCatch = e.bTargetRunCatch;
    m.motionParameter = e.motionParameter;
    m.catchMotionParameter = e.catchMotionParameter;
    m.isRounding = e.isRounding;
    m.Write(writer);
}

// Sends the target runner as his full player position, the form the reader expects, without taking
// 10 off.
void PacketHandler::Write(PacketWriter& writer, const EventDefenderTag& e) {
    Msg::DefenderTag{static_cast<std::uint8_t>(e.tagPlayer),
                     static_cast<std::uint8_t>(e.tagBase),
                     static_cast<std::uint8_t>(e.tagType),
                     static_cast<std::uint8_t>(e.tagTargetPlayer),
                     e.startTime,
                     e.endTime,
                     static_cast<std::int32_t>(e.motionParameter)}
        .Write(writer);
}

void PacketHandler::Write(PacketWriter& writer, const EventFormationBehav& e) {
    Msg::FormationBehav{e.defenseRole, e.actionType, e.startTime, e.endTime, e.posX, e.posZ}.Write(writer);
}

// The record's Time is the end of the run, and StartTime is its beginning. The heights of the two
// points are left out.
void PacketHandler::Write(PacketWriter& writer, const DRunToBaseInfo& info) {
    Write(writer,
          EventDefenderRunToBase{RoleOf(info.Player), info.Base, info.StartTime, info.Time, info.Start_Pos.x,
                                 info.Start_Pos.z, info.End_Pos.x, info.End_Pos.z, info.MoveType});
}

// Joins two records into one notice: the throw gives most fields, and the catch gives the
// running-catch flag and its own motion. isRounding is left at the event's default.
void PacketHandler::Write(PacketWriter& writer, const DThrowInfo& info, const DThrowCatchInfo& catchInfo) {
    EventDefenderThrow e;
    e.throwPlayerRole = RoleOf(info.Player);
    e.throwTargetRole = RoleOf(info.TargetPlayer);
    e.targetBase = info.TargetBase;
    e.targetPosition = info.TargetPos;
    // Here Time is when the throw starts, unlike in the run and tag records, where it is the end.
    // The ball's arrival is taken from RealReachTime.
    e.fThrowStartTime = info.Time;
    e.fBallStartTime = info.BallStartTime;
    e.fBallReachTime = info.RealReachTime;
    e.WaitTime = info.WaitTime;
    e.fThrowAngle = info.LHAngle;
    e.fThrowSpeed = info.Speed;
    e.bThrowWide = info.throwWide;
    e.bThrowBound = info.throwBound;
    e.bOnBaseCatch = info.OnBaseCatch;
    e.bTargetRunCatch = catchInfo.RunCatch;
    // The receiver gets the id of the motion and looks it up in its own table, so both clients
    // need the same ids.
    e.motionParameter = info.MotionInfo ? info.MotionInfo->ParameterValue : 0;
    e.catchMotionParameter = catchInfo.MotionInfo ? catchInfo.MotionInfo->ParameterValue : 0;
    Write(writer, e);
}

// This record already holds the roles, so RoleOf is not needed. isRounding must be set, because
// the receiver would otherwise look the motion number up in the throw table.
void PacketHandler::Write(PacketWriter& writer, const DThrowRoundingInfo& info) {
    EventDefenderThrow e;
    e.throwPlayerRole = info.throwPlayer;
    e.throwTargetRole = info.targetPlayer;
    e.fThrowStartTime = info.time;
    e.motionParameter = info.motionParam;
    e.isRounding = true;
    Write(writer, e);
}

// The tag type is not taken from the record, so the caller supplies it with each notice. As with a
// run, Time is sent as the end.
void PacketHandler::Write(PacketWriter& writer, const DTagInfo& info, BASE_TAG_TYPE tagType) {
    Write(writer,
          EventDefenderTag{RoleOf(info.Player), info.Base, tagType,
                           info.TargetRunner ? info.TargetRunner->playerRole() : P::ePP_NONE, info.StartTime,
                           info.Time, info.motionInfo ? info.motionInfo->ParameterValue : 0});
}

// Only the end point of the move is sent, as x and z. The clamp applies to the start alone: a
// start of -0.01 goes out as 0, and the end time goes out as it is.
void PacketHandler::Write(PacketWriter& writer, const DFieldFormationBehaviour& behav) {
    // A move chained to one that ended a hair before the play clock's start is due at once: the
    // same on the other client, which refuses a time before the start.
    Write(writer,
          EventFormationBehav{static_cast<std::uint8_t>(RoleOf(behav.Player)),
                              static_cast<std::uint8_t>(behav.actionType), std::max(behav.startTime, 0.0f),
                              behav.endTime, behav.endPos.x, behav.endPos.z});
}

}  // namespace Zelt::Mechanism
