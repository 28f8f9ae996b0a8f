#pragma once
#include <optional>

#include "match/sim/core/EventDefenderRunToBase.h"
#include "match/sim/core/EventDefenderTag.h"
#include "match/sim/core/EventDefenderThrow.h"
#include "match/sim/core/EventFormationBehav.h"
#include "match/sim/core/EventRunnerBaseReach.h"
#include "match/sim/core/EventRunnerChangeToBase.h"
#include "match/sim/core/MECHANISM_PACKET_TYPE.h"

class PacketRead;
class PacketWriter;

namespace Zelt::Mechanism {

struct OChangeToBaseInfo;
struct DRunToBaseInfo;
struct DThrowInfo;
struct DThrowCatchInfo;
struct DThrowRoundingInfo;
struct DTagInfo;
class DFieldFormationBehaviour;

// The bodies of the six net-play play notices, both ways. A body is read whole and every field is
// checked (runner 0-3, fielder 1-9, base 0-5, enumerations, known motion ids, finite times within a
// play) before anything is applied; a short or failing body is dropped with one log line.
class PacketHandler {
  public:
    // Applies a peer's notice through MPlaySetter. Nothing is applied on the client whose team
    // controls the defence: what it receives is the echo of its own plays.
    static void OnReceive(MECHANISM_PACKET_TYPE type, PacketRead* reader, bool bMyClientDefense);

    static std::optional<EventRunnerBaseReach> OnRunnerBaseReach(PacketRead& reader);
    static std::optional<EventRunnerChangeToBase> OnRunnerChangeToBase(PacketRead& reader);
    static std::optional<EventDefenderRunToBase> OnDefenderRunToBase(PacketRead& reader);
    static std::optional<EventDefenderThrow> OnDefenderThrow(PacketRead& reader);
    static std::optional<EventDefenderTag> OnDefenderTag(PacketRead& reader);
    static std::optional<EventFormationBehav> OnDefenderFormationBehav(PacketRead& reader);

    static void Write(PacketWriter& writer, const EventRunnerBaseReach& e);
    // The offence's change of target; the target itself follows from the run state.
    static void Write(PacketWriter& writer, const OChangeToBaseInfo& info);
    static void Write(PacketWriter& writer, const EventRunnerChangeToBase& e);
    static void Write(PacketWriter& writer, const EventDefenderRunToBase& e);
    static void Write(PacketWriter& writer, const EventDefenderThrow& e);
    // The motion goes as the 32-bit value.
    static void Write(PacketWriter& writer, const EventDefenderTag& e);
    static void Write(PacketWriter& writer, const EventFormationBehav& e);

    // The bodies this client sends of its own defence's plays, from the defence's records; a
    // missing fielder, runner or motion goes as 0.
    static void Write(PacketWriter& writer, const DRunToBaseInfo& info);
    // A throw with its planned catch.
    static void Write(PacketWriter& writer, const DThrowInfo& info, const DThrowCatchInfo& catchInfo);
    // A rounding throw: thrower, receiver, start time and motion; the rest zero.
    static void Write(PacketWriter& writer, const DThrowRoundingInfo& info);
    static void Write(PacketWriter& writer, const DTagInfo& info, BASE_TAG_TYPE tagType);
    static void Write(PacketWriter& writer, const DFieldFormationBehaviour& behav);

    // The longest a play runs on either clock, s.
    static constexpr float kPlaySpan = 600.0f;
    // How far from home plate a field position can be, m.
    static constexpr float kFieldReach = 250.0f;
};

}  // namespace Zelt::Mechanism
