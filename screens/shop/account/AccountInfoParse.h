#pragma once
#include <memory>

#include "net/AccountMessages.h"

class AccountInfo;
class RankerData;

// The profile records the account popup shows, made from the two profile answers.
class AccountInfoParse {
  public:
    // The own account from A_ACCOUNT_INFO: the own account id, the answer's fields, and the owned
    // emblems sorted per layer. The answer's new marks and change count go to the own account
    // state, the marks also to the notification marks.
    static std::shared_ptr<AccountInfo> Own(const Net::AccountMessages::AccountInfo& answer);
    // Another user's ranking row from A_OPPONENT_INFO: its account with the lineup as cards of
    // the received levels and costumes, opened from the ranking, so never treated as the own.
    // Leaves the own new marks alone.
    static std::shared_ptr<RankerData> Opponent(const Net::AccountMessages::OpponentInfo& answer);
};
