/*
 * Defines the type names and the row record of the directing sequences. The enum's member names
 * are what the data rows carry in their first cell, and the EnumNames array ties each name to its
 * value. IngameDirectionConditionTBL checks a row's name against the enum, fills one
 * IngameDirectionConditionData per row and files it by the type's text and then by directionLink.
 * Rows are filed by name and not by number, so a name changed here has to change in the data too.
 */
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <utility>

// Repeated here so that the specialization below needs no other header; a template may be declared
// many times in one translation unit.
template <typename E>
struct EnumNames;

// The directing played at a match event; sequences are filed under the member's name.
enum class IngameDirectionType {
    None = 0,
    Default = 1,
    Wait_01 = 2,
    Wait_02 = 3,
    Wait_03 = 4,
    Start = 5,
    Lineup_Att = 6,
    Lineup_Def = 7,
    // The _L, _R and plain forms are three separate types: sequences filed under
    // "PitcherAdmission_L" are not found when asking for "PitcherAdmission".
    PitcherAdmission_L = 8,
    PitcherAdmission_R = 9,
    PitcherAdmission = 10,
    BatterAdmission_L = 11,
    BatterAdmission_R = 12,
    BatterAdmission = 13,
    PitcherView = 14,
    BatterView = 15,
    Wild_Pitch = 16,
    DefenseCamera = 17,
    // Spelling counts to the letter: "run" is lower case here, while HomeRun_base1 to
    // HomeRun_Score4 have a capital R, so "HomeRun_L" is rejected as a row's type.
    Homerun_L = 18,
    Homerun_R = 19,
    HomerunTrace_L_01 = 20,
    HomerunTrace_L_02 = 21,
    HomerunTrace_L_03 = 22,
    HomerunTrace_R_01 = 23,
    HomerunTrace_R_02 = 24,
    HomerunTrace_R_03 = 25,
    HitByPitch = 26,
    Balls = 27,
    ThrowEnd_StealHB = 28,
    ThrowEnd_Steal3B_Att = 29,
    ThrowEnd_Steal3B_Def = 30,
    ThrowEnd_Steal2B_Att = 31,
    ThrowEnd_Steal2B_Def = 32,
    Looking_StrikeOut_L = 33,
    Looking_StrikeOut_R = 34,
    StrikeOut_L = 35,
    StrikeOut_R = 36,
    StrikeOut_Change_L = 37,
    StrikeOut_Change_R = 38,
    StrikeOut_Pitcher_L = 39,
    StrikeOut_Pitcher_R = 40,
    Hold_1B = 41,
    Hold_2B_Att = 42,
    Hold_2B_Def = 43,
    Hold_3B = 44,
    ChangeInning = 45,
    ChangePitcher_L = 46,
    ChangePitcher_R = 47,
    ChangeCatcher = 48,
    ChangeDefender = 49,
    ChangeBatter_L = 50,
    ChangeBatter_R = 51,
    ChangeRunner = 52,
    GameEnd = 53,
    HomeRun_base1 = 54,
    HomeRun_base2 = 55,
    HomeRun_base3 = 56,
    HomeRun_Score1 = 57,
    HomeRun_Score2 = 58,
    HomeRun_Score3 = 59,
    HomeRun_Score4 = 60,
    BehindCatch = 61,
    BatterLink_L = 62,
    BatterLink_R = 63,
    Contend_base1 = 64,
    // The values run from 0 to 65 without a gap, and no Max member follows to give the count.
    Contend_home = 65,
};

template <>
struct EnumNames<IngameDirectionType> {
    using T = IngameDirectionType;
    // A member added above needs its line here too, spelled exactly alike: the loader compares the
    // name of the parsed value with the row's text, and a difference fails the row.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},
        {T::Default, "Default"},
        {T::Wait_01, "Wait_01"},
        {T::Wait_02, "Wait_02"},
        {T::Wait_03, "Wait_03"},
        {T::Start, "Start"},
        {T::Lineup_Att, "Lineup_Att"},
        {T::Lineup_Def, "Lineup_Def"},
        {T::PitcherAdmission_L, "PitcherAdmission_L"},
        {T::PitcherAdmission_R, "PitcherAdmission_R"},
        {T::PitcherAdmission, "PitcherAdmission"},
        {T::BatterAdmission_L, "BatterAdmission_L"},
        {T::BatterAdmission_R, "BatterAdmission_R"},
        {T::BatterAdmission, "BatterAdmission"},
        {T::PitcherView, "PitcherView"},
        {T::BatterView, "BatterView"},
        {T::Wild_Pitch, "Wild_Pitch"},
        {T::DefenseCamera, "DefenseCamera"},
        {T::Homerun_L, "Homerun_L"},
        {T::Homerun_R, "Homerun_R"},
        {T::HomerunTrace_L_01, "HomerunTrace_L_01"},
        {T::HomerunTrace_L_02, "HomerunTrace_L_02"},
        {T::HomerunTrace_L_03, "HomerunTrace_L_03"},
        {T::HomerunTrace_R_01, "HomerunTrace_R_01"},
        {T::HomerunTrace_R_02, "HomerunTrace_R_02"},
        {T::HomerunTrace_R_03, "HomerunTrace_R_03"},
        {T::HitByPitch, "HitByPitch"},
        {T::Balls, "Balls"},
        {T::ThrowEnd_StealHB, "ThrowEnd_StealHB"},
        {T::ThrowEnd_Steal3B_Att, "ThrowEnd_Steal3B_Att"},
        {T::ThrowEnd_Steal3B_Def, "ThrowEnd_Steal3B_Def"},
        {T::ThrowEnd_Steal2B_Att, "ThrowEnd_Steal2B_Att"},
        {T::ThrowEnd_Steal2B_Def, "ThrowEnd_Steal2B_Def"},
        {T::Looking_StrikeOut_L, "Looking_StrikeOut_L"},
        {T::Looking_StrikeOut_R, "Looking_StrikeOut_R"},
        {T::StrikeOut_L, "StrikeOut_L"},
        {T::StrikeOut_R, "StrikeOut_R"},
        {T::StrikeOut_Change_L, "StrikeOut_Change_L"},
        {T::StrikeOut_Change_R, "StrikeOut_Change_R"},
        {T::StrikeOut_Pitcher_L, "StrikeOut_Pitcher_L"},
        {T::StrikeOut_Pitcher_R, "StrikeOut_Pitcher_R"},
        {T::Hold_1B, "Hold_1B"},
        {T::Hold_2B_Att, "Hold_2B_Att"},
        {T::Hold_2B_Def, "Hold_2B_Def"},
        {T::Hold_3B, "Hold_3B"},
        {T::ChangeInning, "ChangeInning"},
        {T::ChangePitcher_L, "ChangePitcher_L"},
        {T::ChangePitcher_R, "ChangePitcher_R"},
        {T::ChangeCatcher, "ChangeCatcher"},
        {T::ChangeDefender, "ChangeDefender"},
        {T::ChangeBatter_L, "ChangeBatter_L"},
        {T::ChangeBatter_R, "ChangeBatter_R"},
        {T::ChangeRunner, "ChangeRunner"},
        {T::GameEnd, "GameEnd"},
        {T::HomeRun_base1, "HomeRun_base1"},
        {T::HomeRun_base2, "HomeRun_base2"},
        {T::HomeRun_base3, "HomeRun_base3"},
        {T::HomeRun_Score1, "HomeRun_Score1"},
        {T::HomeRun_Score2, "HomeRun_Score2"},
        {T::HomeRun_Score3, "HomeRun_Score3"},
        {T::HomeRun_Score4, "HomeRun_Score4"},
        {T::BehindCatch, "BehindCatch"},
        {T::BatterLink_L, "BatterLink_L"},
        {T::BatterLink_R, "BatterLink_R"},
        {T::Contend_base1, "Contend_base1"},
        {T::Contend_home, "Contend_home"}};
};

// One step of a directing sequence.
struct IngameDirectionConditionData {
    // Kept as text because it is the outer key of the table.
    std::string type;            // an IngameDirectionType member name
    // Rows that share a type and a link form one sequence in file order: "Start" rows with links
    // 1, 1 and 2 give one sequence of two steps and one of a single step.
    int directionLink = 0;       // sequence id within the type; negative: played before the chosen one
    std::string camType;         // camera to activate; fewer than 6 characters means none
    int camTarget = 0;           // 99 the ball, else a player slot
    float directionTime = 0.0f;  // seconds
    int motionPlayer = 0;
    std::string motion;
    int motionMin = 0;
    int motionMax = 0;
    int situationID = 0;  // above 0: an AISituationTBL situation that must hold
    // condition[i] goes with conditionValue[i]: their cells alternate in the row, so index 1 comes
    // from cells 12 and 13.
    std::array<int, 3> condition{};
    std::array<int, 3> conditionValue{};
    // Stored as read from cell 16; the exact-name check in ParseRow covers type only.
    std::string nextDirection;  // directing type played next; 3 characters or fewer means none
    int probability = 0;        // weight of the sequence, read from its first row
};
