#pragma once
#include <array>
#include <string>

#include "foundation/MoneyType.h"
#include "foundation/Singleton.h"
#include "screens/shop/EmblemBase.h"

// The account: name, level, money, emblem.
class UserInfo : public Singleton<UserInfo> {
  public:
    // Leaves the account fresh (no id, no name, no money): it may run again after every return to
    // the login scene.
    void Initialize();

    // The account's amount of that money; 0 for values outside the enumeration.
    int GetMoney(MoneyType type) const;
    void SetMoney(MoneyType type, int value);

    // Account data has arrived (an account id is set).
    bool IsValid() const { return accountID != 0; }

    int accountID = 0;        // the account's user id
    std::string accountName;  // the account's name
    int accountLevel = 0;
    int accountExp = 0;  // total experience
    int nation = 0;
    int mainPlayerID = 0;
    double createDate = 0;  // OLE date
    EmblemBase emblemBase;

  private:
    friend class Singleton<UserInfo>;
    UserInfo() = default;

    std::array<int, static_cast<int>(MoneyType::Max)> money_{};
};
