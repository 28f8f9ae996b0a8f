#pragma once
#include "foundation/Singleton.h"

// Localised texts by id, with an app-local string list as fallback.
class AppString : public Singleton<AppString> {
public:
    static bool Initialize();
    static void Destroy();

private:
    friend class Singleton<AppString>;
    AppString() = default;
};
