#pragma once

// Makes the account screens' panels known to the template loader (once; later calls do nothing).
class AccountUITypes {
  public:
    static void Register();
};
