#pragma once
#include <array>

#include "tables/AddStatData.h"

// One equipment piece: its slot type and grade, the models it attaches and up to three stat
// bonuses, optionally a member of an equipment set.
struct PlayerEquipData {
    int TID = 0;
    // Slot type: 10 to 19 batter pieces, 20 to 29 pitcher pieces.
    int equipType = 0;
    int grade = 0;
    // Position and display values, read by the screens that show the piece.
    int position = 0;
    int showing = 0;
    // Model item ids for each side, and of the guards.
    int partsItemLeft = 0;
    int partsItemRight = 0;
    int partsItemLeft_Guard = 0;
    int partsItemRight_Guard = 0;
    // Item spent to transcend the piece.
    int transcendItemID = 0;
    // Equipment set; 0 or less is no set.
    int setID = 0;
    std::array<AddStatData, 3> addStat{};

    bool isBatter() const { return equipType >= 10 && equipType <= 19; }
    bool isPitcher() const { return equipType >= 20 && equipType <= 29; }
    int enum_EquipType() const { return equipType; }
    bool isSetEquip() const { return setID > 0; }
};
