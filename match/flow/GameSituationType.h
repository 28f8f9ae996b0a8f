/*
 * Lists the play-by-play events and pairs each with its text name, so that code working on
 * EnumNames can turn a value into a name.
 */
#pragma once
#include <string_view>
#include <utility>

// Declared only, so this header can specialise it without including the general definition.
template <typename E>
struct EnumNames;

namespace Match {

// The notable events of the play-by-play.
enum class GameSituationType {
    HIT = 0,  // single
    HIT_2B = 1,
    HIT_3B = 2,
    HR = 3,
    BB = 4,
    HBP = 5,
    SF = 6,
    SAC = 7,
    E = 8,  // reached on error
    SB = 9,
    CS = 10,
    OOB = 11,  // runner out on the bases
    SO = 12,
    GO = 13,
    AO = 14,
    GDP = 15,
    TP = 16,
    CHANGE_IN = 17,
    CHANGE_OUT = 18,
    // One past the last event, and the default of an entry whose event is not set; a new event has
    // to go before it and raise it.
    Max = 19,
};

}  // namespace Match

template <>
struct EnumNames<Match::GameSituationType> {
    using T = Match::GameSituationType;
    // Each enumerator has its pair here; a new one needs a line in both places.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::HIT, "HIT"},
        {T::HIT_2B, "HIT_2B"},
        {T::HIT_3B, "HIT_3B"},
        {T::HR, "HR"},
        {T::BB, "BB"},
        {T::HBP, "HBP"},
        {T::SF, "SF"},
        {T::SAC, "SAC"},
        {T::E, "E"},
        {T::SB, "SB"},
        {T::CS, "CS"},
        {T::OOB, "OOB"},
        {T::SO, "SO"},
        {T::GO, "GO"},
        {T::AO, "AO"},
        {T::GDP, "GDP"},
        {T::TP, "TP"},
        {T::CHANGE_IN, "CHANGE_IN"},
        {T::CHANGE_OUT, "CHANGE_OUT"},
        {T::Max, "Max"},
    };
};
