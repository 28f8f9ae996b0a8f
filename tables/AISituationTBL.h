#pragma once
#include <string_view>
#include <utility>

#include "tables/ListTable.h"

template <typename E>
struct EnumNames;

// Which bases are occupied; Any matches every occupancy where a row allows it.
enum class BaseRunnerState {
    Any = -1,
    None = 0,
    Base1B = 1,
    Base2B = 2,
    Base3B = 3,
    Base1B2B = 4,
    Base1B3B = 5,
    Base2B3B = 6,
    BaseFull = 7
};
// An out, strike or ball count; Any matches every count.
enum class ballCountType { Any = -1, None = 0, One = 1, Two = 2, Three = 3 };
// The score from the batting side's view.
enum class ScoreType { Any = -1, Draw = 0, Lead = 1, Chase = 2 };

template <>
struct EnumNames<BaseRunnerState> {
    using T = BaseRunnerState;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::Any, "Any"},           {T::None, "None"},         {T::Base1B, "Base1B"},
        {T::Base2B, "Base2B"},     {T::Base3B, "Base3B"},     {T::Base1B2B, "Base1B2B"},
        {T::Base1B3B, "Base1B3B"}, {T::Base2B3B, "Base2B3B"}, {T::BaseFull, "BaseFull"}};
};
template <>
struct EnumNames<ballCountType> {
    using T = ballCountType;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::Any, "Any"}, {T::None, "None"}, {T::One, "One"}, {T::Two, "Two"}, {T::Three, "Three"}};
};
template <>
struct EnumNames<ScoreType> {
    using T = ScoreType;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::Any, "Any"}, {T::Draw, "Draw"}, {T::Lead, "Lead"}, {T::Chase, "Chase"}};
};

// One game situation. Every cell is an integer.
struct AISituationData {
    int id = 0;
    int mode = 0;  // read, not used
    BaseRunnerState runnerState = BaseRunnerState::Any;
    ballCountType outCount = ballCountType::Any;
    ballCountType strikeCount = ballCountType::Any;
    ballCountType ballCount = ballCountType::Any;
    ScoreType scoreType = ScoreType::Any;
    int scoreUnitMin = 0;  // lowest score difference (batting side minus fielding side), inclusive
    int scoreUnitMax = 0;  // highest, inclusive
};

// The game situations, in file order.
class AISituationTBL : public ListTable<AISituationTBL, AISituationData> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;

    static AISituationData ParseRow(TableRow& row);

    // The first row of the id, or null; no message.
    static const AISituationData* GetData(int id);
    // The first row whose runner state equals baseState exactly and whose out, strike, ball and
    // score types are Any (-1) or equal; the score range is tested unless one of its bounds is -1.
    // Null when none.
    static const AISituationData* GetData(int baseState, int outCount, int ballCount, int strikeCount,
                                          int scoreType, int scoreUnit);
};
