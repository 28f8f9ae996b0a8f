#pragma once
#include <memory>

#include "net/LeagueMessages.h"

class DataManager;
enum class GameMode;

// What the lobby hands the match scene when it loads it: the data the match is built from (its
// mode, play module, park and both teams) and, for a match found through the match server, both
// clubs as the server sent them, which the match's boards show.
struct MatchSetup {
    std::shared_ptr<DataManager> dataMgr;
    Net::LeagueMessages::MatchData matchData;

    // Makes mode the app's match mode (GameData::OnMatchMode, no sub-mode) and takes the data of
    // that mode's manager, which is null for a mode without one.
    static std::shared_ptr<MatchSetup> OfMode(GameMode mode);

    // Loads the match scene (AppScene::Load(GamePlayScene, force)) handing it setup.
    static void LoadMatch(std::shared_ptr<const MatchSetup> setup, bool force);
    // Hands setup to the match scene loaded next by another road; null takes one back.
    static void Hand(std::shared_ptr<const MatchSetup> setup);
    // What the match scene was handed, taken once as it starts: null afterwards, and without one.
    static std::shared_ptr<const MatchSetup> Take();
};
