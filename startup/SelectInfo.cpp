/*
 * Holds the club creation choices; the game's language setting changes only on Apply.
 */
#include "startup/SelectInfo.h"

#include "foundation/GameSetting.h"

namespace TeamCreate {

void SelectInfo::Init() {
    nationID = 0;
    languageID = static_cast<int>(GameSetting::Language());
}

void SelectInfo::Apply() const { GameSetting::UpdateLanguage(languageID); }

}  // namespace TeamCreate
