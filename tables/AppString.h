#pragma once
#include <string>

#include "tables/StringList.h"

// Localised texts by id: the string table first, then the app's own built-in list "AppStringTBL".
class AppString {
  public:
    // This thread's one instance (see Singleton).
    static AppString& Inst();

    // Empties the app list and loads "AppStringTBL" into it. Logs "[TBL] AppStringTBL load failed!"
    // and returns false when it is missing, else logs "[TBL] Table load complete! : {0}".
    static bool Initialize();
    static void Destroy();

    // The text of the id in the language number: the string table's, else the app list's, else
    // "<color=#ff00ff>{id}</color>", so a missing text shows as its id in magenta. Never empty.
    static std::string GetString(int stringID, int contryType);
    // The same in the player's chosen language (GameSetting::Language), read at every call.
    static std::string GetString(int stringID);

    StringList lstString{"AppStringTBL", false};

  private:
    AppString() = default;
};
