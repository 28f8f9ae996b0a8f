#pragma once

namespace TeamCreate {

// The nation and language chosen at club creation.
struct SelectInfo {
    int nationID = 0;  // 0 while none is chosen
    int languageID = 0;

    // No nation; the game's current language.
    void Init();
    void SetNation(int id) { nationID = id; }
    void SetLanguage(int id) { languageID = id; }
    // Stores the language as the game's language setting.
    void Apply() const;
};

}  // namespace TeamCreate
