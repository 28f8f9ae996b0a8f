#include "model/Account.h"

#include "foundation/Debug.h"
#include "tables/AccountLevelTBL.h"

namespace User {

void Account::SetCreateDate(double value) {
    dtCreateDate = value;
    createDate = engine::DateTime::FromOADate(value);
    Debug::Log(createDate.ToString("yyyy.MM.dd"));
}

int Account::GetLevel() {
    level = AccountLevelTBL::GetLevel(exp);
    return level;
}

void Account::Reset() {
    uID = 0;
    exp = 0;
    name.clear();
}

}  // namespace User
