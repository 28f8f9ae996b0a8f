#pragma once
#include <string>

// The fielding user's panels for ui-render over a seeded match whose home side is the device's
// user, pitching in the top of the first inning: "fielding-select" (the catcher's suggestions
// around the stick, his comment and the decision countdown), "fielding-ready" (the stick pointing
// at a suggestion, the ready gauge filling), "fielding-gauge" (the pitching gauge climbing),
// "fielding-release" (the grade and the scaled numbers after the release), "fielding-minimap"
// (the runners' map while a ball in play is run out). False for another name or a match that
// cannot be played.
bool OpenFielding(const std::string& name);
