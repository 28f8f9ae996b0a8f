#pragma once
#include "engine/Object.h"
#include "screens/content/LeagueSubScene.h"

class LeagueEndSceneUI;

// The season end: the end panel's end action closes the season on the server, whose answer
// opens the season reward's box; once it is closed the next action moves to Start and asks for
// the new season's league information.
class LeagueEndScene : public LeagueSubScene {
  public:
    explicit LeagueEndScene(LeagueScene* scene) : LeagueSubScene(scene, Type::End) {}

    void Enter() override;
    void Exit() override;
    // After the season-end answer: hides the panel and opens the reward's box (nothing when a
    // box is pending already).
    void Refresh() override;
    bool Back() override { return true; }
    void OnEnd();
    void OnReward();
    void OnNext();

    engine::Handle<LeagueEndSceneUI> ui;
};
