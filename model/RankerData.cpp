/*
 * Looks up the row's league once, from the points at construction.
 */
#include "model/RankerData.h"

#include "tables/LeagueTBL.h"

RankerData::RankerData(UIType type, int points) : leagueData(LeagueTBL::GetData(points)), uiType(type) {}
