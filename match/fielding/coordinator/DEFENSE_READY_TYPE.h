/*
 * Fixes the numbers of the ready stances and lists their names for lookup by enum type. The
 * numbers are sparse, so neither the enum nor the table can be indexed by value; a name has to be
 * found by searching the entries.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// Ready-stance motion numbers.
enum class DEFENSE_READY_TYPE {
    None = 0,
    CatcherReady = 11,
    Infielder_Ready = 21,
    ThirdBase_Ready = 22,
    Outfielder_Ready = 23,
    Base_Hold_Ready = 100,
    FirstBase_Hold_To_Defense = 101,
    Hit_Catch_Ready = 201,
    // The line drive stances are grouped by tens: Up from 1001, Center from 1011, Down from 1021.
    // The last digit counts the variants, and Up has two where the others have three.
    Pitcher_LineDrive_Up1 = 1001,
    Pitcher_LineDrive_Up2 = 1002,
    Pitcher_LineDrive_Center1 = 1011,
    Pitcher_LineDrive_Center2 = 1012,
    Pitcher_LineDrive_Center3 = 1013,
    Pitcher_LineDrive_Down1 = 1021,
    Pitcher_LineDrive_Down2 = 1022,
    Pitcher_LineDrive_Down3 = 1023,
    // Each L stance is its R counterpart plus 10, for example R_FLY 2005 and L_FLY 2015. Front
    // stands apart at 2020. Numbers in the gaps, such as 2003, have no enumerator and no name.
    Pitcher_WatchHitBall_R_Default = 2000,
    Pitcher_WatchHitBall_R1 = 2001,
    Pitcher_WatchHitBall_R2 = 2002,
    Pitcher_WatchHitBall_R_FLY = 2005,
    Pitcher_WatchHitBall_L_Default = 2010,
    Pitcher_WatchHitBall_L1 = 2011,
    Pitcher_WatchHitBall_L2 = 2012,
    Pitcher_WatchHitBall_L_FLY = 2015,
    Pitcher_WatchHitBall_Front = 2020,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::DEFENSE_READY_TYPE> {
    using T = Zelt::Mechanism::DEFENSE_READY_TYPE;
    // Entries follow the enum's order, but the position says nothing about the value: CatcherReady
    // is entry 1 and has the value 11.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},
        {T::CatcherReady, "CatcherReady"},
        {T::Infielder_Ready, "Infielder_Ready"},
        {T::ThirdBase_Ready, "ThirdBase_Ready"},
        {T::Outfielder_Ready, "Outfielder_Ready"},
        {T::Base_Hold_Ready, "Base_Hold_Ready"},
        {T::FirstBase_Hold_To_Defense, "FirstBase_Hold_To_Defense"},
        {T::Hit_Catch_Ready, "Hit_Catch_Ready"},
        {T::Pitcher_LineDrive_Up1, "Pitcher_LineDrive_Up1"},
        {T::Pitcher_LineDrive_Up2, "Pitcher_LineDrive_Up2"},
        {T::Pitcher_LineDrive_Center1, "Pitcher_LineDrive_Center1"},
        {T::Pitcher_LineDrive_Center2, "Pitcher_LineDrive_Center2"},
        {T::Pitcher_LineDrive_Center3, "Pitcher_LineDrive_Center3"},
        {T::Pitcher_LineDrive_Down1, "Pitcher_LineDrive_Down1"},
        {T::Pitcher_LineDrive_Down2, "Pitcher_LineDrive_Down2"},
        {T::Pitcher_LineDrive_Down3, "Pitcher_LineDrive_Down3"},
        {T::Pitcher_WatchHitBall_R_Default, "Pitcher_WatchHitBall_R_Default"},
        {T::Pitcher_WatchHitBall_R1, "Pitcher_WatchHitBall_R1"},
        {T::Pitcher_WatchHitBall_R2, "Pitcher_WatchHitBall_R2"},
        {T::Pitcher_WatchHitBall_R_FLY, "Pitcher_WatchHitBall_R_FLY"},
        {T::Pitcher_WatchHitBall_L_Default, "Pitcher_WatchHitBall_L_Default"},
        {T::Pitcher_WatchHitBall_L1, "Pitcher_WatchHitBall_L1"},
        {T::Pitcher_WatchHitBall_L2, "Pitcher_WatchHitBall_L2"},
        {T::Pitcher_WatchHitBall_L_FLY, "Pitcher_WatchHitBall_L_FLY"},
        {T::Pitcher_WatchHitBall_Front, "Pitcher_WatchHitBall_Front"},
    };
};
