/*
 * Numbers the hand, kind and motion of a pitch and pairs each enumerator with its spelling. In all
 * three enums 0 is None and the real values run on from 1 without gaps. There is no Max member, so
 * code that walks an enum must take its end from the last member or from the entries.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// The three conditions that define a pitch: hand, kind and arm motion.
enum class HandType { None = 0, Right = 1, Left = 2 };

enum class KindType {
    None = 0,
    // The leading underscore is needed because an identifier cannot start with a digit.
    _4FB = 1,
    _2FB = 2,
    _SNK = 3,
    _CUT = 4,
    _SLD = 5,
    _CHG = 6,
    _CRV = 7,
    _FRK = 8,
    _SLV = 9,
    _K_CRV = 10,
    _S_CRV = 11,
    _SPL = 12,
    _SCR = 13,
    _CCH = 14,
};

enum class MotionType { None = 0, Over = 1, Side = 2, Under = 3 };

template <>
struct EnumNames<HandType> {
    static constexpr std::pair<HandType, std::string_view> entries[] = {
        {HandType::None, "None"}, {HandType::Right, "Right"}, {HandType::Left, "Left"}};
};

// The strings keep the underscore of the enumerators, so "4FB" equals no entry while "_4FB" does.
// A new kind needs its own pair here, as the list is written by hand.
template <>
struct EnumNames<KindType> {
    static constexpr std::pair<KindType, std::string_view> entries[] = {
        {KindType::None, "None"}, {KindType::_4FB, "_4FB"},     {KindType::_2FB, "_2FB"},
        {KindType::_SNK, "_SNK"}, {KindType::_CUT, "_CUT"},     {KindType::_SLD, "_SLD"},
        {KindType::_CHG, "_CHG"}, {KindType::_CRV, "_CRV"},     {KindType::_FRK, "_FRK"},
        {KindType::_SLV, "_SLV"}, {KindType::_K_CRV, "_K_CRV"}, {KindType::_S_CRV, "_S_CRV"},
        {KindType::_SPL, "_SPL"}, {KindType::_SCR, "_SCR"},     {KindType::_CCH, "_CCH"},
    };
};

template <>
struct EnumNames<MotionType> {
    static constexpr std::pair<MotionType, std::string_view> entries[] = {{MotionType::None, "None"},
                                                                          {MotionType::Over, "Over"},
                                                                          {MotionType::Side, "Side"},
                                                                          {MotionType::Under, "Under"}};
};
