#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// How the batter's guess of the pitch area relates to the pitch.
enum class GuessPitchType { Success = 1, Failed_Near = 2, Failed_Far = 3, Max = 4 };

// The four pitch areas of the strike zone, as the batter touches them.
enum class PitchDirectionType { pitchArea_1 = 0, pitchArea_2 = 1, pitchArea_3 = 2, pitchArea_4 = 3, Max = 4 };

// The grade of a batting gauge stop, best first.
enum class BattingRelease { Excellent = 0, Great = 1, Nice = 2, Normal = 3, Failed = 4, Max = 5 };

template <>
struct EnumNames<GuessPitchType> {
    using T = GuessPitchType;
    static constexpr std::pair<T, std::string_view> entries[] = {{T::Success, "Success"},
                                                                 {T::Failed_Near, "Failed_Near"},
                                                                 {T::Failed_Far, "Failed_Far"},
                                                                 {T::Max, "Max"}};
};

template <>
struct EnumNames<PitchDirectionType> {
    using T = PitchDirectionType;
    static constexpr std::pair<T, std::string_view> entries[] = {{T::pitchArea_1, "pitchArea_1"},
                                                                 {T::pitchArea_2, "pitchArea_2"},
                                                                 {T::pitchArea_3, "pitchArea_3"},
                                                                 {T::pitchArea_4, "pitchArea_4"},
                                                                 {T::Max, "Max"}};
};

template <>
struct EnumNames<BattingRelease> {
    using T = BattingRelease;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::Excellent, "Excellent"}, {T::Great, "Great"},   {T::Nice, "Nice"},
        {T::Normal, "Normal"},       {T::Failed, "Failed"}, {T::Max, "Max"}};
};
