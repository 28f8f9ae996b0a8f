/*
 * Looks a text up in two sources and falls back to a visible placeholder. Initialize and Destroy
 * touch only the calling thread's app list.
 */
#include "tables/AppString.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "foundation/GameSetting.h"
#include "foundation/Singleton.h"
#include "tables/StringTBL.h"

AppString& AppString::Inst() {
    // The constructor is private, so the instance is created by a lambda written inside a member.
    return Singleton<AppString>::Inst([] { return new AppString(); });
}

bool AppString::Initialize() {
    StringList& list = Inst().lstString;
    list.Clear();
    if (!list.Load("AppStringTBL")) {
        engine::Log::Error("[TBL] AppStringTBL load failed!");
        return false;
    }
    engine::Log::Debug("[TBL] Table load complete! : {0}", list.ToString());
    return true;
}

void AppString::Destroy() { Inst().lstString.Clear(); }

std::string AppString::GetString(int stringID, int contryType) {
    std::string_view text = StringTBL::GetString(stringID, contryType);
    // An empty text counts as missing: it falls through to the app list, then to the id.
    if (text.empty()) text = Inst().lstString.GetString(stringID, contryType);
    if (text.empty()) return fmt::format("<color=#ff00ff>{0}</color>", stringID);
    return std::string(text);
}

std::string AppString::GetString(int stringID) {
    return GetString(stringID, static_cast<int>(GameSetting::Language()));
}
