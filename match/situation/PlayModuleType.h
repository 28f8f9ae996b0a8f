#pragma once
#include "foundation/EnumName.h"

// How a match is played: the kind of play module that runs it.
enum class PlayModuleType {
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
    static constexpr EnumName<T> entries[] = {{T::None, "None"},
                                              {T::SinglePlay, "SinglePlay"},
                                              {T::NetPlay, "NetPlay"},
                                              {T::PracticePlay, "PracticePlay"},
                                              {T::TutorialPlay, "TutorialPlay"},
                                              {T::Max, "Max"}};
};
