#pragma once
#include "foundation/Singleton.h"

// The account: name, level, money, emblem.
class UserInfo : public Singleton<UserInfo> {
public:
    // Leaves the manager fresh: it may run again after every return to the login scene.
    void Initialize();

private:
    friend class Singleton<UserInfo>;
    UserInfo() = default;
};
