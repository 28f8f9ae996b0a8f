#pragma once
#include <string>

// The event screens for ui-render, over sample records and the built-in tables, on a UI root
// already open: "events-main" (the banners of running, upcoming and ended events),
// "events-victory" (the victory box after two wins with one challenge left), "events-reset" (the
// same box with no challenge left: the reset button and its price), "events-quest" (the quest
// box with a reward to take), "events-seasonal" (the seasonal box in its third step with a
// reward waiting), "events-seasonal-menu" (its reward menu), "events-seasonal-gain" (the same box
// with 30 gained points rising over its gauge), "events-slot" (the slot box with its stack
// track), "events-slot-spin" (the spin's reels over it), "events-slot-card" (the prize strip with a card
// prize, a sample one added to the shipped list) and "events-slot-reward" (a stack reward's box with
// its package's contents). False for another name or a screen that cannot be
// made.
bool OpenEventScreen(const std::string& name);
