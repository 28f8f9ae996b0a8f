/*
 * Distinguishes the ways a match can be run and gives each a printable name, held in a table built
 * at compile time.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// How a match is played: the kind of play module that runs it.
enum class PlayModuleType {
    // None and Max bracket the four real kinds, 1 to 4, so a loop over the kinds starts after None
    // and stops before Max.
    None = 0,
    SinglePlay = 1,
    NetPlay = 2,
    PracticePlay = 3,
    TutorialPlay = 4,
    Max = 5
};

template <>
struct EnumNames<PlayModuleType> {
    using T = PlayModuleType;
    static constexpr std::pair<T, std::string_view> entries[] = {{T::None, "None"},
                                                                 {T::SinglePlay, "SinglePlay"},
                                                                 {T::NetPlay, "NetPlay"},
                                                                 {T::PracticePlay, "PracticePlay"},
                                                                 {T::TutorialPlay, "TutorialPlay"},
                                                                 {T::Max, "Max"}};
};
