#pragma once
#include "engine/Object.h"
#include "screens/content/LeagueSubScene.h"

class LeagueMainSceneUI;
struct LeagueData;

// The league's home screen: the league, points, win gauge and win steps of the held league
// information, its buttons, and the settling of the answers meant for it. Each refresh applies
// at most one of the one-shot answers (match over, then win step, then gauge), else redraws.
class LeagueMainScene : public LeagueSubScene {
  public:
    explicit LeagueMainScene(LeagueScene* scene) : LeagueSubScene(scene, Type::Main) {}

    void Enter() override;
    void Exit() override;
    bool Back() override { return true; }
    void Refresh() override;

    // Records the league of the points; true only when a league was recorded before and the new
    // one has a higher id. Points in no league are no promotion.
    bool UpdateLeague(int leaguePoint);

    void SearchStart();
    void SearchStop();
    void RequestRanker();
    void RequestRecord();
    void RequestGaugeReward();
    void RequestWinReward();
    void RequestQuest();
    // The information box of the points' league; nothing for points in no league.
    void LeagueBox();
    // After a settled match: the money, then 0.1 s later the promotion panel when the league
    // rose, and a fresh start at Init.
    void OnRecvMatchReward();
    // After a collected reward: the money, then 0.5 s later the panel redrawn.
    void OnRecvWinReward();

    engine::Handle<LeagueMainSceneUI> ui;
    const LeagueData* leagueData = nullptr;
};
