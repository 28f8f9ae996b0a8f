#pragma once

// One row of the stat detail popup: a stat's value now and at the next level (0 when the card
// cannot level up).
class StatSetInfo {
  public:
    // 0 to 18 are the card's detailed stats by number; the rest are stamina values.
    enum class StatDetailType {
        B_FastBall = 0,
        B_BreakingBall = 1,
        B_CourceLT = 2,
        B_CourceRT = 3,
        B_CourceRB = 4,
        B_CourceLB = 5,
        B_Power = 6,
        B_BattingEye = 7,
        B_Competence = 8,
        B_Lead = 9,
        B_StealSense = 10,
        P_Command_Normal = 11,
        P_Command_Crisis = 12,
        D_STABILITY = 13,
        D_DECISION = 14,
        D_THROW_SPEED = 15,
        D_THROW_BALANCE = 16,
        R_Speed = 17,
        R_StaminaBase = 18,
        R_StaminaSec = 19,
        B_StaminaSwing = 20,
        P_StaminaNotExcell = 21,
        P_StaminaRecovery = 22,
        Max = 23
    };

    StatDetailType detailType = StatDetailType::Max;
    int detailVal = 0;
    int levelupVal = 0;
};
