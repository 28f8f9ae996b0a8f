/*
 * Keeps a player's detail stats, the stats derived from them, the pitch records and the stamina in
 * step. A detail write goes through Set, which stores the value, has ConvertToType pick the
 * derived stat, recomputes that one and then notifies the listener. Pitch writes find their record
 * by a linear search on the id and touch no derived stat. The whole-unit operations at the end
 * work on the arrays directly and recompute nothing, so derived stats arrive there as the source
 * holds them.
 */
#include "tables/StatUnit.h"

#include "engine/Log.h"
#include "engine/Mathf.h"
#include "tables/PlayerPitchStat.h"

namespace {

// An enum can carry any integer cast to it, and Detail() indexes the array unchecked, so the
// public accessors test the type here first.
bool IsDetail(PlayerDetailStat type) {
    int index = static_cast<int>(type);
    return index >= 0 && index < StatUnit::DetailCount;
}

}  // namespace

// The special members are defaulted here because the vector of pitch records needs the complete
// PlayerPitchStat. Copying or assigning a unit also takes its onRefresh, unlike CopyTo.
StatUnit::StatUnit() = default;
StatUnit::StatUnit(const StatUnit&) = default;
StatUnit::StatUnit(StatUnit&&) noexcept = default;
StatUnit& StatUnit::operator=(const StatUnit&) = default;
StatUnit& StatUnit::operator=(StatUnit&&) noexcept = default;
StatUnit::~StatUnit() = default;

StatUnit StatUnit::Build() { return StatUnit{}; }

// Ids 101, 102, 101 give two records, 101 and 102, and one logged error.
std::optional<StatUnit> StatUnit::Build(std::span<const int> pitchTIDs) {
    if (pitchTIDs.empty()) return std::nullopt;
    StatUnit unit;
    for (int pitchTID : pitchTIDs) {
        bool repeated = false;
        // Compares ids directly instead of calling GetPitchStat, which never finds an id of 0 or
        // less and so would miss such a repeat.
        for (const PlayerPitchStat& pitch : unit.pitchStats) repeated |= pitch.pitchTID == pitchTID;
        if (repeated) {
            engine::Log::Error("[StatUnit] pitch {0} is given twice; the first record is kept", pitchTID);
            continue;
        }
        unit.pitchStats.emplace_back(pitchTID);
    }
    return unit;
}

void StatUnit::OnRefresh() const {
    if (onRefresh) onRefresh();
}

// The derived stat is recomputed before the notification, so a listener reads matching numbers.
// R_Speed feeds no derived stat, but its write still notifies.
void StatUnit::Set(PlayerDetailStat type, int value) {
    if (!IsDetail(type)) return;
    detailStats[static_cast<int>(type)] = value;
    CalcStat(type);
    OnRefresh();
}

// Each pass is a full Set, so the listener runs 19 times and can see halfway states: setting 60
// over zeros makes B_Contact 10 after the first pass and 60 only after the sixth.
void StatUnit::Set(int value) {
    for (int d = 0; d < DetailCount; ++d) Set(static_cast<PlayerDetailStat>(d), value);
}

// Going through Set gives an added value the same recomputation and notification as a set one.
void StatUnit::Add(PlayerDetailStat type, int value) {
    if (!IsDetail(type)) return;
    Set(type, Detail(type) + value);
}

void StatUnit::Add(int value) {
    for (int d = 0; d < DetailCount; ++d) Add(static_cast<PlayerDetailStat>(d), value);
}

int StatUnit::Get(PlayerDetailStat type) const { return IsDetail(type) ? Detail(type) : -1; }

int StatUnit::Get(PlayerStat type) const {
    int index = static_cast<int>(type);
    return index >= 0 && index < StatCount ? stats[index] : -1;
}

// Must agree with the inputs CalcStat reads for each derived stat; a detail stat mapped elsewhere
// would leave its derived value stale after a Set.
PlayerStat StatUnit::ConvertToType(PlayerDetailStat detailStat) {
    using D = PlayerDetailStat;
    switch (detailStat) {
        case D::B_FastBall:
        case D::B_BreakingBall:
        case D::B_CourceLT:
        case D::B_CourceRT:
        case D::B_CourceRB:
        case D::B_CourceLB:
            return PlayerStat::B_Contact;
        case D::B_Power:
            return PlayerStat::B_Power;
        case D::B_BattingEye:
            return PlayerStat::B_BattingEye;
        case D::B_Competence:
        case D::B_Lead:
            return PlayerStat::B_Catcher;
        case D::B_StealSense:
            return PlayerStat::R_Sense;
        case D::P_Command_Normal:
        case D::P_Command_Crisis:
            return PlayerStat::P_Mental;
        case D::D_STABILITY:
        case D::D_DECISION:
            return PlayerStat::D_Defense;
        case D::D_THROW_SPEED:
        case D::D_THROW_BALANCE:
            return PlayerStat::D_Throw;
        case D::R_StaminaBase:
            return PlayerStat::R_Stamina;
        default:
            return PlayerStat::Max;
    }
}

int StatUnit::CalcStat(PlayerDetailStat detailStat) {
    PlayerStat statType = ConvertToType(detailStat);
    return statType == PlayerStat::Max ? -1 : CalcStat(statType);
}

// Reads detail stats only, never another derived stat, so derived stats can be recomputed in any
// order.
int StatUnit::CalcStat(PlayerStat statType) {
    using D = PlayerDetailStat;
    int value = 0;
    switch (statType) {
        case PlayerStat::B_Contact:
            value = RoundedMean(CalcContactStat());
            break;
        case PlayerStat::B_Power:
            value = Detail(D::B_Power);
            break;
        case PlayerStat::B_BattingEye:
            value = Detail(D::B_BattingEye);
            break;
        case PlayerStat::B_Catcher:
            value = PairMean(D::B_Competence, D::B_Lead);
            break;
        case PlayerStat::D_Defense:
            value = PairMean(D::D_STABILITY, D::D_DECISION);
            break;
        case PlayerStat::D_Throw:
            value = PairMean(D::D_THROW_SPEED, D::D_THROW_BALANCE);
            break;
        case PlayerStat::R_Sense:
            value = Detail(D::B_StealSense);
            break;
        case PlayerStat::R_Stamina:
            value = Detail(D::R_StaminaBase);
            break;
        case PlayerStat::P_Mental:
            value = PairMean(D::P_Command_Normal, D::P_Command_Crisis);
            break;
        default:
            // Leaves before the store below, which Max would index past the end of stats.
            return -1;
    }
    stats[static_cast<int>(statType)] = value;
    return value;
}

// Relies on the six contact stats holding indexes 0 to 5 with B_CourceLB last; the divisor is
// fixed to that count. Values 70 to 75 sum to 435 and give 72.5, which CalcStat rounds to 73.
float StatUnit::CalcContactStat() const {
    int sum = 0;
    for (int d = 0; d <= static_cast<int>(PlayerDetailStat::B_CourceLB); ++d) sum += detailStats[d];
    return static_cast<float>(sum) / 6.0f;
}

// The mean is taken in single precision, then widened and rounded with halves away from zero.
int StatUnit::RoundedMean(float mean) { return engine::Mathf::RoundAwayFromZero(mean); }

// The sum is halved as a float so the half survives until rounding: 71 and 74 give 72.5, then 73,
// where integer division would give 72.
int StatUnit::PairMean(PlayerDetailStat a, PlayerDetailStat b) const {
    return RoundedMean(static_cast<float>(Detail(a) + Detail(b)) * 0.5f);
}

PlayerPitchStat* StatUnit::GetPitchStat(int pitchTID) {
    if (pitchTID <= 0) return nullptr;
    for (PlayerPitchStat& pitch : pitchStats)
        if (pitch.pitchTID == pitchTID) return &pitch;
    return nullptr;
}

const PlayerPitchStat* StatUnit::GetPitchStat(int pitchTID) const {
    // The cast only shares the search; the other overload changes nothing, and the result is const
    // again.
    return const_cast<StatUnit*>(this)->GetPitchStat(pitchTID);
}

// Appending may move the records, so a pointer or reference taken from pitchStats earlier must not
// be used after this call.
PlayerPitchStat& StatUnit::GetOrAddPitch(int pitchTID) {
    if (PlayerPitchStat* pitch = GetPitchStat(pitchTID)) return *pitch;
    return pitchStats.emplace_back(pitchTID);
}

void StatUnit::Set(int pitchTID, int value) { GetOrAddPitch(pitchTID).stats.fill(value); }

void StatUnit::Set(int pitchTID, PitchStatType statType, int value) {
    GetOrAddPitch(pitchTID)[statType] = value;
}

void StatUnit::Set(PitchStatType statType, int value) {
    for (PlayerPitchStat& pitch : pitchStats)
        if (pitch.isValid()) pitch[statType] = value;
}

void StatUnit::Add(int pitchTID, int value) {
    if (PlayerPitchStat* pitch = GetPitchStat(pitchTID))
        for (int& stat : pitch->stats) stat += value;
}

void StatUnit::Add(int pitchTID, PitchStatType statType, int value) {
    if (PlayerPitchStat* pitch = GetPitchStat(pitchTID)) (*pitch)[statType] += value;
}

void StatUnit::Add(PitchStatType statType, int value) {
    for (PlayerPitchStat& pitch : pitchStats)
        if (pitch.isValid()) pitch[statType] += value;
}

// A missing pitch answers 0, whereas an invalid detail or derived stat answers -1.
int StatUnit::Get(int pitchTID) const {
    const PlayerPitchStat* pitch = GetPitchStat(pitchTID);
    return pitch ? pitch->average() : 0;
}

int StatUnit::Get(int pitchTID, PitchStatType statType) const {
    const PlayerPitchStat* pitch = GetPitchStat(pitchTID);
    return pitch ? (*pitch)[statType] : 0;
}

// Integer division drops the fraction: 70, 71 and 71 sum to 212 and give 70. The count check keeps
// a unit without valid records from dividing by zero.
int StatUnit::Get(PitchStatType type) const {
    int sum = 0;
    int count = 0;
    for (const PlayerPitchStat& pitch : pitchStats) {
        if (!pitch.isValid()) continue;
        sum += pitch[type];
        ++count;
    }
    return count > 0 ? sum / count : 0;
}

void StatUnit::Add(StaminaType type, int value) { stamina.Add(type, value); }

// The type is used as an index without a check, so it must be a real stamina type, not Max.
int StatUnit::GetStamina(StaminaType type) const { return stamina.value[static_cast<int>(type)]; }

void StatUnit::Reset() {
    detailStats = {};
    stats = {};
    pitchStats.clear();
    stamina.value = {};
    OnRefresh();
}

// onRefresh is not copied, so this unit keeps its own listener, which is called once everything is
// in place.
void StatUnit::CopyTo(const StatUnit& source) {
    stats = source.stats;
    pitchStats = source.pitchStats;
    detailStats = source.detailStats;
    stamina = source.stamina;
    OnRefresh();
}

// Summed derived stats can differ from recomputed ones: two units whose contact mean is 72.5 each
// hold 73 and add to 146, while the summed details average 145. A later Set of a contact detail
// replaces the 146 with a value computed from the details.
void StatUnit::AddTo(const StatUnit& source) {
    for (int i = 0; i < StatCount; ++i) stats[i] += source.stats[i];
    for (const PlayerPitchStat& pitch : source.pitchStats) {
        PlayerPitchStat* own = GetPitchStat(pitch.pitchTID);
        if (!own) continue;
        for (int i = 0; i < static_cast<int>(PitchStatType::Max); ++i) own->stats[i] += pitch.stats[i];
    }
    for (int i = 0; i < DetailCount; ++i) detailStats[i] += source.detailStats[i];
    for (int i = 0; i < static_cast<int>(StaminaType::Max); ++i) stamina.value[i] += source.stamina.value[i];
}
