#pragma once
#include <memory>

#include "engine/Object.h"
#include "screens/management/RosterSetInfo.h"
#include "screens/management/RosterSubScene.h"

class PlayerBase;
class RosterMainSceneUI;

// The roster screen's one sub-scene: it owns the screen state (the shown roster, the selected
// player) and turns the panel's touches into selections, notices, requests and scene moves.
class RosterMainScene : public RosterSubScene {
  public:
    explicit RosterMainScene(RosterScene* scene);

    // Tells the server, shows both bars with menu 2, opens the panel, opens the item boxes that
    // wait and plays the next queued presentation.
    void Enter() override;
    void Apply();
    void Adjust();

    // A player other than the selected one becomes the selection.
    void OnClickItem(const std::shared_ptr<PlayerBase>& pb);
    // Another roster: told to the server, made the main one and shown from its lead-off batter.
    void OnClickFilter(int filterNo);
    void OnClickDetailPopup(const std::shared_ptr<PlayerBase>& pb);
    void OnClickLevelup(const std::shared_ptr<PlayerBase>& pb);
    // Nothing for the player already the main one; else the server is told and the popup shows it.
    void OnChangeMainPlayer(int tID);
    void OnClickCostume(const std::shared_ptr<PlayerBase>& pb);
    void OnActive3D(bool bActive);

    RosterSetInfo setInfo;
    engine::Handle<RosterMainSceneUI> uiRoster;
};
