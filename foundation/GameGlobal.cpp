#include "foundation/GameGlobal.h"

#include <algorithm>

#include "match/core/DefaultCommonTBL.h"

float GameGlobal::minStatusLimit() const { return DefaultCommonTBL::GetData(DefaultCommonData::Stat_Min); }

float GameGlobal::maxStatusLimit() const { return DefaultCommonTBL::GetData(DefaultCommonData::Stat_Max); }

// Written as max-then-min so that limits set the wrong way round still give a value, not a fault.
int GameGlobal::LimitStat(int stat) const {
    return std::min(std::max(stat, static_cast<int>(minStatusLimit())), static_cast<int>(maxStatusLimit()));
}

float GameGlobal::LimitStat(float stat) const {
    return std::min(std::max(stat, minStatusLimit()), maxStatusLimit());
}
