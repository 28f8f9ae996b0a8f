#pragma once
#include <any>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "foundation/IScene.h"

class GameLoadScene;
class GameManager;
class GamePlaySceneProtocol;
class GamePlaySceneUI;
struct MatchSetup;

// The app scene every match is played in. When its object is made it registers as the current
// scene, keeps the screen awake, takes the set-up the lobby handed it and builds the match from it
// through its loading phase; once loading is
// over the match runs from the frame, fixed-step and after-frame callbacks of a driver this scene
// adds to its object (so the match's entries run after every object the loading made). It hosts the match's
// UI root, hands the back key and the application's pause to the match, and leaves by the mode's route when
// the match ends.
class GamePlayScene : public engine::Component, public IScene {
  public:
    GamePlayScene();
    ~GamePlayScene() override;

    // The app's quality for a match, the loading phase (which builds the match), the global game
    // state, the protocol, the UI root and the three command-surface handlers; false when the UI
    // root does not open on a host that shows it.
    bool Initialize();
    // Sending the app to the background interrupts a versus or event match at once.
    void OnPauseEvent(bool isPause);
    // The match takes the back key: a local match pauses (or resumes), a net-play match exits.
    bool OnBack() override;
    bool OnMove(int, int) override { return true; }
    // Ends the loading phase; from the next frame the match runs.
    void OnLoadFinish();

    // Command-surface handlers ("OnPlayerChange", "OnGameEnd", "OnGameExit").
    void OnPlayerChange(const std::vector<std::any>& args);
    // Argument 0 the GameMode, 2 the PlayModuleType: practice returns to the roster scene, versus
    // and tutorial to the league scene, event to the event scene; any other mode stays.
    void OnGameEnd(const std::vector<std::any>& args);
    void OnGameExit(const std::vector<std::any>&) {}

    // The match this scene built and shows; null before it is built and once it is gone.
    GameManager* gameMgr() const { return gameMgr_; }

    GameLoadScene* loadScene() const { return loadScene_.get(); }
    GamePlaySceneProtocol* sceneProtocol() const { return sceneProtocol_.get(); }
    GamePlaySceneUI* sceneUI() const;

    // What the lobby handed this scene (test data in its place in a development build).
    std::shared_ptr<const MatchSetup> matchSetup;

  protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  private:
    // Whether the host shows anything: a headless one sets no quality and opens no UI root.
    static bool Draws();
    // The app's quality for a match, or for outside one.
    static void ApplyQuality(bool inMatch);

    GameManager* gameMgr_ = nullptr;
    std::unique_ptr<GameLoadScene> loadScene_;
    std::unique_ptr<GamePlaySceneProtocol> sceneProtocol_;
    engine::Handle<GamePlaySceneUI> sceneUI_;
};
