#pragma once
#include <string>

// One step of a scripted tutorial.
struct TutorialStepData {
    int tID = 0;     // the tutorial
    int stepNo = 0;  // step number inside it
    bool isSave = false;
    int stringID = 0;           // the step's title and text
    bool isRayCastAll = false;  // the step's panel takes every touch
    int exType = 0;
    int exValue = 0;            // for the shop purchase step: the item id of the goods to buy
    std::string charTemplate;   // guide character template
    std::string charBodyImage;  // "-" or empty: none
    std::string charFaceImage;  // "-" or empty: none
    std::string panelName;      // UI template in the "Tutorial" folder
    int selectNo = 0;           // the player's choice at the step, set by the tutorial play module
};
