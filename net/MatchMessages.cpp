/*
 * Encodes and decodes the messages of a running match: pitches, swings, throws, runner and fielder
 * moves, counts, player changes and the full match state. Fields go out untagged in a fixed order,
 * so a Read and its Write are a pair that must change together. The Writes do not ask the writer
 * whether it refused data: they return nothing, or a bool that speaks for list lengths alone.
 * FeatureList is shared by the pitch, swing and match state messages and caps its own length.
 */
#include "net/MatchMessages.h"

#include <algorithm>
#include <limits>

#include "net/PacketRead.h"
#include "net/PacketWriter.h"

namespace Net::MatchMessages {

namespace {

template <typename T>
bool FitsByte(const std::vector<T>& list) {
    return list.size() <= std::numeric_limits<std::uint8_t>::max();
}

// Reads in list order through the pointers, so the braced list at a call is the wire layout.
// Swapping two names compiles and silently swaps their values, and WriteFloats needs the same
// order.
void ReadFloats(PacketRead& r, std::initializer_list<float*> fields) {
    for (float* field : fields) *field = r.ReadFloat();
}

void WriteFloats(PacketWriter& w, std::initializer_list<float> values) {
    for (float value : values) w.Serialize(value);
}

// Appends without clearing; MatchInfo::Read passes the lists of a new object. A count of 0 takes
// just the count byte.
void ReadPlayers(PacketRead& r, std::vector<MatchInfo::Player>& out) {
    for (int n = r.ReadByte(); n > 0; --n) {
        MatchInfo::Player p;
        p.playerTID = r.ReadInt32();
        p.reserved = r.ReadByte();
        p.position = r.ReadByte();
        p.index = r.ReadByte();
        p.changeCount = r.ReadByte();
        p.stamina = r.ReadFloat();
        p.reservedTail = r.ReadInt32();
        out.push_back(p);
    }
}

// The size must have passed FitsByte, as MatchInfo::Write makes sure before it writes anything.
void WritePlayers(PacketWriter& w, const std::vector<MatchInfo::Player>& players) {
    w.Serialize(static_cast<std::uint8_t>(players.size()));
    for (const MatchInfo::Player& p : players) {
        w.Serialize(p.playerTID);
        for (std::uint8_t b : {p.reserved, p.position, p.index, p.changeCount}) w.Serialize(b);
        w.Serialize(p.stamina);
        w.Serialize(p.reservedTail);
    }
}

}  // namespace

// Tests the count from the wire, since Read leaves features empty when that count is too high.
// Team types 0 and 1 pass; an empty list with count 0 passes too, as all_of is true for no
// elements.
bool FeatureList::valid() const {
    return count <= kMaxFeatures && std::all_of(features.begin(), features.end(),
                                                [](const PlayerFeature& f) { return f.teamType <= 1; });
}

FeatureList FeatureList::Read(PacketRead& r) {
    FeatureList list;
    list.count = r.ReadByte();
    // An excessive count is refused before any entry is stored. count keeps the refused number, so
    // valid() gives false, and the entry bytes stay unread in r.
    if (list.count > kMaxFeatures) return list;
    for (int i = 0; i < list.count; ++i) {
        PlayerFeature f;
        f.teamType = r.ReadByte();
        f.playerID = r.ReadInt32();
        f.featureID = r.ReadInt32();
        list.features.push_back(f);
    }
    return list;
}

void FeatureList::Write(PacketWriter& w) const {
    // Works from features.size(), not from count, so a sender need only fill the vector. Entries
    // past kMaxFeatures are left out, and the count byte says how many really follow.
    const std::size_t n = std::min(features.size(), static_cast<std::size_t>(kMaxFeatures));
    w.Serialize(static_cast<std::uint8_t>(n));
    for (std::size_t i = 0; i < n; ++i) {
        w.Serialize(features[i].teamType);
        w.Serialize(static_cast<std::int32_t>(features[i].playerID));
        w.Serialize(static_cast<std::int32_t>(features[i].featureID));
    }
}

LoginAnswer LoginAnswer::Read(PacketRead& r) { return {r.ReadByte()}; }

void LoginAnswer::Write(PacketWriter& w) const { w.Serialize(result); }

Status Status::Read(PacketRead& r) { return {r.ReadByte()}; }

void Status::Write(PacketWriter& w) const { w.Serialize(status); }

PlayerChangeAsk PlayerChangeAsk::Read(PacketRead& r) {
    r.ReadByte();
    return {};
}

// The type matters: a plain 0 is an int, which would not match the single byte that Read takes and
// drops.
void PlayerChangeAsk::Write(PacketWriter& w) const { w.Serialize(std::uint8_t{0}); }

UserStatus UserStatus::Read(PacketRead& r) {
    UserStatus m;
    m.away = r.ReadByte();
    m.home = r.ReadByte();
    return m;
}

void UserStatus::Write(PacketWriter& w) const {
    w.Serialize(away);
    w.Serialize(home);
}

PitchInfo PitchInfo::Read(PacketRead& r) {
    PitchInfo m;
    m.pitchTID = r.ReadInt32();
    m.direction = r.ReadByte();
    m.pitchingResult = r.ReadByte();
    m.lureBall = r.ReadByte();
    ReadFloats(r, {&m.ballReachTime, &m.pitchPosX, &m.pitchPosY});
    m.carelessPitch = r.ReadByte();
    m.pitchRelease = r.ReadByte();
    m.velocity = r.ReadByte();
    // All delays come first, then all steal flags, not in pairs. The lengths come from the struct,
    // so no count is sent.
    for (float& delay : m.stealDelays) delay = r.ReadFloat();
    for (bool& steal : m.steals) steal = r.ReadBoolean();
    // Last in the message, so a list that stops early at an excessive count disturbs no later
    // field.
    m.features = FeatureList::Read(r);
    return m;
}

void PitchInfo::Write(PacketWriter& w) const {
    w.Serialize(pitchTID);
    for (std::uint8_t b : {direction, pitchingResult, lureBall}) w.Serialize(b);
    WriteFloats(w, {ballReachTime, pitchPosX, pitchPosY});
    for (std::uint8_t b : {carelessPitch, pitchRelease, velocity}) w.Serialize(b);
    for (float delay : stealDelays) w.Serialize(delay);
    for (bool steal : steals) w.Serialize(steal);
    features.Write(w);
}

Swing Swing::Read(PacketRead& r) {
    Swing m;
    m.swingDirection = r.ReadByte();
    m.battingResult = r.ReadByte();
    ReadFloats(r, {&m.depth, &m.hitPosX, &m.hitPosY, &m.hitPosZ, &m.LHValue, &m.LRValue, &m.hitForce});
    m.swingType = r.ReadByte();
    m.strikezoneType = r.ReadByte();
    m.hitSlice = r.ReadBoolean();
    // Both slice values are on the wire even when hitSlice is false, so they are read without a
    // condition.
    ReadFloats(r, {&m.sliceAngle, &m.slicePoint});
    m.hitResult = r.ReadByte();
    m.features = FeatureList::Read(r);
    return m;
}

void Swing::Write(PacketWriter& w) const {
    w.Serialize(swingDirection);
    w.Serialize(battingResult);
    WriteFloats(w, {depth, hitPosX, hitPosY, hitPosZ, LHValue, LRValue, hitForce});
    w.Serialize(swingType);
    w.Serialize(strikezoneType);
    w.Serialize(hitSlice);
    WriteFloats(w, {sliceAngle, slicePoint});
    w.Serialize(hitResult);
    features.Write(w);
}

// The layout is seven bytes, two flags, eight floats and one int. Write groups them the same way,
// so a new field goes in at the same point in both.
Hit Hit::Read(PacketRead& r) {
    Hit m;
    m.hitResult = r.ReadByte();
    m.catchType = r.ReadByte();
    m.fielder = r.ReadByte();
    m.catchKind = r.ReadByte();
    m.speedKind = r.ReadByte();
    m.direction = r.ReadByte();
    m.moveKind = r.ReadByte();
    m.fly = r.ReadBoolean();
    m.fencePlay = r.ReadBoolean();
    ReadFloats(
        r, {&m.posX, &m.posZ, &m.height, &m.time, &m.angle, &m.ballSpeed, &m.fielderSpeed, &m.remainTime});
    m.motionParameter = r.ReadInt32();
    return m;
}

void Hit::Write(PacketWriter& w) const {
    // A braced list in a range-for must have one type, so this compiles only while the seven
    // members share theirs; a widened member would have to leave the list.
    for (std::uint8_t b : {hitResult, catchType, fielder, catchKind, speedKind, direction, moveKind})
        w.Serialize(b);
    w.Serialize(fly);
    w.Serialize(fencePlay);
    WriteFloats(w, {posX, posZ, height, time, angle, ballSpeed, fielderSpeed, remainTime});
    w.Serialize(motionParameter);
}

ThrowEnd ThrowEnd::Read(PacketRead& r) {
    ThrowEnd m;
    m.hitResult = r.ReadByte();
    m.wildPitch = r.ReadBoolean();
    ReadFloats(r, {&m.posX, &m.posY, &m.lh, &m.lr, &m.power});
    return m;
}

void ThrowEnd::Write(PacketWriter& w) const {
    w.Serialize(hitResult);
    w.Serialize(wildPitch);
    WriteFloats(w, {posX, posY, lh, lr, power});
}

Prepare Prepare::Read(PacketRead& r) { return {r.ReadByte()}; }

void Prepare::Write(PacketWriter& w) const { w.Serialize(location); }

RunnerJudge RunnerJudge::Read(PacketRead& r) {
    RunnerJudge m;
    m.runnerRole = r.ReadByte();
    m.errorFielder = r.ReadByte();
    m.out = r.ReadBoolean();
    m.forced = r.ReadBoolean();
    return m;
}

void RunnerJudge::Write(PacketWriter& w) const {
    w.Serialize(runnerRole);
    w.Serialize(errorFielder);
    w.Serialize(out);
    w.Serialize(forced);
}

// Opens with the same two bytes as RunnerChangeToBase but carries no position or times, so the two
// layouts cannot stand in for each other.
RunnerBaseReach RunnerBaseReach::Read(PacketRead& r) {
    RunnerBaseReach m;
    m.attackerRole = r.ReadByte();
    m.runState = r.ReadByte();
    m.currentBase = r.ReadByte();
    return m;
}

void RunnerBaseReach::Write(PacketWriter& w) const {
    for (std::uint8_t b : {attackerRole, runState, currentBase}) w.Serialize(b);
}

RunnerChangeToBase RunnerChangeToBase::Read(PacketRead& r) {
    RunnerChangeToBase m;
    m.attackerRole = r.ReadByte();
    m.runState = r.ReadByte();
    ReadFloats(r, {&m.posX, &m.posY, &m.posZ});
    // This byte sits between two float groups, so merging them into one ReadFloats call would
    // shift the times.
    m.pathStartBase = r.ReadByte();
    ReadFloats(r, {&m.eventTime, &m.endTime});
    return m;
}

void RunnerChangeToBase::Write(PacketWriter& w) const {
    w.Serialize(attackerRole);
    w.Serialize(runState);
    WriteFloats(w, {posX, posY, posZ});
    w.Serialize(pathStartBase);
    WriteFloats(w, {eventTime, endTime});
}

DefenderRunToBase DefenderRunToBase::Read(PacketRead& r) {
    DefenderRunToBase m;
    m.playerRole = r.ReadByte();
    m.targetBase = r.ReadByte();
    // The points are X and Z pairs without a Y, unlike the three coordinates in
    // RunnerChangeToBase, and the times come before them.
    ReadFloats(r, {&m.startTime, &m.endTime, &m.startPosX, &m.startPosZ, &m.endPosX, &m.endPosZ});
    m.moveType = r.ReadInt32();
    return m;
}

void DefenderRunToBase::Write(PacketWriter& w) const {
    w.Serialize(playerRole);
    w.Serialize(targetBase);
    WriteFloats(w, {startTime, endTime, startPosX, startPosZ, endPosX, endPosZ});
    w.Serialize(moveType);
}

DefenderThrow DefenderThrow::Read(PacketRead& r) {
    DefenderThrow m;
    m.throwPlayerRole = r.ReadByte();
    m.throwTargetRole = r.ReadByte();
    m.targetBase = r.ReadByte();
    ReadFloats(r, {&m.targetPosX, &m.targetPosY, &m.targetPosZ, &m.throwStartTime, &m.ballStartTime,
                   &m.ballReachTime, &m.waitTime, &m.throwAngle, &m.throwSpeed});
    // Four flags travel together here. isRounding is a fifth, but it comes after the two motion
    // ints and is read apart; adding it to this loop would shift both ints.
    for (bool* flag : {&m.throwWide, &m.throwBound, &m.onBaseCatch, &m.targetRunCatch})
        *flag = r.ReadBoolean();
    m.motionParameter = r.ReadInt32();
    m.catchMotionParameter = r.ReadInt32();
    m.isRounding = r.ReadBoolean();
    return m;
}

void DefenderThrow::Write(PacketWriter& w) const {
    for (std::uint8_t b : {throwPlayerRole, throwTargetRole, targetBase}) w.Serialize(b);
    WriteFloats(w, {targetPosX, targetPosY, targetPosZ, throwStartTime, ballStartTime, ballReachTime,
                    waitTime, throwAngle, throwSpeed});
    for (bool flag : {throwWide, throwBound, onBaseCatch, targetRunCatch}) w.Serialize(flag);
    w.Serialize(motionParameter);
    w.Serialize(catchMotionParameter);
    w.Serialize(isRounding);
}

DefenderTag DefenderTag::Read(PacketRead& r) {
    DefenderTag m;
    m.tagPlayer = r.ReadByte();
    m.tagBase = r.ReadByte();
    m.tagType = r.ReadByte();
    m.tagTargetPlayer = r.ReadByte();
    ReadFloats(r, {&m.startTime, &m.endTime});
    m.motionParameter = r.ReadInt32();
    return m;
}

void DefenderTag::Write(PacketWriter& w) const {
    for (std::uint8_t b : {tagPlayer, tagBase, tagType, tagTargetPlayer}) w.Serialize(b);
    WriteFloats(w, {startTime, endTime});
    w.Serialize(motionParameter);
}

FormationBehav FormationBehav::Read(PacketRead& r) {
    FormationBehav m;
    m.defenseRole = r.ReadByte();
    m.actionType = r.ReadByte();
    // Times come before the position here, the reverse of RunnerChangeToBase.
    ReadFloats(r, {&m.startTime, &m.endTime, &m.posX, &m.posZ});
    return m;
}

void FormationBehav::Write(PacketWriter& w) const {
    w.Serialize(defenseRole);
    w.Serialize(actionType);
    WriteFloats(w, {startTime, endTime, posX, posZ});
}

// withOrder must be the same for reader and writer, since no byte marks the order's presence. If
// the reader wrongly passed false, the order would land in the first side's changeCount and
// everything after it would be one byte off.
Admission Admission::Read(PacketRead& r, bool withOrder) {
    Admission m;
    if (withOrder) m.battingOrder = r.ReadByte();
    for (AdmissionSide& side : m.sides) {
        side.changeCount = r.ReadByte();
        side.batterCount = r.ReadByte();
        // The loops run over the full arrays whatever batterCount says, and all ids come before
        // the first stamina value.
        for (std::int32_t& id : side.players) id = r.ReadInt32();
        for (float& stamina : side.stamina) stamina = r.ReadFloat();
    }
    return m;
}

void Admission::Write(PacketWriter& w, bool withOrder) const {
    if (withOrder) w.Serialize(battingOrder);
    for (const AdmissionSide& side : sides) {
        w.Serialize(side.changeCount);
        w.Serialize(side.batterCount);
        for (std::int32_t id : side.players) w.Serialize(id);
        for (float stamina : side.stamina) w.Serialize(stamina);
    }
}

// The order is outs, strikes, balls, the same as in MatchInfo. All three are bytes, so a mix-up
// would raise no error.
BallCount BallCount::Read(PacketRead& r) {
    BallCount m;
    m.outs = r.ReadByte();
    m.strikes = r.ReadByte();
    m.balls = r.ReadByte();
    return m;
}

void BallCount::Write(PacketWriter& w) const {
    for (std::uint8_t b : {outs, strikes, balls}) w.Serialize(b);
}

// The number of ids is the size of the runners member; no count is sent, so resizing it changes
// the message.
RunnerInfo RunnerInfo::Read(PacketRead& r) {
    RunnerInfo m;
    for (std::int32_t& id : m.runners) id = r.ReadInt32();
    return m;
}

void RunnerInfo::Write(PacketWriter& w) const {
    for (std::int32_t id : runners) w.Serialize(id);
}

PlayerChange PlayerChange::Read(PacketRead& r) {
    PlayerChange m;
    m.side = r.ReadByte();
    // The leaving player goes first. Both ids have the same width, so a swap would reverse the
    // change unnoticed.
    m.playerOut = r.ReadInt32();
    m.playerIn = r.ReadInt32();
    return m;
}

void PlayerChange::Write(PacketWriter& w) const {
    w.Serialize(side);
    w.Serialize(playerOut);
    w.Serialize(playerIn);
}

InningChange InningChange::Read(PacketRead& r) {
    InningChange m;
    // The reserved bytes are stored and written back unchanged, and they have to be read to reach
    // the run counts.
    for (std::uint8_t& b : m.reserved) b = r.ReadByte();
    m.awayRuns = r.ReadByte();
    m.homeRuns = r.ReadByte();
    m.fullCount = r.ReadByte();
    m.extraMode = r.ReadByte();
    m.batterLimit = r.ReadByte();
    m.timeLimit = r.ReadInt32();
    m.batterBuff = r.ReadByte();
    return m;
}

void InningChange::Write(PacketWriter& w) const {
    for (std::uint8_t b : reserved) w.Serialize(b);
    for (std::uint8_t b : {awayRuns, homeRuns, fullCount, extraMode, batterLimit}) w.Serialize(b);
    w.Serialize(timeLimit);
    w.Serialize(batterBuff);
}

MatchTime MatchTime::Read(PacketRead& r) { return {r.ReadInt32()}; }

void MatchTime::Write(PacketWriter& w) const { w.Serialize(seconds); }

MatchEnd MatchEnd::Read(PacketRead& r) {
    MatchEnd m;
    m.matchResult = r.ReadByte();
    m.goodPlayTeam = r.ReadByte();
    for (int* field : {&m.awayScore, &m.homeScore, &m.matchRewardGold, &m.goodplayRewardGold, &m.matchPoint,
                       &m.maxGold, &m.furtherGold, &m.expireSeconds})
        *field = r.ReadInt32();
    for (int n = r.ReadByte(); n > 0; --n) {
        // Read into a variable first because C++ does not fix the order in which function
        // arguments are evaluated; with both reads inside emplace_back, item and count could be
        // swapped.
        const int item = r.ReadInt32();
        m.rewards.emplace_back(item, r.ReadInt32());
    }
    return m;
}

// False means one thing: more than 255 rewards, found before any byte is written.
bool MatchEnd::Write(PacketWriter& w) const {
    if (!FitsByte(rewards)) return false;
    w.Serialize(matchResult);
    w.Serialize(goodPlayTeam);
    for (int field : {awayScore, homeScore, matchRewardGold, goodplayRewardGold, matchPoint, maxGold,
                      furtherGold, expireSeconds})
        w.Serialize(static_cast<std::int32_t>(field));
    w.Serialize(static_cast<std::uint8_t>(rewards.size()));
    for (const auto& [item, count] : rewards) {
        w.Serialize(static_cast<std::int32_t>(item));
        w.Serialize(static_cast<std::int32_t>(count));
    }
    return true;
}

MatchInfo MatchInfo::Read(PacketRead& r) {
    MatchInfo m;
    // Home comes before away in the pitch counts and batting orders, but the player lists further
    // down put away first.
    m.homePitchCount = r.ReadInt16();
    m.awayPitchCount = r.ReadInt16();
    for (std::uint8_t* b :
         {&m.homeBattingOrder, &m.awayBattingOrder, &m.inningType, &m.inning, &m.outs, &m.strikes, &m.balls})
        *b = r.ReadByte();
    for (Runner& runner : m.runners) {
        runner.playerTID = r.ReadInt32();
        runner.reserved = r.ReadInt32();
    }
    const int scoreCount = r.ReadInt16();
    // The score count is a signed 16-bit number, unlike the byte counts of the player lists. Bytes
    // FF FF read as -1; without this check the loop would run zero times and the score bytes would
    // be taken for players.
    if (scoreCount < 0) throw PacketReadError("a negative inning-score count");
    for (int i = 0; i < scoreCount; ++i) {
        InningScore s;
        s.inning = r.ReadByte();
        s.inningType = r.ReadByte();
        s.runs = r.ReadInt16();
        m.scores.push_back(s);
    }
    ReadPlayers(r, m.awayPlayers);
    ReadPlayers(r, m.homePlayers);
    m.features = FeatureList::Read(r);
    m.fullCount = r.ReadByte();
    m.extraMode = r.ReadByte();
    m.batterLimit = r.ReadByte();
    m.timeLimit = r.ReadInt32();
    m.batterBuff = r.ReadByte();
    // These two values follow batterBuff, apart from batterLimit and timeLimit, whose names they
    // extend. InningChange ends at batterBuff and lacks them.
    m.batterLimitValue = r.ReadByte();
    m.timeLimitValue = r.ReadInt32();
    return m;
}

bool MatchInfo::Write(PacketWriter& w) const {
    // All three list sizes are tested before the first byte. Scores may reach 32767; 32768 would
    // become -32768 in the cast below, which Read rejects.
    if (scores.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()) ||
        !FitsByte(awayPlayers) || !FitsByte(homePlayers))
        return false;
    w.Serialize(homePitchCount);
    w.Serialize(awayPitchCount);
    for (std::uint8_t b : {homeBattingOrder, awayBattingOrder, inningType, inning, outs, strikes, balls})
        w.Serialize(b);
    for (const Runner& runner : runners) {
        w.Serialize(runner.playerTID);
        w.Serialize(runner.reserved);
    }
    w.Serialize(static_cast<std::int16_t>(scores.size()));
    for (const InningScore& s : scores) {
        w.Serialize(s.inning);
        w.Serialize(s.inningType);
        w.Serialize(s.runs);
    }
    WritePlayers(w, awayPlayers);
    WritePlayers(w, homePlayers);
    features.Write(w);
    for (std::uint8_t b : {fullCount, extraMode, batterLimit}) w.Serialize(b);
    w.Serialize(timeLimit);
    w.Serialize(batterBuff);
    w.Serialize(batterLimitValue);
    w.Serialize(timeLimitValue);
    return true;
}

}  // namespace Net::MatchMessages
