/*
 * Picks a launch force in two steps: GetData finds the row for a power difference, then
 * GetBattingSpeed draws one of its ranges and a point inside it.
 */
#include "match/ball/BattingSpeedTBL.h"

#include "engine/Random.h"
#include "match/situation/BattingStat.h"
#include "tables/TableLoading.h"
#include "tables/TableLog.h"

constexpr TableInfo BattingSpeedTBL::info{"BattingSpeedTBL", "KQ", "BattingSpeed"};

float BattingSpeedData::GetBattingSpeed() const {
    // Drawn in its own statement so that the order of the two random calls is fixed; as arguments
    // of one call their order would be unspecified.
    const int draw = engine::Random::Range(0, 10000);
    return GetBattingSpeed(draw, engine::Random::value());
}

float BattingSpeedData::GetBattingSpeed(int draw, float uniform) const {
    std::array<int, BattingSpeedTBL::rangeCount> chances{};
    for (int i = 0; i < BattingSpeedTBL::rangeCount; ++i) chances[i] = range_data[i].probability;
    // With chances 5000, 3000 and 2000, a draw of 7999 picks index 1 and 8000 picks index 2.
    const int index = BattingStat::PickRange(chances, draw);
    if (index < 0) return BattingSpeedTBL::kNoRangeSpeed;
    const BattingSpeedRange& range = range_data[index];
    // For a range of 80 to 90 the top is 91, so a uniform value of 0.5 gives 85.5.
    const float top = range.battingspeed_max + 1.0f;
    return range.battingspeed_min + (top - range.battingspeed_min) * uniform;
}

BattingSpeedData BattingSpeedTBL::ParseRow(TableRow& row) {
    BattingSpeedData data;
    data.min = row.Int(0);
    data.max = row.Int(1);
    // Three columns a range: 2-4, 5-7 and 8-10.
    for (int i = 0; i < rangeCount; ++i)
        data.range_data[i] = {row.Float(2 + 3 * i), row.Float(3 + 3 * i), row.Int(4 + 3 * i)};
    return data;
}

const BattingSpeedData* BattingSpeedTBL::GetData(float stat) {
    const int s = BattingStat::Key(stat);
    const BattingSpeedData* data =
        FindFirst([s](const BattingSpeedData& d) { return d.min <= s && s <= d.max; });
    if (!data) TableLog::NotExists(Inst(), "BattingSpeed", s);
    return data;
}

template class ListTable<BattingSpeedTBL, BattingSpeedData>;
