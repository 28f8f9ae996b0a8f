/*
 * Defines the events that drive the fielding formation and a constexpr table giving the spelling
 * of the enumerators. The enum and the table are separate lists that have to be edited together,
 * since nothing ties one to the other at compile time.
 */
#pragma once
#include <string_view>
#include <utility>

// The same declaration may be repeated across headers, which lets them be included together in any
// order.
template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// The events sent to the formation.
enum class FIELD_FORMATION_EVENT {
    // Zero, so a value-initialized event reads as None.
    None = 0,
    PitcherThrow_Ready = 1,
    Pitcher_Hold = 2,
    Pitcher_ThrowMotion_Start = 3,
    Runner_Steal = 4,
    Steal_Defense = 5,
    Wild_Pitch = 6,
    Batter_Hit = 7,
    Batter_Hit_Rewind = 8,
    Hit_Ball_Expect_Done = 9,
    Hit_Ball_Catch = 10,
    Hit_Ball_Catcher_Arrive_Position = 11,
    Throw_Decision = 12,
    Throw_Ball_Start = 13,
    Throw_Ball_After = 14,
    Throw_Ball_Catch = 15,
    Throw_Ball_Catch_Miss = 16,
    Defender_Run_To_Base = 17,
    Runner_Reach_Base = 18,
    Runner_Start_To_Base = 19,
    Runner_Back_To_Base = 20,
    Base_Empty = 21,
    Game_Start = 22,
    Inning_End = 23,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::FIELD_FORMATION_EVENT> {
    using T = Zelt::Mechanism::FIELD_FORMATION_EVENT;
    // Pairs stand in value order from 0 to 23, so entries[7] is Batter_Hit. Inserting an event in
    // the middle shifts positions, and code that indexes rather than searches would then depend on
    // both lists moving together.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},
        {T::PitcherThrow_Ready, "PitcherThrow_Ready"},
        {T::Pitcher_Hold, "Pitcher_Hold"},
        {T::Pitcher_ThrowMotion_Start, "Pitcher_ThrowMotion_Start"},
        {T::Runner_Steal, "Runner_Steal"},
        {T::Steal_Defense, "Steal_Defense"},
        {T::Wild_Pitch, "Wild_Pitch"},
        {T::Batter_Hit, "Batter_Hit"},
        {T::Batter_Hit_Rewind, "Batter_Hit_Rewind"},
        {T::Hit_Ball_Expect_Done, "Hit_Ball_Expect_Done"},
        {T::Hit_Ball_Catch, "Hit_Ball_Catch"},
        {T::Hit_Ball_Catcher_Arrive_Position, "Hit_Ball_Catcher_Arrive_Position"},
        {T::Throw_Decision, "Throw_Decision"},
        {T::Throw_Ball_Start, "Throw_Ball_Start"},
        {T::Throw_Ball_After, "Throw_Ball_After"},
        {T::Throw_Ball_Catch, "Throw_Ball_Catch"},
        {T::Throw_Ball_Catch_Miss, "Throw_Ball_Catch_Miss"},
        {T::Defender_Run_To_Base, "Defender_Run_To_Base"},
        {T::Runner_Reach_Base, "Runner_Reach_Base"},
        {T::Runner_Start_To_Base, "Runner_Start_To_Base"},
        {T::Runner_Back_To_Base, "Runner_Back_To_Base"},
        {T::Base_Empty, "Base_Empty"},
        {T::Game_Start, "Game_Start"},
        {T::Inning_End, "Inning_End"},
    };
};
