/*
 * Lists the moods that MatchUtility::GetInningEndEmotionType picks from, and pairs each with its
 * own spelling for code that looks names up by enum type.
 */
#pragma once
#include <string_view>
#include <utility>

// Only declared here: an enum without a specialization fails to compile as soon as its entries are
// used.
template <typename E>
struct EnumNames;

// How a side feels when a half-inning ends, by the score and the runs of the half.
enum class INNING_END_EMOTION_TYPE {
    None = 0,
    // GetPSOMotionType compares the raw numbers, 1 to 3 as one group and 4 and 5 as another, so
    // renumbering these values changes which motions are picked.
    ON_WIN_LOSE_POINT_ZERO = 1,
    ON_WIN_LOSE_POINT_SMALL_SMALL_LEAD = 2,
    ON_WIN_LOSE_POINT_SMALL_BIG_LEAD = 3,
    ON_WIN_LOSE_POINT_SMALL_LEAD_CHANGE = 4,
    ON_WIN_LOSE_POINT_BIG = 5,
    ON_LOSE_SMALL_LEAD_LOSE_POINT_ZERO = 6,
    ON_LOSE_BIG_LEAD_LOSE_POINT_ZERO = 7,
    ON_LOSE_LOSE_POINT = 8,
    ON_FINAL_WIN_LOSE_POINT_ZERO = 9,
    ON_FINAL_WIN_LOSE_POINT = 10,
};

template <>
struct EnumNames<INNING_END_EMOTION_TYPE> {
    using T = INNING_END_EMOTION_TYPE;
    // A new enumerator needs its own row here, since nothing ties the table's length to the enum.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},
        {T::ON_WIN_LOSE_POINT_ZERO, "ON_WIN_LOSE_POINT_ZERO"},
        {T::ON_WIN_LOSE_POINT_SMALL_SMALL_LEAD, "ON_WIN_LOSE_POINT_SMALL_SMALL_LEAD"},
        {T::ON_WIN_LOSE_POINT_SMALL_BIG_LEAD, "ON_WIN_LOSE_POINT_SMALL_BIG_LEAD"},
        {T::ON_WIN_LOSE_POINT_SMALL_LEAD_CHANGE, "ON_WIN_LOSE_POINT_SMALL_LEAD_CHANGE"},
        {T::ON_WIN_LOSE_POINT_BIG, "ON_WIN_LOSE_POINT_BIG"},
        {T::ON_LOSE_SMALL_LEAD_LOSE_POINT_ZERO, "ON_LOSE_SMALL_LEAD_LOSE_POINT_ZERO"},
        {T::ON_LOSE_BIG_LEAD_LOSE_POINT_ZERO, "ON_LOSE_BIG_LEAD_LOSE_POINT_ZERO"},
        {T::ON_LOSE_LOSE_POINT, "ON_LOSE_LOSE_POINT"},
        {T::ON_FINAL_WIN_LOSE_POINT_ZERO, "ON_FINAL_WIN_LOSE_POINT_ZERO"},
        {T::ON_FINAL_WIN_LOSE_POINT, "ON_FINAL_WIN_LOSE_POINT"},
    };
};
