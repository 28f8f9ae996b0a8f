#pragma once
#include <string>

// The batting player's controls for ui-render, over a seeded match entered through the match
// scene with its single-play UI, the away side the user's: "batter-ready" (the batting areas with
// the batter's contact values and the gauge while the pitcher gets ready), "batter-swing" (a tap
// on the lower-right area during the pitch: the gauge stopped and the swing's timing grade),
// "batter-result" (the turn result banner of the user's first strike-out), "batter-runner" and
// "batter-defender" (the run and throw buttons, which a match played with automatic running and
// fielding keeps hidden, shown over the field), and the pitching side's "pitch-select" (the
// catcher's suggestions around the stick at the home side's first pitch, one chosen). False for another name
// or a match that cannot be played to that point.
bool OpenBatterScreens(const std::string& name);
