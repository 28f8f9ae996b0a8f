/*
 * Declares one class per catch rule table, with nothing of its own but a TableInfo and a flag;
 * parsing and row access come from DHitCatchConditionTBL. Each class names itself as the template
 * argument, which gives it a separate base type. When an entry is copied that argument must change
 * too: with the old name the code still compiles, but GetData returns the other table's rows. The
 * tables are one fewer than the HitCatchMotionType kinds other than None, so the two lists do not
 * pair off one to one.
 */
#pragma once
#include "tables/DHitCatchConditionTBL.h"

// The thirteen batted-ball catch rule tables, each loading the file of its name without "TBL".

class DHitCatchMotion_Easy_High_FlyTBL : public DHitCatchConditionTBL<DHitCatchMotion_Easy_High_FlyTBL> {
  public:
    // Declared only; tables/DHitCatchMotionTBLs.cpp holds the definition, and a table without one
    // fails to link once its info is used.
    static const TableInfo info;
    // A constexpr member, so template code can test it at compile time.
    static constexpr bool matchNeeds = true;
};

class DHitCatchMotion_Easy_GroundTBL : public DHitCatchConditionTBL<DHitCatchMotion_Easy_GroundTBL> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;
};

class DHitCatchMotion_Easy_WaistTBL : public DHitCatchConditionTBL<DHitCatchMotion_Easy_WaistTBL> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;
};

class DHitCatchMotion_Easy_HeightTBL : public DHitCatchConditionTBL<DHitCatchMotion_Easy_HeightTBL> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;
};

class DHitCatchMotion_SafeFast_GroundTBL : public DHitCatchConditionTBL<DHitCatchMotion_SafeFast_GroundTBL> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;
};

class DHitCatchMotion_SafeFast_WaistTBL : public DHitCatchConditionTBL<DHitCatchMotion_SafeFast_WaistTBL> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;
};

class DHitCatchMotion_SafeFast_HeightTBL : public DHitCatchConditionTBL<DHitCatchMotion_SafeFast_HeightTBL> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;
};

class DHitCatchMotion_Tough_GroundTBL : public DHitCatchConditionTBL<DHitCatchMotion_Tough_GroundTBL> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;
};

class DHitCatchMotion_Tough_WaistTBL : public DHitCatchConditionTBL<DHitCatchMotion_Tough_WaistTBL> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;
};

class DHitCatchMotion_Tough_HeightTBL : public DHitCatchConditionTBL<DHitCatchMotion_Tough_HeightTBL> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;
};

class DHitCatchMotion_Dynamic_GroundTBL : public DHitCatchConditionTBL<DHitCatchMotion_Dynamic_GroundTBL> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;
};

class DHitCatchMotion_Line_DriveTBL : public DHitCatchConditionTBL<DHitCatchMotion_Line_DriveTBL> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;
};

class DHitCatchMotion_Fence_PlayTBL : public DHitCatchConditionTBL<DHitCatchMotion_Fence_PlayTBL> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;
};
