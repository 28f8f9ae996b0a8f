#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// The supporters' cheers of each side; each is a key of the cheer player and of the sound list's
// Cheer group. Max holds no fixed clip: it plays a cheer song chosen by file name.
enum class CheerSoundType {
    Hit_Home = 1,
    Homerun_Home = 2,
    StrikeOut_Home = 3,
    Hit_Away = 4,
    Homerun_Away = 5,
    StrikeOut_Away = 6,
    Max = 7
};

template <>
struct EnumNames<CheerSoundType> {
    using C = CheerSoundType;
    static constexpr std::pair<C, std::string_view> entries[] = {
        {C::Hit_Home, "Hit_Home"}, {C::Homerun_Home, "Homerun_Home"}, {C::StrikeOut_Home, "StrikeOut_Home"},
        {C::Hit_Away, "Hit_Away"}, {C::Homerun_Away, "Homerun_Away"}, {C::StrikeOut_Away, "StrikeOut_Away"},
        {C::Max, "Max"},
    };
};
