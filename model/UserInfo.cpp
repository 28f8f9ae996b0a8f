#include "model/UserInfo.h"

namespace {

bool IsMoney(MoneyType type) { return type >= MoneyType::Gold && type < MoneyType::Max; }

}  // namespace

void UserInfo::Initialize() { *this = UserInfo(); }

int UserInfo::GetMoney(MoneyType type) const { return IsMoney(type) ? money_[static_cast<int>(type)] : 0; }

void UserInfo::SetMoney(MoneyType type, int value) {
    if (IsMoney(type)) money_[static_cast<int>(type)] = value;
}
