/*
 * Keeps the account state behind one instance per thread; SetMoney and AddMoney change money_ only
 * if InitPrevExchange accepts the kind, and UseMoney goes through AddMoney.
 */
#include "model/UserInfo.h"

#include "foundation/Singleton.h"

UserInfo& UserInfo::Inst() {
    return Singleton<UserInfo>::Inst([] { return new UserInfo(); });
}

// Assigns into the existing object, so references taken from Inst stay valid.
void UserInfo::Initialize() { *this = UserInfo(); }

// Badges, worn emblems and newEmblems stay; Initialize clears those too.
void UserInfo::Reset() {
    account.Reset();
    money_.Reset();
}

int UserInfo::GetMoney(MoneyType type) const { return money_.GetValue(type); }

void UserInfo::SetMoney(MoneyType type, int value) {
    if (money_.InitPrevExchange(type)) money_.SetValue(type, value);
}

void UserInfo::AddMoney(MoneyType type, int value) {
    if (money_.InitPrevExchange(type)) money_.AddValue(type, value);
}

void UserInfo::UseMoney(MoneyType type, int value) { AddMoney(type, value > 0 ? -value : value); }

void UserInfo::SetNewEmblem(int emblemID, bool isNew) {
    if (isNew)
        newEmblems.insert(emblemID);
    else
        newEmblems.erase(emblemID);
}
