/*
 * Defines the table's info and instantiates its float array, keyed by RunnerMotionConstType and
 * filled ByCell.
 */
#include "tables/RunnerMotionConstTBL.h"

#include "tables/TableLoading.h"

constexpr TableInfo RunnerMotionConstTBL::info{"RunnerMotionConstTBL", "TBL", "RunnerMotionConstTBL"};

template class EnumArrayTable<RunnerMotionConstTBL, RunnerMotionConstType, float, ArrayFill::ByCell>;
