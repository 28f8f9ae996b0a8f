#include "match/fielding/PacketHandler.h"

#include <cfloat>
#include <cmath>
#include <string_view>

#include "engine/Log.h"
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
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "tables/DTagCastMotionInfoTBL.h"
#include "tables/DThrowCatchMotionInfoTBL.h"
#include "tables/DThrowMotionInfoTBL.h"

namespace Zelt::Mechanism {

namespace {

using P = E_PLAYER_POSITION;

// Collects the first failing field of a notice.
class Check {
  public:
    explicit Check(std::string_view notice) : name(notice) {}

    void That(bool ok, std::string_view field) {
        if (!ok && failed.empty()) failed = field;
    }
    void Time(float t, std::string_view field) {
        That(std::isfinite(t) && t >= 0 && t <= PacketHandler::kPlaySpan, field);
    }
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
    template <NamedEnum E>
    void Member(int value, std::string_view field) {
        That(!EnumToName(static_cast<E>(value)).empty(), field);
    }

    // True when every field passed; otherwise logs the one line of the drop.
    bool Passed() const {
        if (failed.empty()) return true;
        engine::Log::Warning("net play notice {0} dropped: bad {1}", name, failed);
        return false;
    }

  private:
    std::string_view name;
    std::string_view failed;
};

P RoleOf(const DPlayer* fielder) { return fielder ? fielder->DefenseRole() : P::ePP_NONE; }

template <typename Record, typename Read>
std::optional<Record> ReadWhole(std::string_view name, Read read) {
    try {
        return read();
    } catch (const PacketReadError& e) {
        engine::Log::Warning("net play notice {0} dropped: {1}", name, e.what());
        return std::nullopt;
    }
}

}  // namespace

void PacketHandler::OnReceive(MECHANISM_PACKET_TYPE type, PacketRead* reader, bool bMyClientDefense) {
    using T = MECHANISM_PACKET_TYPE;
    if (!reader || bMyClientDefense) return;
    switch (type) {
        case T::RUNNER_BASE_REACH:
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
        case T::None:
            break;
    }
}

std::optional<EventRunnerBaseReach> PacketHandler::OnRunnerBaseReach(PacketRead& reader) {
    constexpr std::string_view kName = "RUNNER_BASE_REACH";
    auto raw = ReadWhole<std::pair<int, int>>(kName, [&] {
        int role = reader.ReadByte();
        return std::pair{role, static_cast<int>(reader.ReadByte())};
    });
    if (!raw) return std::nullopt;
    Check check(kName);
    check.Runner(raw->first, "runner");
    check.RunState(raw->second);
    if (!check.Passed()) return std::nullopt;
    EventRunnerBaseReach e;
    e.attackerRole = static_cast<std::uint8_t>(raw->first);
    e.position = static_cast<P>(raw->first + 10);
    e.runState = static_cast<runDirection>(raw->second);
    return e;
}

std::optional<EventRunnerChangeToBase> PacketHandler::OnRunnerChangeToBase(PacketRead& reader) {
    constexpr std::string_view kName = "RUNNER_CHANGE_TO_BASE";
    struct Raw {
        int role, state;
        float x, y, z;
        int pathStart;
        float eventTime, endTime;
    };
    auto raw = ReadWhole<Raw>(kName, [&] {
        Raw r{};
        r.role = reader.ReadByte();
        r.state = reader.ReadByte();
        r.x = reader.ReadFloat();
        r.y = reader.ReadFloat();
        r.z = reader.ReadFloat();
        r.pathStart = reader.ReadByte();
        r.eventTime = reader.ReadFloat();
        r.endTime = reader.ReadFloat();
        return r;
    });
    if (!raw) return std::nullopt;
    Check check(kName);
    check.Runner(raw->role, "runner");
    check.RunState(raw->state);
    check.Coord(raw->x, "attackPos");
    check.Coord(raw->y, "attackPos");
    check.Coord(raw->z, "attackPos");
    check.Base(raw->pathStart, "pathStartBase");
    check.Time(raw->eventTime, "eventTime");
    // The largest float is the runner's "state never ends".
    check.That(raw->endTime == FLT_MAX || (std::isfinite(raw->endTime) && raw->endTime >= raw->eventTime &&
                                           raw->endTime <= kPlaySpan),
               "endTime");
    if (!check.Passed()) return std::nullopt;
    EventRunnerChangeToBase e;
    e.attackerRole = static_cast<std::uint8_t>(raw->role);
    e.position = static_cast<P>(raw->role + 10);
    e.runState = static_cast<runDirection>(raw->state);
    e.attackPos = {raw->x, raw->y, raw->z};
    e.pathStartBase = raw->pathStart;
    e.eventTime = raw->eventTime;
    e.endTime = raw->endTime;
    return e;
}

std::optional<EventDefenderRunToBase> PacketHandler::OnDefenderRunToBase(PacketRead& reader) {
    constexpr std::string_view kName = "DEFENDER_RUN_TO_BASE";
    struct Raw {
        int role, base;
        float start, end, sx, sz, ex, ez;
        int moveType;
    };
    auto raw = ReadWhole<Raw>(kName, [&] {
        Raw r{};
        r.role = reader.ReadByte();
        r.base = reader.ReadByte();
        r.start = reader.ReadFloat();
        r.end = reader.ReadFloat();
        r.sx = reader.ReadFloat();
        r.sz = reader.ReadFloat();
        r.ex = reader.ReadFloat();
        r.ez = reader.ReadFloat();
        r.moveType = reader.ReadInt32();
        return r;
    });
    if (!raw) return std::nullopt;
    Check check(kName);
    check.Fielder(raw->role, "playerRole");
    check.Base(raw->base, "TargetBase");
    check.Time(raw->start, "fStartTime");
    check.Time(raw->end, "fEndTime");
    check.That(!(raw->end < raw->start), "fEndTime");
    for (float v : {raw->sx, raw->sz, raw->ex, raw->ez}) check.Coord(v, "position");
    // 1 marks a run made to tag a runner, 0 any other.
    check.That(raw->moveType == 0 || raw->moveType == 1, "MoveType");
    if (!check.Passed()) return std::nullopt;
    return EventDefenderRunToBase{static_cast<P>(raw->role),
                                  static_cast<MBaseType>(raw->base),
                                  raw->start,
                                  raw->end,
                                  raw->sx,
                                  raw->sz,
                                  raw->ex,
                                  raw->ez,
                                  raw->moveType};
}

std::optional<EventDefenderThrow> PacketHandler::OnDefenderThrow(PacketRead& reader) {
    constexpr std::string_view kName = "DEFENDER_THROW";
    struct Raw {
        int thrower, target, base;
        EventDefenderThrow e;
    };
    auto raw = ReadWhole<Raw>(kName, [&] {
        Raw r{};
        r.thrower = reader.ReadByte();
        r.target = reader.ReadByte();
        r.base = reader.ReadByte();
        r.e.targetPosition.x = reader.ReadFloat();
        r.e.targetPosition.y = reader.ReadFloat();
        r.e.targetPosition.z = reader.ReadFloat();
        r.e.fThrowStartTime = reader.ReadFloat();
        r.e.fBallStartTime = reader.ReadFloat();
        r.e.fBallReachTime = reader.ReadFloat();
        r.e.WaitTime = reader.ReadFloat();
        r.e.fThrowAngle = reader.ReadFloat();
        r.e.fThrowSpeed = reader.ReadFloat();
        r.e.bThrowWide = reader.ReadBoolean();
        r.e.bThrowBound = reader.ReadBoolean();
        r.e.bOnBaseCatch = reader.ReadBoolean();
        r.e.bTargetRunCatch = reader.ReadBoolean();
        r.e.motionParameter = reader.ReadInt32();
        r.e.catchMotionParameter = reader.ReadInt32();
        r.e.isRounding = reader.ReadBoolean();
        return r;
    });
    if (!raw) return std::nullopt;
    EventDefenderThrow& e = raw->e;
    Check check(kName);
    check.Fielder(raw->thrower, "throwPlayerRole");
    check.Fielder(raw->target, "throwTargetRole");
    check.Base(raw->base, "targetBase");
    check.Coord(e.targetPosition.x, "targetPosition");
    check.Coord(e.targetPosition.y, "targetPosition");
    check.Coord(e.targetPosition.z, "targetPosition");
    check.Time(e.fThrowStartTime, "fThrowStartTime");
    check.Time(e.fBallStartTime, "fBallStartTime");
    check.Time(e.fBallReachTime, "fBallReachTime");
    check.Time(e.WaitTime, "WaitTime");
    check.That(std::isfinite(e.fThrowAngle) && std::fabs(e.fThrowAngle) <= 90.0f, "fThrowAngle");
    check.That(std::isfinite(e.fThrowSpeed) && e.fThrowSpeed >= 0 && e.fThrowSpeed <= 1000.0f, "fThrowSpeed");
    if (e.isRounding) {
        check.Member<ROUNDING_THROW_MOTION>(e.motionParameter, "motionParameter");
        check.That(e.catchMotionParameter == 0, "catchMotionParameter");
    } else {
        check.That(DThrowMotionInfoTBL::GetData(e.motionParameter) != nullptr, "motionParameter");
        check.That(DThrowCatchMotionInfoTBL::GetData(e.catchMotionParameter) != nullptr,
                   "catchMotionParameter");
    }
    if (!check.Passed()) return std::nullopt;
    e.throwPlayerRole = static_cast<P>(raw->thrower);
    e.throwTargetRole = static_cast<P>(raw->target);
    e.targetBase = static_cast<MBaseType>(raw->base);
    return e;
}

std::optional<EventDefenderTag> PacketHandler::OnDefenderTag(PacketRead& reader) {
    constexpr std::string_view kName = "DEFENDER_TAG";
    struct Raw {
        int player, base, type, target;
        float start, end;
        int motion;
    };
    auto raw = ReadWhole<Raw>(kName, [&] {
        Raw r{};
        r.player = reader.ReadByte();
        r.base = reader.ReadByte();
        r.type = reader.ReadByte();
        r.target = reader.ReadByte();
        r.start = reader.ReadFloat();
        r.end = reader.ReadFloat();
        r.motion = reader.ReadInt32();
        return r;
    });
    if (!raw) return std::nullopt;
    Check check(kName);
    check.Fielder(raw->player, "tagPlayer");
    check.Base(raw->base, "tagBase");
    check.That(raw->type >= 1 && raw->type <= 3, "tagType");
    check.That(raw->target == 0 || (raw->target >= 10 && raw->target <= 13), "tagTargetPlayer");
    check.Time(raw->start, "startTime");
    check.Time(raw->end, "endTime");
    check.That(!(raw->end < raw->start), "endTime");
    check.That(raw->motion == 0 || DTagCastMotionInfoTBL::GetData(raw->motion) != nullptr, "motionParameter");
    if (!check.Passed()) return std::nullopt;
    return EventDefenderTag{static_cast<P>(raw->player),
                            static_cast<MBaseType>(raw->base),
                            static_cast<BASE_TAG_TYPE>(raw->type),
                            static_cast<P>(raw->target),
                            raw->start,
                            raw->end,
                            raw->motion};
}

std::optional<EventFormationBehav> PacketHandler::OnDefenderFormationBehav(PacketRead& reader) {
    constexpr std::string_view kName = "DEFENDER_FORMATION_BEHAV";
    auto raw = ReadWhole<EventFormationBehav>(kName, [&] {
        EventFormationBehav e;
        e.defenseRole = reader.ReadByte();
        e.actionType = reader.ReadByte();
        e.startTime = reader.ReadFloat();
        e.endTime = reader.ReadFloat();
        e.posX = reader.ReadFloat();
        e.posZ = reader.ReadFloat();
        return e;
    });
    if (!raw) return std::nullopt;
    Check check(kName);
    check.Fielder(raw->defenseRole, "defenseRole");
    check.Member<FIELD_FORMATION_BEHAVIOUR>(raw->actionType, "actionType");
    check.Time(raw->startTime, "startTime");
    check.Time(raw->endTime, "endTime");
    // A behaviour without an end of its own (a dash to the ball, a cover near the base) ends at 0.
    check.That(raw->endTime == 0 || !(raw->endTime < raw->startTime), "endTime");
    check.Coord(raw->posX, "posX");
    check.Coord(raw->posZ, "posZ");
    if (!check.Passed()) return std::nullopt;
    return raw;
}

void PacketHandler::Write(PacketWriter& writer, const EventRunnerBaseReach& e) {
    writer.Serialize(e.attackerRole);
    writer.Serialize(static_cast<std::uint8_t>(e.runState));
    writer.Serialize(static_cast<std::uint8_t>(e.currentBase));
}

void PacketHandler::Write(PacketWriter& writer, const OChangeToBaseInfo& info) {
    EventRunnerChangeToBase e;
    e.attackerRole = static_cast<std::uint8_t>(static_cast<int>(info.runnerRole) - 10);
    e.runState = info.runState;
    e.attackPos = info.runnerPos;
    e.pathStartBase = static_cast<int>(info.pathStartBase);
    e.eventTime = info.eventTime;
    e.endTime = info.endTime;
    Write(writer, e);
}

void PacketHandler::Write(PacketWriter& writer, const EventRunnerChangeToBase& e) {
    writer.Serialize(e.attackerRole);
    writer.Serialize(static_cast<std::uint8_t>(e.runState));
    writer.Serialize(e.attackPos.x);
    writer.Serialize(e.attackPos.y);
    writer.Serialize(e.attackPos.z);
    writer.Serialize(static_cast<std::uint8_t>(e.pathStartBase));
    writer.Serialize(e.eventTime);
    writer.Serialize(e.endTime);
}

void PacketHandler::Write(PacketWriter& writer, const EventDefenderRunToBase& e) {
    writer.Serialize(static_cast<std::uint8_t>(e.playerRole));
    writer.Serialize(static_cast<std::uint8_t>(e.TargetBase));
    for (float v : {e.fStartTime, e.fEndTime, e.fStartPosX, e.fStartPosZ, e.fEndPosX, e.fEndPosZ})
        writer.Serialize(v);
    writer.Serialize(static_cast<std::int32_t>(e.MoveType));
}

void PacketHandler::Write(PacketWriter& writer, const EventDefenderThrow& e) {
    writer.Serialize(static_cast<std::uint8_t>(e.throwPlayerRole));
    writer.Serialize(static_cast<std::uint8_t>(e.throwTargetRole));
    writer.Serialize(static_cast<std::uint8_t>(e.targetBase));
    for (float v : {e.targetPosition.x, e.targetPosition.y, e.targetPosition.z, e.fThrowStartTime,
                    e.fBallStartTime, e.fBallReachTime, e.WaitTime, e.fThrowAngle, e.fThrowSpeed})
        writer.Serialize(v);
    for (bool b : {e.bThrowWide, e.bThrowBound, e.bOnBaseCatch, e.bTargetRunCatch}) writer.Serialize(b);
    writer.Serialize(static_cast<std::int32_t>(e.motionParameter));
    writer.Serialize(static_cast<std::int32_t>(e.catchMotionParameter));
    writer.Serialize(e.isRounding);
}

void PacketHandler::Write(PacketWriter& writer, const EventDefenderTag& e) {
    writer.Serialize(static_cast<std::uint8_t>(e.tagPlayer));
    writer.Serialize(static_cast<std::uint8_t>(e.tagBase));
    writer.Serialize(static_cast<std::uint8_t>(e.tagType));
    writer.Serialize(static_cast<std::uint8_t>(e.tagTargetPlayer));
    writer.Serialize(e.startTime);
    writer.Serialize(e.endTime);
    writer.Serialize(static_cast<std::int32_t>(e.motionParameter));
}

void PacketHandler::Write(PacketWriter& writer, const EventFormationBehav& e) {
    writer.Serialize(e.defenseRole);
    writer.Serialize(e.actionType);
    for (float v : {e.startTime, e.endTime, e.posX, e.posZ}) writer.Serialize(v);
}

void PacketHandler::Write(PacketWriter& writer, const DRunToBaseInfo& info) {
    Write(writer,
          EventDefenderRunToBase{RoleOf(info.Player), info.Base, info.StartTime, info.Time, info.Start_Pos.x,
                                 info.Start_Pos.z, info.End_Pos.x, info.End_Pos.z, info.MoveType});
}

void PacketHandler::Write(PacketWriter& writer, const DThrowInfo& info, const DThrowCatchInfo& catchInfo) {
    EventDefenderThrow e;
    e.throwPlayerRole = RoleOf(info.Player);
    e.throwTargetRole = RoleOf(info.TargetPlayer);
    e.targetBase = info.TargetBase;
    e.targetPosition = info.TargetPos;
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
    e.motionParameter = info.MotionInfo ? info.MotionInfo->ParameterValue : 0;
    e.catchMotionParameter = catchInfo.MotionInfo ? catchInfo.MotionInfo->ParameterValue : 0;
    Write(writer, e);
}

void PacketHandler::Write(PacketWriter& writer, const DThrowRoundingInfo& info) {
    EventDefenderThrow e;
    e.throwPlayerRole = info.throwPlayer;
    e.throwTargetRole = info.targetPlayer;
    e.fThrowStartTime = info.time;
    e.motionParameter = info.motionParam;
    e.isRounding = true;
    Write(writer, e);
}

void PacketHandler::Write(PacketWriter& writer, const DTagInfo& info, BASE_TAG_TYPE tagType) {
    Write(writer,
          EventDefenderTag{RoleOf(info.Player), info.Base, tagType,
                           info.TargetRunner ? info.TargetRunner->playerRole() : P::ePP_NONE, info.StartTime,
                           info.Time, info.motionInfo ? info.motionInfo->ParameterValue : 0});
}

void PacketHandler::Write(PacketWriter& writer, const DFieldFormationBehaviour& behav) {
    Write(writer, EventFormationBehav{static_cast<std::uint8_t>(RoleOf(behav.Player)),
                                      static_cast<std::uint8_t>(behav.actionType), behav.startTime,
                                      behav.endTime, behav.endPos.x, behav.endPos.z});
}

}  // namespace Zelt::Mechanism
