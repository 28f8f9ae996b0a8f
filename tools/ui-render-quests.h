#pragma once
#include <string>

// The quests' and the tutorial's screens for ui-render, over sample records and the built-in
// tables, on a UI root already open: "quest-box", "quest-progress", "tutorial-guide",
// "tutorial-select". False for another name or a screen that cannot be made.
bool OpenQuestScreen(const std::string& name);
