/*
 * Tells the user's own profile from others by account id; the own account opened through the
 * ranking counts as not own.
 */
#include "model/AccountInfo.h"

#include "model/UserInfo.h"

bool AccountInfo::isMyInfo() const { return account.uID == UserInfo::Inst().accountID() && !isRankingOpen; }
