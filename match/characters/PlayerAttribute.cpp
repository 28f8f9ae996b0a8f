/*
 * Turns a player's card into the numbers the match reads: attributes written into the actor's
 * block, composite ratings, and a repertoire with current pitch values. Init binds the player, and
 * optionally the block, before a refresh. A full refresh gathers its card inputs in one
 * AttributeInputs, hands them to the Apply methods by fixed index, and remembers a run that
 * changed nothing so that an identical one can be skipped. The repertoire lives in pitchValue, is
 * refreshed on each full refresh, and feeds the pitch getters. Without a card the ratings fall
 * back to the lower stat limit.
 */
#include "match/characters/PlayerAttribute.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SameBits.h"
#include "match/characters/MatchUtility.h"
#include "match/characters/Player.h"
#include "match/sim/actors/ActorAttribute.h"
#include "model/PlayerBase.h"
#include "tables/AddDefenderTBL.h"
#include "tables/AddRunnerConstTBL.h"
#include "tables/DefaultDefenderTBL.h"
#include "tables/DefaultRunnerConstTBL.h"
#include "tables/GameGlobal.h"
#include "tables/PitchConditionTypes.h"
#include "tables/PlayerCatcherCompetenceTBL.h"

using A = Zelt::Mechanism::ActorAttributeType;

// kept_ is not reset for a new player. It is matched by the values read and the content of the
// block, not by the player, so it cannot be taken for a different set of inputs.
void PlayerAttribute::Init(Match::Player* owner) {
    player = owner;
    const PlayerLevelData* level = owner && owner->playerBase ? owner->playerBase->levelData() : nullptr;
    // Replaces the whole repertoire, so entries of an earlier player do not linger; without a card
    // or level row it ends up empty.
    pitchValue = level ? level->ballStat : std::vector<PlayerPitchStat>{};
}

void PlayerAttribute::Init(Match::Player* owner, Zelt::Mechanism::ActorAttribute* attrib) {
    Init(owner);
    actorAttrib = attrib;
}

namespace {

// The constant tables the attribute formulas read, each with the rows it must hold: a short one
// logs its missing rows at every read, so a refresh over it is never passed over.
std::array<const std::vector<float>*, 4> AttributeTables() {
    return {&DefaultDefenderTBL::Inst().lstData, &AddDefenderTBL::Inst().lstData,
            &DefaultRunnerConstTBL::Inst().lstData, &AddRunnerConstTBL::Inst().lstData};
}

// Same order as AttributeTables, since both are walked with one index. The four counts must add up
// to kAttributeTableValues, 28 + 46 + 23 + 33 = 130, which KeepRefresh checks at compile time.
constexpr std::array<size_t, 4> kAttributeTableRows = {
    static_cast<size_t>(DefaultDefenderData::Max), static_cast<size_t>(AddDefenderData::Max),
    static_cast<size_t>(DefaultRunnerConstType::total), static_cast<size_t>(AddRunnerConstType::total)};

}  // namespace

void PlayerAttribute::RefreshAttributes() {
    if (!actorAttrib) {
        RefreshAttributes_Pitcher();
        return;
    }
    const AttributeInputs in = ReadAttributeInputs();
    // The pitch values are not part of the inputs compared here, so the repertoire is still
    // refreshed when the attribute groups are passed over.
    if (KeptRefreshHolds(in)) {
        RefreshAttributes_Pitcher();
        return;
    }
    // A full copy of the block, taken before the first Apply call, so that the end state can be
    // compared with the start.
    const auto before = actorAttrib->attributeValue;
    ApplyBatter(in);
    ApplyRunner(in);
    RefreshAttributes_Pitcher();
    ApplyDefender(in);
    // Only a refresh that left the block as it was is kept. If a first run changes the block and a
    // second with the same inputs does not, the second is kept and a third can be skipped.
    KeepRefresh(in, engine::SameBits(before, actorAttrib->attributeValue));
}

// The slots of the result are a contract with the Apply methods: 0 to 2 are batting eye, speed and
// steal sense, 3 to 5 need a card, and 6 to 9 are stability, decision, throw speed and throw
// balance. Moving one means changing its reader too.
PlayerAttribute::AttributeInputs PlayerAttribute::ReadAttributeInputs() const {
    using D = PlayerDetailStat;
    // The detail stats read, in the order of the inputs (competence fourth).
    static constexpr std::array<D, 8> kRead = {D::B_BattingEye,  D::R_Speed,        D::B_StealSense,
                                               D::B_Competence,  D::D_STABILITY,    D::D_DECISION,
                                               D::D_THROW_SPEED, D::D_THROW_BALANCE};
    const PlayerBase* card = player ? player->playerBase.get() : nullptr;
    const GameGlobal& global = GameGlobal::Inst();
    const float low = global.minStatusLimit();
    const float high = global.maxStatusLimit();
    // As GetStat gives them, read in one walk over the card's layers.
    std::array<float, kRead.size()> stats;
    if (card) {
        const auto sums = card->GetDetailStats(kRead);
        for (size_t i = 0; i < stats.size(); ++i) stats[i] = static_cast<float>(sums[i]);
    } else {
        // The same fallback GetStat uses without a card, so this path and the single-group
        // refreshes agree.
        stats.fill(low);
    }
    // Ratio_Stat's, with the limits read once.
    auto ratio = [&stats, low, high](size_t at) { return MatchUtility::Ratio(low, high, stats[at]); };
    AttributeInputs in;
    in.values[0] = ratio(0);
    in.values[1] = ratio(1);
    in.values[2] = ratio(2);
    in.card = card != nullptr;
    // Without a card, slots 3 to 5 stay zero and the card flag stays false, which tells
    // ApplyDefender not to write them.
    if (card) {
        // Position stats are scaled to hundredths: a stat of 85 becomes 0.85.
        in.values[3] = card->GetPositionStat(player->position()) * 0.01f;
        in.values[4] = card->GetPositionStat(PlayerPosition::ePP_C) * 0.01f;
        // Every card gets its block chance: any of them may be moved behind the plate.
        const auto competence = static_cast<int>(std::lround(stats[3]));
        // Competence is a float here but a key in the table, so it is rounded to a whole number
        // first. The row gives the chance in ten-thousandths: 2500 becomes 0.25, and a competence
        // without a row gives 0.
        const PlayerCatcherCompetenceData* row = PlayerCatcherCompetenceTBL::Inst().dicData.Find(competence);
        in.values[5] = row ? row->blocking / 10000.0f : 0.0f;
    }
    // Competence, at index 3, is skipped because it only served as a key. The offset of 2 makes
    // room for the three card slots: stats[4] goes to values[6] and stats[7] to values[9].
    for (size_t at = 4; at < kRead.size(); ++at) in.values[at + 2] = ratio(at);
    return in;
}

// Whether the last refresh read the same and left its block as it found it, and this block and the
// tables hold what it left: the same refresh would then leave everything as it is.
bool PlayerAttribute::KeptRefreshHolds(const AttributeInputs& in) const {
    // The block is compared as well as the inputs, because a single-group refresh or other code
    // may have written to it since the kept run.
    if (!kept_.valid || kept_.inputs.card != in.card || !engine::SameBits(kept_.inputs.values, in.values) ||
        !engine::SameBits(kept_.values, actorAttrib->attributeValue))
        return false;
    const auto tables = AttributeTables();
    const float* kept = kept_.tables.data();
    for (size_t i = 0; i < tables.size(); ++i) {
        const size_t rows = kAttributeTableRows[i];
        // The size is tested before memcmp, so the comparison cannot read past the end of a short
        // table. The kept rows lie end to end, hence the step by rows after each table.
        if (tables[i]->size() != rows || std::memcmp(tables[i]->data(), kept, rows * sizeof(float)) != 0)
            return false;
        kept += rows;
    }
    return true;
}

void PlayerAttribute::KeepRefresh(const AttributeInputs& in, bool unchanged) {
    static_assert(kAttributeTableRows[0] + kAttributeTableRows[1] + kAttributeTableRows[2] +
                      kAttributeTableRows[3] ==
                  kAttributeTableValues);
    const auto tables = AttributeTables();
    bool full = true;
    for (size_t i = 0; i < tables.size(); ++i) full = full && tables[i]->size() == kAttributeTableRows[i];
    // A table with a wrong number of rows also rules out keeping the run, which guarantees that
    // the copy below fills kept_.tables exactly.
    kept_.valid = unchanged && full;
    // The old inputs and values may stay behind here; KeptRefreshHolds tests valid before it looks
    // at them.
    if (!kept_.valid) return;
    kept_.inputs = in;
    kept_.values = actorAttrib->attributeValue;
    float* kept = kept_.tables.data();
    // std::copy returns the position after the last value written, so each table starts where the
    // one before it ended, the layout KeptRefreshHolds walks.
    for (const std::vector<float>* table : tables) kept = std::copy(table->begin(), table->end(), kept);
}

// The single-group refreshes do not touch kept_. If one of them changes the block, the comparison
// in KeptRefreshHolds fails and the next full refresh does its work.
void PlayerAttribute::RefreshAttributes_Batter() {
    if (actorAttrib) actorAttrib->SetAttrib(A::B_ChaseAccelRate, Ratio(PlayerDetailStat::B_BattingEye));
}

void PlayerAttribute::RefreshAttributes_Runner() {
    if (!actorAttrib) return;
    // Only slots 1 and 2 are filled because ApplyRunner reads no others; the rest stay zero.
    AttributeInputs in;
    in.values[1] = Ratio(PlayerDetailStat::R_Speed);
    in.values[2] = Ratio(PlayerDetailStat::B_StealSense);
    ApplyRunner(in);
}

void PlayerAttribute::RefreshAttributes_Defender() {
    if (actorAttrib) ApplyDefender(ReadAttributeInputs());
}

void PlayerAttribute::RefreshDefenseSpeed() {
    if (actorAttrib)
        ApplyDefenseSpeed(Ratio(PlayerDetailStat::D_STABILITY), Ratio(PlayerDetailStat::D_DECISION));
}

void PlayerAttribute::RefreshDefenseThrow() {
    if (actorAttrib)
        ApplyDefenseThrow(Ratio(PlayerDetailStat::D_THROW_SPEED), Ratio(PlayerDetailStat::D_THROW_BALANCE));
}

void PlayerAttribute::ApplyBatter(const AttributeInputs& in) {
    actorAttrib->SetAttrib(A::B_ChaseAccelRate, in.values[0]);
}

void PlayerAttribute::ApplyRunner(const AttributeInputs& in) {
    for (A type : {A::R_Default_Speed, A::R_Default_SlidingJudge, A::R_Default_StealBase_SlidingJudge})
        actorAttrib->SetAttrib(type, in.values[1]);
    // Covers the whole run of enumerators between the two names, ends included, with steal sense.
    // It depends on the enum's order: a type inserted between them is written here as well.
    for (int type = static_cast<int>(A::R_AddRun_Spurt);
         type <= static_cast<int>(A::R_AddStat_Steal_DelayTime); ++type)
        actorAttrib->SetAttrib(static_cast<A>(type), in.values[2]);
}

void PlayerAttribute::ApplyDefender(const AttributeInputs& in) {
    // Without a card the three position values already in the block are left as they are, while
    // the speed and throw groups are still written from the fallback ratios.
    if (in.card) {
        actorAttrib->SetPositionStat(A::D_Position, in.values[3]);
        actorAttrib->SetPositionStat(A::C_Position, in.values[4]);
        actorAttrib->SetPositionStat(A::Catcher_Block_Probability, in.values[5]);
    }
    ApplyDefenseSpeed(in.values[6], in.values[7]);
    ApplyDefenseThrow(in.values[8], in.values[9]);
}

void PlayerAttribute::ApplyDefenseSpeed(float stability, float decision) {
    actorAttrib->SetAttrib(A::Safe_Zone_Speed, stability);
    actorAttrib->SetAttrib(A::Safe_Zone_Start_Speed, stability);
    for (A type :
         {A::Tough_Zone_Speed, A::Tough_Zone_Start_Speed, A::Dynamic_Zone_Speed, A::Dynamic_Zone_Start_Speed,
          A::Full_Speed_Reach_Dist, A::Tough_Zone_Chance, A::Dynamic_Zone_Chance})
        actorAttrib->SetAttrib(type, decision);
    // The fence delay follows stability like the safe zone, not decision like the tough and
    // dynamic zones above.
    actorAttrib->SetAttrib(A::Fence_Play_Delay, stability);
}

void PlayerAttribute::ApplyDefenseThrow(float speed, float balance) {
    actorAttrib->SetAttrib(A::Base_Throw_Speed_KPH, speed);
    // Another inclusive walk over neighbouring enumerators: all of them take balance, and only the
    // throw speed set above takes the speed ratio.
    for (int type = static_cast<int>(A::Throw_Speed_Deviation);
         type <= static_cast<int>(A::Throw_CancelDelay_Probability); ++type)
        actorAttrib->SetAttrib(static_cast<A>(type), balance);
}

float PlayerAttribute::Ratio(PlayerDetailStat type) const { return MatchUtility::Ratio_Stat(GetStat(type)); }

void PlayerAttribute::RefreshAttributes_Pitcher() {
    const PlayerBase* card = player ? player->playerBase.get() : nullptr;
    const PlayerLevelData* level = card ? card->levelData() : nullptr;
    // Without a level row the repertoire keeps the values it had.
    if (!level) return;
    const std::span<const PlayerPitchStat> pitches = level->ballStat;
    // Up to eight pitches' values to a walk over the card's layers.
    std::array<std::array<int, PlayerBase::PitchStatCount>, 8> values;
    // The last batch may be shorter: ten pitches are read as eight and then two. The loop runs
    // over the level row's list, not pitchValue, so appending below does not disturb it.
    for (size_t first = 0; first < pitches.size(); first += values.size()) {
        const size_t count = std::min(values.size(), pitches.size() - first);
        card->GetPitchStats(pitches.subspan(first, count), std::span(values).first(count));
        for (size_t i = 0; i < count; ++i) {
            const int pitchTID = pitches[first + i].pitchTID;
            PlayerPitchStat* entry = Find(pitchTID);
            // A pitch the level row has gained since Init is appended. Appending can move the
            // vector's storage, so entry is looked up anew for each pitch and not held across
            // rounds.
            if (!entry) entry = &pitchValue.emplace_back(pitchTID);
            entry->stats = values[i];
        }
    }
}

float PlayerAttribute::GetStat(PlayerDetailStat type) const {
    return player && player->playerBase ? static_cast<float>(player->playerBase->GetStat(type))
                                        : GameGlobal::Inst().minStatusLimit();
}

float PlayerAttribute::GetStat(PlayerStat type) const {
    using D = PlayerDetailStat;
    switch (type) {
        case PlayerStat::B_Contact:
            // The mean keeps fractions: 60 and 71 give 65.5.
            return Mean(D::B_FastBall, D::B_BreakingBall);
        case PlayerStat::B_Power:
            return GetStat(D::B_Power);
        case PlayerStat::B_BattingEye:
            return GetStat(D::B_BattingEye);
        case PlayerStat::B_Catcher:
            return Mean(D::B_Competence, D::B_Lead);
        case PlayerStat::D_Defense:
            return Mean(D::D_STABILITY, D::D_DECISION);
        case PlayerStat::D_Throw:
            return Mean(D::D_THROW_SPEED, D::D_THROW_BALANCE);
        case PlayerStat::R_Sense:
            return GetStat(D::B_StealSense);
        case PlayerStat::R_Stamina:
            return GetStat(D::R_StaminaBase);
        case PlayerStat::P_Mental:
            return Mean(D::P_Command_Normal, D::P_Command_Crisis);
        default:
            return GameGlobal::Inst().minStatusLimit();
    }
}

// Stamina falls back to 0 without a card, unlike the ratings, which fall back to the lower stat
// limit.
float PlayerAttribute::GetStaminaValue(StaminaType type) const {
    return player && player->playerBase ? static_cast<float>(player->playerBase->GetStat(type)) : 0.0f;
}

PlayerPitchStat* PlayerAttribute::Find(int pitchTID) {
    for (PlayerPitchStat& pitch : pitchValue)
        if (pitch.pitchTID == pitchTID) return &pitch;
    return nullptr;
}

const PlayerPitchStat* PlayerAttribute::GetPitch(int pitchTID) const {
    // The cast only lets the non-const Find be shared; Find changes nothing and the result is
    // handed on as const.
    const PlayerPitchStat* pitch = const_cast<PlayerAttribute*>(this)->Find(pitchTID);
    if (!pitch) {
        engine::Log::Error("Not Exist Pitch : {0}", pitchTID);
        return nullptr;
    }
    // An entry that exists but is not valid gives null without a log line, so callers have to test
    // the result in both cases.
    return pitch->isValid() ? pitch : nullptr;
}

KindType PlayerAttribute::GetPitchKindType(int pitchTID) const {
    const PlayerPitchStat* pitch = GetPitch(pitchTID);
    return pitch ? pitch->kindType() : KindType::None;
}

float PlayerAttribute::GetPitchStat(int pitchTID, PitchStatType type) const {
    const PlayerPitchStat* pitch = GetPitch(pitchTID);
    // Max is turned away before it can be used as an index into the pitch's values.
    if (!pitch || type == PitchStatType::Max) return GameGlobal::Inst().minStatusLimit();
    return static_cast<float>((*pitch)[type]);
}

int PlayerAttribute::GetFirstPitchTID() const {
    for (const PlayerPitchStat& pitch : pitchValue)
        if (pitch.isValid()) return pitch.pitchTID;
    return 0;
}

int PlayerAttribute::GetRandomPitchTID() const {
    if (pitchValue.empty()) return 0;
    // The drawn entry is not tested for validity, unlike in GetFirstPitchTID, so GetPitch can
    // still answer null for its id.
    return pitchValue[engine::Random::Range(0, static_cast<int>(pitchValue.size()))].pitchTID;
}

// This and the three orders below use a strict less-than, as std::sort requires: of two equal
// entries neither comes before the other.
bool PlayerAttribute::SortByControl(const PlayerPitchStat& a, const PlayerPitchStat& b) {
    return a.control() < b.control();
}

bool PlayerAttribute::SortByBallPower(const PlayerPitchStat& a, const PlayerPitchStat& b) {
    return a.ballPower() < b.ballPower();
}

bool PlayerAttribute::SortByVelocity(const PlayerPitchStat& a, const PlayerPitchStat& b) {
    return a.velocity() < b.velocity();
}

bool PlayerAttribute::SortByMovement(const PlayerPitchStat& a, const PlayerPitchStat& b) {
    return a.movement() < b.movement();
}

engine::Vector2 PlayerAttribute::GetRandomPitchPos(bool) {
    const engine::Rect zone = MatchUtility::strikeZoneSize();
    // The middle third each way, with x centred on 0. A zone 6 wide and 9 high starting at y 2
    // gives x from -1 to 1 and y from 5 to 8.
    return {engine::Random::Range(-zone.width / 6.0f, zone.width / 6.0f),
            engine::Random::Range(zone.yMin() + zone.height / 3.0f, zone.yMin() + zone.height * 2.0f / 3.0f)};
}
