#pragma once

class AccountInfo;

// A tab of the account popup redrawn after a change to the shown record.
class IAccountBoxAdjust {
  public:
    virtual ~IAccountBoxAdjust() = default;
    virtual void Adjust(AccountInfo& info) = 0;
};
