#pragma once
#include "engine/Object.h"
#include "screens/content/LeagueSubScene.h"

class LeagueStartSceneUI;

// The season start: the start panel shows the new season once its league information arrives;
// its end action moves to Main.
class LeagueStartScene : public LeagueSubScene {
  public:
    explicit LeagueStartScene(LeagueScene* scene) : LeagueSubScene(scene, Type::Start) {}

    void Enter() override;
    void Exit() override;
    void Refresh() override;
    bool Back() override { return true; }
    void OnEnd();

    engine::Handle<LeagueStartSceneUI> ui;
};
