/*
 * Defines the system constants' table info and instantiates their enum-indexed array table.
 */
#include "tables/SystemConfigTBL.h"

#include "tables/TableLoading.h"

constexpr TableInfo SystemConfigTBL::info{"SystemConfigTBL", "KQ", "SystemConfig"};

template class EnumArrayTable<SystemConfigTBL, SystemConfigType, int, ArrayFill::ByRow>;
