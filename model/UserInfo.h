#pragma once
#include <set>
#include <string>

#include "foundation/GameMoney.h"
#include "foundation/MoneyType.h"
#include "model/Account.h"
#include "model/EmblemBase.h"

// The logged-in account: its record, badges, money, worn emblems and main player. Plain values:
// whoever changes one refreshes the screens that show it.
class UserInfo {
  public:
    // This thread's one instance (see Singleton).
    static UserInfo& Inst();

    // Leaves the account fresh (no id, no name, no money, nothing worn): it may run again after
    // every return to the login scene.
    void Initialize();
    // The account's id, experience and name cleared and every amount of money 0.
    void Reset();

    // The account's amount of that money; 0 for values outside the enumeration.
    int GetMoney(MoneyType type) const;
    // For Gold to Free; any other kind changes nothing.
    void SetMoney(MoneyType type, int value);
    void AddMoney(MoneyType type, int value);
    // Takes the magnitude of a positive amount away (a negative one is taken as it is); nothing
    // checks that enough is held, so the amount may fall below 0.
    void UseMoney(MoneyType type, int value);

    // Wears the emblem in its layer; an id without a row changes nothing.
    void SetEmblem(int emblemID) { emblemBase.Set(emblemID); }
    void SetEmblem(const EmblemBase& emblems) { emblemBase = emblems; }

    // Account data has arrived (an account id is set).
    bool IsValid() const { return account.uID != 0; }

    int accountID() const { return account.uID; }
    void accountID(int id) { account.uID = id; }
    const std::string& accountName() const { return account.name; }
    void accountName(std::string name) { account.name = std::move(name); }
    int accountExp() const { return account.exp; }
    // Does not touch the level: the next read of accountLevel derives it.
    void accountExp(int exp) { account.exp = exp; }
    // Derived from the experience on every read (and kept in the account's level).
    int accountLevel() { return account.GetLevel(); }
    void accountLevel(int level) { account.level = level; }

    // Emblems unlocked and not yet looked at, by id. They belong to the own account, so showing
    // another player's emblems leaves them be.
    bool IsNewEmblem(int emblemID) const { return newEmblems.contains(emblemID); }
    void SetNewEmblem(int emblemID, bool isNew);

    User::Account account;
    User::Badge badges;
    EmblemBase emblemBase;
    int mainPlayerID = 0;   // template id of the club's main player
    int nation = 0;         // country id received at login
    double createDate = 0;  // OLE date received at login
    std::set<int> newEmblems;

  private:
    UserInfo() = default;

    mutable GameMoney money_;
};
