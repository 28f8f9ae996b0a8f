#pragma once
#include "tables/DHitCatchConditionTBL.h"

// The thirteen batted-ball catch rule tables, each loading the file of its name without "TBL".

class DHitCatchMotion_Easy_High_FlyTBL : public DHitCatchConditionTBL<DHitCatchMotion_Easy_High_FlyTBL> {
  public:
    static constexpr TableInfo info{"DHitCatchMotion_Easy_High_Fly", "TBL", "DHitCatchMotion_Easy_High_Fly"};
    static constexpr bool matchNeeds = true;
};

class DHitCatchMotion_Easy_GroundTBL : public DHitCatchConditionTBL<DHitCatchMotion_Easy_GroundTBL> {
  public:
    static constexpr TableInfo info{"DHitCatchMotion_Easy_Ground", "TBL", "DHitCatchMotion_Easy_Ground"};
    static constexpr bool matchNeeds = true;
};

class DHitCatchMotion_Easy_WaistTBL : public DHitCatchConditionTBL<DHitCatchMotion_Easy_WaistTBL> {
  public:
    static constexpr TableInfo info{"DHitCatchMotion_Easy_Waist", "TBL", "DHitCatchMotion_Easy_Waist"};
    static constexpr bool matchNeeds = true;
};

class DHitCatchMotion_Easy_HeightTBL : public DHitCatchConditionTBL<DHitCatchMotion_Easy_HeightTBL> {
  public:
    static constexpr TableInfo info{"DHitCatchMotion_Easy_Height", "TBL", "DHitCatchMotion_Easy_Height"};
    static constexpr bool matchNeeds = true;
};

class DHitCatchMotion_SafeFast_GroundTBL : public DHitCatchConditionTBL<DHitCatchMotion_SafeFast_GroundTBL> {
  public:
    static constexpr TableInfo info{"DHitCatchMotion_SafeFast_Ground", "TBL",
                                    "DHitCatchMotion_SafeFast_Ground"};
    static constexpr bool matchNeeds = true;
};

class DHitCatchMotion_SafeFast_WaistTBL : public DHitCatchConditionTBL<DHitCatchMotion_SafeFast_WaistTBL> {
  public:
    static constexpr TableInfo info{"DHitCatchMotion_SafeFast_Waist", "TBL",
                                    "DHitCatchMotion_SafeFast_Waist"};
    static constexpr bool matchNeeds = true;
};

class DHitCatchMotion_SafeFast_HeightTBL : public DHitCatchConditionTBL<DHitCatchMotion_SafeFast_HeightTBL> {
  public:
    static constexpr TableInfo info{"DHitCatchMotion_SafeFast_Height", "TBL",
                                    "DHitCatchMotion_SafeFast_Height"};
    static constexpr bool matchNeeds = true;
};

class DHitCatchMotion_Tough_GroundTBL : public DHitCatchConditionTBL<DHitCatchMotion_Tough_GroundTBL> {
  public:
    static constexpr TableInfo info{"DHitCatchMotion_Tough_Ground", "TBL", "DHitCatchMotion_Tough_Ground"};
    static constexpr bool matchNeeds = true;
};

class DHitCatchMotion_Tough_WaistTBL : public DHitCatchConditionTBL<DHitCatchMotion_Tough_WaistTBL> {
  public:
    static constexpr TableInfo info{"DHitCatchMotion_Tough_Waist", "TBL", "DHitCatchMotion_Tough_Waist"};
    static constexpr bool matchNeeds = true;
};

class DHitCatchMotion_Tough_HeightTBL : public DHitCatchConditionTBL<DHitCatchMotion_Tough_HeightTBL> {
  public:
    static constexpr TableInfo info{"DHitCatchMotion_Tough_Height", "TBL", "DHitCatchMotion_Tough_Height"};
    static constexpr bool matchNeeds = true;
};

class DHitCatchMotion_Dynamic_GroundTBL : public DHitCatchConditionTBL<DHitCatchMotion_Dynamic_GroundTBL> {
  public:
    static constexpr TableInfo info{"DHitCatchMotion_Dynamic_Ground", "TBL",
                                    "DHitCatchMotion_Dynamic_Ground"};
    static constexpr bool matchNeeds = true;
};

class DHitCatchMotion_Line_DriveTBL : public DHitCatchConditionTBL<DHitCatchMotion_Line_DriveTBL> {
  public:
    static constexpr TableInfo info{"DHitCatchMotion_Line_Drive", "TBL", "DHitCatchMotion_Line_Drive"};
    static constexpr bool matchNeeds = true;
};

class DHitCatchMotion_Fence_PlayTBL : public DHitCatchConditionTBL<DHitCatchMotion_Fence_PlayTBL> {
  public:
    static constexpr TableInfo info{"DHitCatchMotion_Fence_Play", "TBL", "DHitCatchMotion_Fence_Play"};
    static constexpr bool matchNeeds = true;
};
