/*
 * Keeps an account's derived data, its calendar date and its level, in line with the raw values
 * they come from.
 */
#include "model/Account.h"

#include "engine/CultureInfo.h"
#include "foundation/Debug.h"
#include "tables/AccountLevelTBL.h"

namespace User {

Account::Account() { engine::CultureInfo::SetCurrentUICulture("ko-KR"); }

void Account::SetCreateDate(double value) {
    dtCreateDate = value;
    createDate = engine::DateTime::FromOADate(value);
    Debug::Log(createDate.ToString("yyyy.MM.dd"));
}

int Account::GetLevel() {
    // Looked up on every call, because SetExp does not touch the stored level.
    level = AccountLevelTBL::GetLevel(exp);
    return level;
}

// Clears only id, experience and name; division, country, level, change count and dates keep their
// values.
void Account::Reset() {
    uID = 0;
    exp = 0;
    name.clear();
}

}  // namespace User
