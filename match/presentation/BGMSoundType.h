#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// The lobby's music tracks; each is a key of the music player and of the sound list's BGM group.
enum class BGMSoundType { Main_1 = 1, Main_2 = 2, Main_3 = 3, Max = 4 };

template <>
struct EnumNames<BGMSoundType> {
    using B = BGMSoundType;
    static constexpr std::pair<B, std::string_view> entries[] = {
        {B::Main_1, "Main_1"}, {B::Main_2, "Main_2"}, {B::Main_3, "Main_3"}, {B::Max, "Max"}};
};
