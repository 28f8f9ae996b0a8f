#pragma once
#include <array>
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// The seven stamina values, by index.
enum class StaminaType {
    R_StaminaSec = 0,
    B_StaminaSwing = 1,
    P_StaminaNotExcell = 2,
    P_StaminaRecovery = 3,
    P_ChangeStaminaBallRecovery = 4,
    P_ChangeStaminaBaseRecovery = 5,
    P_ChangeStaminaExcellRecovery = 6,
    Max = 7,
};

template <>
struct EnumNames<StaminaType> {
    static constexpr std::pair<StaminaType, std::string_view> entries[] = {
        {StaminaType::R_StaminaSec, "R_StaminaSec"},
        {StaminaType::B_StaminaSwing, "B_StaminaSwing"},
        {StaminaType::P_StaminaNotExcell, "P_StaminaNotExcell"},
        {StaminaType::P_StaminaRecovery, "P_StaminaRecovery"},
        {StaminaType::P_ChangeStaminaBallRecovery, "P_ChangeStaminaBallRecovery"},
        {StaminaType::P_ChangeStaminaBaseRecovery, "P_ChangeStaminaBaseRecovery"},
        {StaminaType::P_ChangeStaminaExcellRecovery, "P_ChangeStaminaExcellRecovery"},
        {StaminaType::Max, "Max"},
    };
};

// The stamina values of a level row or of a stat layer. Indexes are enumeration values only.
struct PlayerStamina {
    std::array<int, static_cast<int>(StaminaType::Max)> value{};

    int secReduce() const { return value[0]; }
    int swingReduce() const { return value[1]; }
    int notExcellReduce() const { return value[2]; }
    int recovery() const { return value[3]; }

    void Add(StaminaType type, int amount) { value[static_cast<int>(type)] += amount; }
    void Sub(StaminaType type, int amount) { value[static_cast<int>(type)] -= amount; }
    // Clears the four reduce and recovery values; the three change recoveries stay.
    void Reset() {
        for (int i = 0; i < 4; ++i) value[i] = 0;
    }
};
