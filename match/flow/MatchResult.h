#pragma once

// How a match ended, seen from one side.
enum class MatchResult { Win = 0, Lose = 1, Draw = 2, Max = 3 };
