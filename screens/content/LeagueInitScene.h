#pragma once
#include "screens/content/LeagueSubScene.h"

// The first sub-scene of a visit: asks for the league information and moves on by the state it
// reports (Normal and NeedMatchOver to Main, NeedStart to Start after starting the season,
// NeedEnd to End); with a match still being played it stays.
class LeagueInitScene : public LeagueSubScene {
  public:
    explicit LeagueInitScene(LeagueScene* scene) : LeagueSubScene(scene, Type::Init) {}

    void Enter() override;
    void Refresh() override;
    bool Back() override { return true; }
};
