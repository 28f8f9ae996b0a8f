/*
 * Numbers the batter's animation parameters without gaps from 0 to 9 and pairs each with the name
 * the animator knows it by.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// Animation parameters of the batter, by name: b bool, n int, f float.
enum class atk_batter {
    bBunt = 0,
    bReady = 1,
    bHit = 2,
    nHitStep = 3,
    nStrikeZone = 4,
    nSwing = 5,
    nBatterValue = 6,
    fHitBlendX = 7,
    fHitBlendY = 8,
    fSwingSpeed = 9,
    // Equals the count of 10 parameters as long as it stays last; the name table lists it as an
    // eleventh pair.
    total = 10,
};

template <>
struct EnumNames<atk_batter> {
    using T = atk_batter;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::bBunt, "bBunt"},
        {T::bReady, "bReady"},
        {T::bHit, "bHit"},
        {T::nHitStep, "nHitStep"},
        {T::nStrikeZone, "nStrikeZone"},
        {T::nSwing, "nSwing"},
        {T::nBatterValue, "nBatterValue"},
        {T::fHitBlendX, "fHitBlendX"},
        {T::fHitBlendY, "fHitBlendY"},
        {T::fSwingSpeed, "fSwingSpeed"},
        {T::total, "total"},
    };
};
