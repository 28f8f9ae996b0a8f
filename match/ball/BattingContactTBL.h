#pragma once
#include <array>

#include "tables/DictionaryTable.h"

// A vertical launch angle range, degrees.
struct BattingAngleRange {
    float min = 0.0f;
    float max = 0.0f;
};

// Launch angles and miss chances of one contact value.
struct BattingContactData {
    int stat = 0;  // contact value, the key
    std::array<BattingAngleRange, 3> batting_angle{};
    int predict_success_swingmiss = 0;      // miss threshold of a right guess, per ten thousand
    int predict_failed_near_swingmiss = 0;  // the same for a near guess
    int predict_failed_far_swingmiss = 0;   // the same for a far guess
    float angle_default_width = 0.0f;       // half-width of the horizontal angle's spread, degrees
};

// The contact rows by contact value; a repeated value is skipped.
class BattingContactTBL
    : public DictionaryTable<BattingContactTBL, BattingContactData, &BattingContactData::stat> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;
    static constexpr int rangeCount = 3;

    static BattingContactData ParseRow(TableRow& row);

    // The row of the contact rounded to the nearest integer (halves away from zero), or null with
    // "[TBL] {0} : BattingContact({1}) is not exists!" naming the value as given.
    static const BattingContactData* GetData(float stat);
};
