#pragma once
#include <memory>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "net/LeagueMessages.h"

namespace engine {
class AsyncOperation;
}
class DataManager;
class GamePlayScene;
class RescLoader;
struct MatchSetup;

// The loading phase of the match scene: builds the match from the set-up the lobby handed it, loads
// the stadium scene beside the match scene with its activation held until the loading picture has
// caught up, then runs the match's load steps one a frame; the picture shows the mean of the
// stadium's progress and the steps done.
class GameLoadScene {
  public:
    explicit GameLoadScene(GamePlayScene& owner);

    // Builds the match (test set-up data when none was handed, in a development build only) and
    // starts the stadium; the loading picture shows the first progress. Without set-up data
    // outside a development build it logs the error and returns to the lobby.
    void Enter();
    // Each frame while loading: the picture follows the loader; once the loader is done, the
    // loading phase ends (the scene's OnLoadFinish).
    void Execute();
    // Closes the loading picture.
    void Exit();
    // Loading abandoned: the loader and the stadium routine stop (a stadium load held back is let
    // in, so the loads asked for after it are not held too), then Exit.
    void Break();

    // Builds the match on data (with a loader running on the scene object when isAsync), adds the
    // two match steps and starts the stadium; false when the match does not build.
    bool OnApplyMatch(std::shared_ptr<DataManager> data, bool isAsync);
    bool LoadStadium();
    // Creates the play module, with the scene UI's module-UI factory, so the first state is set.
    bool LoadMatch01();
    bool LoadMatch02() { return true; }
    // An editor match between two basic teams on the first stadium in use, the clubs named for
    // the boards; false (logged under "[TEST]") when no stadium is in use.
    static bool BuildTestMatchData(MatchSetup& out);
    // What the boards show of a match the lobby did not find through the match server: its mode
    // and park, and each side's club as its team has it (user code, name, country, whose it is).
    static Net::LeagueMessages::MatchData RecordOfClubs(const DataManager& data);

    RescLoader* loader() const;
    static constexpr bool isAsyncLoad = true;

  private:
    engine::Routine StadiumRoutine();

    engine::Handle<GamePlayScene> scene;
    engine::Coroutine stadium;
    std::shared_ptr<engine::AsyncOperation> stadiumLoad;
};
