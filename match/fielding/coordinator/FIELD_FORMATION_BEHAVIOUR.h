/*
 * Defines the orders a fielder can be given in the formation and a compile-time table pairing them
 * with their names. DFieldFormationBehaviour stores one of these values as its action type and
 * derives the end position and timing of the order from it. Code that has only the enum type can
 * reach the names through the EnumNames specialization.
 */
#pragma once
#include <string_view>
#include <utility>

// Only declared here, so using EnumNames with an enum that has no specialization fails to compile.
template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// What a fielder does in the formation.
enum class FIELD_FORMATION_BEHAVIOUR {
    None = 0,
    Look_Hit_Ball = 1,
    Look_Hit_Ball_Pitcher = 2,
    Dash_To_Ball = 3,
    // Setup records an end position for this order but leaves its end time at 0.
    Stop_Dash_To_Ball = 4,
    Cover_To_Base = 5,
    Cover_To_Base_Full_Speed = 6,
    // Timed by a fixed constant, whatever the distance.
    Approching_Base = 7,
    Cover_Near_Base = 8,
    Jog_Near_Base = 9,
    Walk_Near_Base = 10,
    Base_Ready = 11,
    Near_Base_Ready = 12,
    Base_Ready_Throw = 13,
    Base_Hold_Ready = 14,
    Move_To_Relay = 15,
    Relay_Ready = 16,
    Move_To_Defense_Position = 17,
    To_Defense_Position_1B = 18,
    Hustle_To_Ball = 19,
    Hustle_To_Ball_Action = 20,
    Hustle_LineDrive_Pitcher = 21,
    Ready_Defense_Position = 22,
    Idle_Stand = 23,
    Warm_Up = 24,
    Go_Dugout = 25,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::FIELD_FORMATION_BEHAVIOUR> {
    using T = Zelt::Mechanism::FIELD_FORMATION_BEHAVIOUR;
    // Entries follow the enum's values without gaps, so entries[5] is Cover_To_Base. The compiler
    // doesn't check completeness: a new enumerator needs its own pair here.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},
        {T::Look_Hit_Ball, "Look_Hit_Ball"},
        {T::Look_Hit_Ball_Pitcher, "Look_Hit_Ball_Pitcher"},
        {T::Dash_To_Ball, "Dash_To_Ball"},
        {T::Stop_Dash_To_Ball, "Stop_Dash_To_Ball"},
        {T::Cover_To_Base, "Cover_To_Base"},
        {T::Cover_To_Base_Full_Speed, "Cover_To_Base_Full_Speed"},
        {T::Approching_Base, "Approching_Base"},
        {T::Cover_Near_Base, "Cover_Near_Base"},
        {T::Jog_Near_Base, "Jog_Near_Base"},
        {T::Walk_Near_Base, "Walk_Near_Base"},
        {T::Base_Ready, "Base_Ready"},
        {T::Near_Base_Ready, "Near_Base_Ready"},
        {T::Base_Ready_Throw, "Base_Ready_Throw"},
        {T::Base_Hold_Ready, "Base_Hold_Ready"},
        {T::Move_To_Relay, "Move_To_Relay"},
        {T::Relay_Ready, "Relay_Ready"},
        {T::Move_To_Defense_Position, "Move_To_Defense_Position"},
        {T::To_Defense_Position_1B, "To_Defense_Position_1B"},
        {T::Hustle_To_Ball, "Hustle_To_Ball"},
        {T::Hustle_To_Ball_Action, "Hustle_To_Ball_Action"},
        {T::Hustle_LineDrive_Pitcher, "Hustle_LineDrive_Pitcher"},
        {T::Ready_Defense_Position, "Ready_Defense_Position"},
        {T::Idle_Stand, "Idle_Stand"},
        {T::Warm_Up, "Warm_Up"},
        {T::Go_Dugout, "Go_Dugout"},
    };
};
