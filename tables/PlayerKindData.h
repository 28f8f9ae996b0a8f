#pragma once
#include <string>

// One card kind (grade): its name, level cap, card images and colour.
struct PlayerKindData {
    struct Color {
        float r = 0, g = 0, b = 0, a = 1;
    };

    int ID = 0;
    std::string Memo;
    int Name_String = 0;
    int Max_Level = 0;
    std::string barCardGBFile;
    std::string smallCardBGFile;
    std::string largeCardBGFile;
    std::string levelIconFile;
    std::string effect;
    int Gold_Exchange = 0;
    Color color;
};
