#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// The interface's effect sounds; each defined member from GameStart to Failure is a key of the
// effect player and a key of the sound list's Effect group.
enum class UIEffectSound {
    GameStart = 101,
    MenuSelect = 102,
    Ok = 103,
    Cancel = 104,
    Enchant_Success = 105,
    Enchant_Fail = 106,
    Get_Player = 107,
    Get_Player2 = 108,
    Roulette_Start = 109,
    Celebrate = 110,
    Get_Random = 111,
    Next = 151,
    Suceess = 152,
    Failure = 153,
    Max = 154,
};

template <>
struct EnumNames<UIEffectSound> {
    using U = UIEffectSound;
    static constexpr std::pair<U, std::string_view> entries[] = {
        {U::GameStart, "GameStart"},
        {U::MenuSelect, "MenuSelect"},
        {U::Ok, "Ok"},
        {U::Cancel, "Cancel"},
        {U::Enchant_Success, "Enchant_Success"},
        {U::Enchant_Fail, "Enchant_Fail"},
        {U::Get_Player, "Get_Player"},
        {U::Get_Player2, "Get_Player2"},
        {U::Roulette_Start, "Roulette_Start"},
        {U::Celebrate, "Celebrate"},
        {U::Get_Random, "Get_Random"},
        {U::Next, "Next"},
        {U::Suceess, "Suceess"},
        {U::Failure, "Failure"},
        {U::Max, "Max"},
    };
};
