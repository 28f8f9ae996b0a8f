/*
 * Computes the account level on each call from the experience, storing nothing.
 */
#include "startup/ConnectInfo.h"

#include "tables/AccountLevelTBL.h"

namespace TeamCreate {

int ConnectInfo::level() const { return AccountLevelTBL::GetLevel(userExp); }

}  // namespace TeamCreate
