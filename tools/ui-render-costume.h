#pragma once
#include <string>

// The costume screen for ui-render, on a UI root already open, over the built-in tables for player
// 103: "costume" (on the basic costume it wears), "costume-rented" (on its second costume, rented
// with six days left), "costume-buy-box" (the buy box of that costume, not owned). False for another
// name or a screen that cannot be made.
bool OpenCostumeScreen(const std::string& name);
