/*
 * Classifies batted balls by number and pairs the classes with their names, two of which share one
 * number.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// The class of a batted ball for the whole play.
enum class HITBALL_CATCH_TYPE {
    // InfoContainer.h declares this enumeration ahead without an underlying type, which means int;
    // giving it another type here would conflict.
    None = 0,
    EasyInfieldFly = 1,
    HardInfieldFly = 2,
    InfieldLineDrive = 3,
    EasyOutfieldFly_Short = 4,
    EasyOutfieldFly_Long = 5,
    HardOutfieldFly = 6,
    // The same value as HardOutfieldFly, so the two compare equal and cannot both be cases of one
    // switch.
    BatterFlyOut = 6,
    EasyInfieldGround = 7,
    HardInfieldGround = 8,
    InfieldGroundHit = 9,
    OutfieldHit_Short = 10,
    OutfieldHit_Long = 11,
    HomeRun = 12,
    WildPitch = 13,
};

}  // namespace Zelt::Mechanism

// Stands outside the namespace because the primary template is global.
template <>
struct EnumNames<Zelt::Mechanism::HITBALL_CATCH_TYPE> {
    using T = Zelt::Mechanism::HITBALL_CATCH_TYPE;
    // The shared value 6 fills two rows, so from there on the index runs one ahead of the value:
    // WildPitch is 13 but sits at index 14. A search by value from the front finds HardOutfieldFly
    // for 6.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},
        {T::EasyInfieldFly, "EasyInfieldFly"},
        {T::HardInfieldFly, "HardInfieldFly"},
        {T::InfieldLineDrive, "InfieldLineDrive"},
        {T::EasyOutfieldFly_Short, "EasyOutfieldFly_Short"},
        {T::EasyOutfieldFly_Long, "EasyOutfieldFly_Long"},
        {T::HardOutfieldFly, "HardOutfieldFly"},
        {T::BatterFlyOut, "BatterFlyOut"},
        {T::EasyInfieldGround, "EasyInfieldGround"},
        {T::HardInfieldGround, "HardInfieldGround"},
        {T::InfieldGroundHit, "InfieldGroundHit"},
        {T::OutfieldHit_Short, "OutfieldHit_Short"},
        {T::OutfieldHit_Long, "OutfieldHit_Long"},
        {T::HomeRun, "HomeRun"},
        {T::WildPitch, "WildPitch"},
    };
};
