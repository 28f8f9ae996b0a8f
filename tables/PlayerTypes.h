/*
 * Defines the enumerations for a player's position, role, hands, arm angle and build, and pairs
 * each with a table of its names. The tables are constexpr arrays in specializations of EnumNames,
 * so generic code can match text and value knowing the enumeration type alone. The spellings
 * repeat the enumerators exactly, and a new enumerator needs an entry in its table as well.
 */
#pragma once
#include <string_view>
#include <utility>

// Has no body here, so using it for an enumeration without a specialization fails to compile.
template <typename E>
struct EnumNames;

// Field and lineup positions of a card; values are shared with the server.
enum class PlayerPosition {
    None = 0,
    ePP_P = 1,
    ePP_C = 2,
    ePP_1B = 3,
    ePP_2B = 4,
    ePP_3B = 5,
    ePP_SS = 6,
    ePP_LF = 7,
    ePP_CF = 8,
    ePP_RF = 9,
    ePP_SubP = 10,
    ePP_SubB = 11,
    // One past the last position, so it can size an array indexed by position, as
    // PlayerPositionTBL does with its 12 zeroes.
    Max = 12,
};

// A card is a pitcher card exactly when its type is Pitcher.
enum class PositionType { None = 0, Pitcher = 1, Batter = 2, Max = 3 };

// Throwing hand, then batting hand (B: both sides).
enum class PlayerHand { RTRH = 0, RTLH = 1, LTRH = 2, LTLH = 3, RTBH = 4, LTBH = 5, TOTAL = 6 };

// Pitching hand and arm angle.
enum class PlayerPitcherHand {
    // Right-handed angles take 0 to 2 and left-handed ones 3 to 5 in the same order: R_Side is 1
    // and L_Side is 1 + 3 = 4.
    R_Over = 0,
    R_Side = 1,
    R_Under = 2,
    L_Over = 3,
    L_Side = 4,
    L_Under = 5,
    TOTAL = 6
};

// Has no end marker, unlike the other enumerations here; fat, 4, is the last value.
enum class PlayerBodyType { none = 0, thin = 1, normal = 2, buff = 3, fat = 4 };

template <>
struct EnumNames<PlayerPosition> {
    // The end marker is listed too, so the text "Max" matches 12, which is no position.
    static constexpr std::pair<PlayerPosition, std::string_view> entries[] = {
        {PlayerPosition::None, "None"},         {PlayerPosition::ePP_P, "ePP_P"},
        {PlayerPosition::ePP_C, "ePP_C"},       {PlayerPosition::ePP_1B, "ePP_1B"},
        {PlayerPosition::ePP_2B, "ePP_2B"},     {PlayerPosition::ePP_3B, "ePP_3B"},
        {PlayerPosition::ePP_SS, "ePP_SS"},     {PlayerPosition::ePP_LF, "ePP_LF"},
        {PlayerPosition::ePP_CF, "ePP_CF"},     {PlayerPosition::ePP_RF, "ePP_RF"},
        {PlayerPosition::ePP_SubP, "ePP_SubP"}, {PlayerPosition::ePP_SubB, "ePP_SubB"},
        {PlayerPosition::Max, "Max"},
    };
};

template <>
struct EnumNames<PositionType> {
    static constexpr std::pair<PositionType, std::string_view> entries[] = {
        {PositionType::None, "None"},
        {PositionType::Pitcher, "Pitcher"},
        {PositionType::Batter, "Batter"},
        {PositionType::Max, "Max"}};
};

template <>
struct EnumNames<PlayerHand> {
    static constexpr std::pair<PlayerHand, std::string_view> entries[] = {
        {PlayerHand::RTRH, "RTRH"},   {PlayerHand::RTLH, "RTLH"}, {PlayerHand::LTRH, "LTRH"},
        {PlayerHand::LTLH, "LTLH"},   {PlayerHand::RTBH, "RTBH"}, {PlayerHand::LTBH, "LTBH"},
        {PlayerHand::TOTAL, "TOTAL"},
    };
};

template <>
struct EnumNames<PlayerPitcherHand> {
    static constexpr std::pair<PlayerPitcherHand, std::string_view> entries[] = {
        {PlayerPitcherHand::R_Over, "R_Over"},   {PlayerPitcherHand::R_Side, "R_Side"},
        {PlayerPitcherHand::R_Under, "R_Under"}, {PlayerPitcherHand::L_Over, "L_Over"},
        {PlayerPitcherHand::L_Side, "L_Side"},   {PlayerPitcherHand::L_Under, "L_Under"},
        {PlayerPitcherHand::TOTAL, "TOTAL"},
    };
};

template <>
struct EnumNames<PlayerBodyType> {
    static constexpr std::pair<PlayerBodyType, std::string_view> entries[] = {
        {PlayerBodyType::none, "none"}, {PlayerBodyType::thin, "thin"}, {PlayerBodyType::normal, "normal"},
        {PlayerBodyType::buff, "buff"}, {PlayerBodyType::fat, "fat"},
    };
};
