#pragma once
#include <string>

#include "tables/EmblemType.h"

// One emblem part; its images are textures under "Texture/Emblem".
struct EmblemData {
    int id = 0;
    EmblemType type = EmblemType::None;  // the layer the part belongs to
    int conditionType = 0;               // kind of the unlock condition
    int value = 0;                       // its target value
    int conditionString = 0;             // string id of the condition's text
    std::string smallFile;
    std::string largeFile;
    std::string wideFile;
};
