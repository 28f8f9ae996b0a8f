/*
 * Sets up content, tables, settings and scenes, then starts the match and steps it until it
 * reaches Ready2Hit.
 */
#include "FirstPitch.h"

#include <vector>

#include "BuildPaths.h"
#include "app/AppTables.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "foundation/AssetLoader.h"
#include "foundation/GameSetting.h"
#include "match/flow/GameManager.h"
#include "match/flow/HeadlessMatch.h"
#include "match/situation/GameStateType.h"
#include "screens/match/MatchScenes.h"

bool StartAtFirstPitch(benchmark::State& state, Match::HeadlessMatch& match) {
    engine::Resources::SetContentRoot(BASEBALL_CONTENT_DIR);
    AssetLoader::UnLoadResc();
    AppTables::Initialize();
    GameSetting::Initialize();
    MatchScenes::Register();
    engine::Screen::SetFramesDrawn(true);
    // at() throws when there are fewer than two clubs.
    const std::vector<int> clubs = Match::HeadlessMatch::Clubs();
    if (!match.Start({1, clubs.at(0), clubs.at(1)})) {
        state.SkipWithError("the match did not build");
        return false;
    }
    // Bounded at 50 * 600 = 30,000 steps, so a match that stays out of Ready2Hit cannot loop
    // forever.
    for (int i = 0; i < 50 * 600 && match.gameMgr()->GetGameState() != GameStateType::Ready2Hit; ++i)
        match.Step();
    return true;
}
