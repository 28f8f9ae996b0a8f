#pragma once
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/PlayerStamina.h"

template <typename E>
struct EnumNames;

struct PlayerPitchStat;
enum class PitchStatType;

// The 19 detail stats, by index. Each feeds one derived stat (StatUnit::ConvertToType).
enum class PlayerDetailStat {
    B_FastBall = 0,
    B_BreakingBall = 1,
    B_CourceLT = 2,
    B_CourceRT = 3,
    B_CourceRB = 4,
    B_CourceLB = 5,
    B_Power = 6,
    B_BattingEye = 7,
    B_Competence = 8,
    B_Lead = 9,
    B_StealSense = 10,
    P_Command_Normal = 11,
    P_Command_Crisis = 12,
    D_STABILITY = 13,
    D_DECISION = 14,
    D_THROW_SPEED = 15,
    D_THROW_BALANCE = 16,
    R_Speed = 17,
    R_StaminaBase = 18,
    Max = 19,
};

// The 9 derived stats, by index.
enum class PlayerStat {
    B_Contact = 0,
    B_Power = 1,
    B_BattingEye = 2,
    B_Catcher = 3,
    D_Defense = 4,
    D_Throw = 5,
    R_Sense = 6,
    R_Stamina = 7,
    P_Mental = 8,
    Max = 9,
};

template <>
struct EnumNames<PlayerDetailStat> {
    static constexpr std::pair<PlayerDetailStat, std::string_view> entries[] = {
        {PlayerDetailStat::B_FastBall, "B_FastBall"},
        {PlayerDetailStat::B_BreakingBall, "B_BreakingBall"},
        {PlayerDetailStat::B_CourceLT, "B_CourceLT"},
        {PlayerDetailStat::B_CourceRT, "B_CourceRT"},
        {PlayerDetailStat::B_CourceRB, "B_CourceRB"},
        {PlayerDetailStat::B_CourceLB, "B_CourceLB"},
        {PlayerDetailStat::B_Power, "B_Power"},
        {PlayerDetailStat::B_BattingEye, "B_BattingEye"},
        {PlayerDetailStat::B_Competence, "B_Competence"},
        {PlayerDetailStat::B_Lead, "B_Lead"},
        {PlayerDetailStat::B_StealSense, "B_StealSense"},
        {PlayerDetailStat::P_Command_Normal, "P_Command_Normal"},
        {PlayerDetailStat::P_Command_Crisis, "P_Command_Crisis"},
        {PlayerDetailStat::D_STABILITY, "D_STABILITY"},
        {PlayerDetailStat::D_DECISION, "D_DECISION"},
        {PlayerDetailStat::D_THROW_SPEED, "D_THROW_SPEED"},
        {PlayerDetailStat::D_THROW_BALANCE, "D_THROW_BALANCE"},
        {PlayerDetailStat::R_Speed, "R_Speed"},
        {PlayerDetailStat::R_StaminaBase, "R_StaminaBase"},
        {PlayerDetailStat::Max, "Max"},
    };
};

template <>
struct EnumNames<PlayerStat> {
    static constexpr std::pair<PlayerStat, std::string_view> entries[] = {
        {PlayerStat::B_Contact, "B_Contact"},       {PlayerStat::B_Power, "B_Power"},
        {PlayerStat::B_BattingEye, "B_BattingEye"}, {PlayerStat::B_Catcher, "B_Catcher"},
        {PlayerStat::D_Defense, "D_Defense"},       {PlayerStat::D_Throw, "D_Throw"},
        {PlayerStat::R_Sense, "R_Sense"},           {PlayerStat::R_Stamina, "R_Stamina"},
        {PlayerStat::P_Mental, "P_Mental"},         {PlayerStat::Max, "Max"},
    };
};

// One complete set of a player's numbers: detail stats, the derived stats kept up to date from
// them on every Set or Add, one record per pitch (in insertion order) and the stamina values. A
// card sums several of these as layers. Every write of a detail stat calls onRefresh; pitch and
// stamina writes do not. A unit owns all its records; values move between units by copy.
class StatUnit {
  public:
    static constexpr int DetailCount = static_cast<int>(PlayerDetailStat::Max);
    static constexpr int StatCount = static_cast<int>(PlayerStat::Max);

    // Out of line so that holding a unit does not need the pitch record's definition.
    StatUnit();
    StatUnit(const StatUnit&);
    StatUnit(StatUnit&&) noexcept;
    StatUnit& operator=(const StatUnit&);
    StatUnit& operator=(StatUnit&&) noexcept;
    ~StatUnit();

    // All numbers 0, no pitches.
    static StatUnit Build();
    // As Build() plus a zero record per id in order; null for no ids. A repeated id is the
    // caller's mistake: it is logged and the first record kept.
    static std::optional<StatUnit> Build(std::span<const int> pitchTIDs);

    std::array<int, DetailCount> detailStats{};
    std::array<int, StatCount> stats{};
    std::vector<PlayerPitchStat> pitchStats;
    PlayerStamina stamina;
    std::function<void()> onRefresh;

    void OnRefresh() const;

    // Detail stats: an index outside 0..18 is ignored by Set and Add and answered -1 by Get.
    void Set(PlayerDetailStat type, int value);
    void Set(int value);
    void Add(PlayerDetailStat type, int value);
    void Add(int value);
    int Get(PlayerDetailStat type) const;
    int Get(PlayerStat type) const;

    // The derived stat a detail stat feeds; Max for R_Speed and for indexes outside 0..18.
    static PlayerStat ConvertToType(PlayerDetailStat detailStat);
    // Recomputes the derived stat fed by detailStat and returns it; -1 for R_Speed and outside 0..18.
    int CalcStat(PlayerDetailStat detailStat);
    // Recomputes one derived stat (0..8) from the detail stats and returns it.
    int CalcStat(PlayerStat statType);
    // Mean of the six contact detail stats in single precision, unrounded.
    float CalcContactStat() const;

    // Pitches (never notify). A pitch id of 0 or less is never found.
    PlayerPitchStat* GetPitchStat(int pitchTID);
    const PlayerPitchStat* GetPitchStat(int pitchTID) const;
    // Get-or-add the record, then set all four values / one value.
    void Set(int pitchTID, int value);
    void Set(int pitchTID, PitchStatType statType, int value);
    // One value of every valid record.
    void Set(PitchStatType statType, int value);
    // Adds to an existing record only.
    void Add(int pitchTID, int value);
    void Add(int pitchTID, PitchStatType statType, int value);
    void Add(PitchStatType statType, int value);
    // The record's average / value, 0 without a record.
    int Get(int pitchTID) const;
    int Get(int pitchTID, PitchStatType statType) const;
    // The integer mean of the named value over the valid records; 0 without one.
    int Get(PitchStatType type) const;

    // Stamina (never notifies).
    void Add(StaminaType type, int value);
    int GetStamina(StaminaType type) const;
    int Get(StaminaType type) const { return GetStamina(type); }

    // All numbers 0 and no pitches; keeps onRefresh; notifies.
    void Reset();
    // Makes this unit a copy of source (derived stats copied as they stand); notifies.
    void CopyTo(const StatUnit& source);
    // Adds source in, element by element (derived stats summed as they stand, not recomputed);
    // pitches this unit lacks are skipped. Does not notify.
    void AddTo(const StatUnit& source);

  private:
    PlayerPitchStat& GetOrAddPitch(int pitchTID);
    static int RoundedMean(float mean);
    int PairMean(PlayerDetailStat a, PlayerDetailStat b) const;
    int Detail(PlayerDetailStat type) const { return detailStats[static_cast<int>(type)]; }
};
