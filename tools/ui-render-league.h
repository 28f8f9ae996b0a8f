#pragma once
#include <string>

// The league's screens for ui-render, over sample records and the built-in tables, on a UI root
// already open: "league-main", "league-ranking", "league-records", "league-lineup",
// "league-start", "league-end", "league-promotion". False for another name or a screen that
// cannot be made.
bool OpenLeagueScreen(const std::string& name);
