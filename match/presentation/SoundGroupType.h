#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// The groups of the sound list; each group has its own volume (SoundGroupTBL).
enum class SoundGroupType { BGM = 1, Effect = 2, Cheer = 3, Max = 4 };

template <>
struct EnumNames<SoundGroupType> {
    using G = SoundGroupType;
    static constexpr std::pair<G, std::string_view> entries[] = {
        {G::BGM, "BGM"}, {G::Effect, "Effect"}, {G::Cheer, "Cheer"}, {G::Max, "Max"}};
};
