#pragma once
#include <span>
#include <string>

#include "tables/StatUnit.h"

// One stat bonus: an amount added to one detail stat (equipment rows list their bonuses in these).
// Only a bonus to a detail stat from B_BreakingBall to R_StaminaBase with a positive amount is
// valid; an invalid bonus is never added to or applied, and says so in the log.
class AddStatData {
  public:
    AddStatData() = default;
    AddStatData(PlayerDetailStat type, int value) : statType(type), statValue(value) {}

    PlayerDetailStat statType = PlayerDetailStat::B_FastBall;
    int statValue = 0;

    bool isValid() const {
        return static_cast<int>(statType) > 0 && statType < PlayerDetailStat::Max && statValue > 0;
    }

    // Adds the other bonus's amount when it names the same stat; another stat changes nothing.
    // Logs "[AddStat] {0}.{1} isn't valid" for an invalid bonus, "[AddStat] Add is failed" for null.
    void Add(const AddStatData* addStat);
    // Adds the amount to entry statType of a 19-entry detail-stat array; an array of another
    // size (or none) changes nothing and logs "[AddStat] apply is failed".
    void ApplyToPlayer(std::span<int> addStat) const;
    // Adds the amount to the unit's detail stat statType; null logs "[AddStat] apply is failed".
    void Apply(StatUnit* stat) const;

    // "-" for an invalid bonus, else "[B_Power] +3".
    std::string ToString() const;

  private:
    // False, after logging, for an invalid bonus.
    bool CheckValid() const;
};
