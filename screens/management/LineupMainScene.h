#pragma once
#include <memory>

#include "engine/Object.h"
#include "screens/management/LineupSetInfo.h"
#include "screens/management/LineupSubScene.h"

class LineupMainSceneUI;
class PlayerBase;

// The lineup screen's one sub-scene: it owns the lineup state and turns every touch into a state
// change, a request to the lobby server or a move to another scene. Nothing of a lineup changes
// here: the server's answer does that, and then Adjust ends change mode and rebuilds the
// inventory.
class LineupMainScene : public LineupSubScene {
  public:
    explicit LineupMainScene(LineupScene* scene);

    // Shows the top and bottom bars with menu 1 selected, opens the panel and binds its buttons,
    // and rebuilds the inventory.
    void Enter() override;
    // After every answer of the server: the player the change started from stays selected.
    void Adjust() override;

    void OnClickItem(std::shared_ptr<PlayerBase> pb, SelectType type);
    void OnClickChange(SelectType type);
    // The swap button on the second player's row: an inventory swap or a lineup swap by where
    // the change started.
    void OnClickPlayer();
    void OnClickPosition();
    // Tells the server, makes that lineup the main one at once and shows it.
    void OnClickRoster(int rosterNo);
    // Stores the order (the LineupFilter setting) and sorts by it.
    void OnClickFilter(LineUpFilterType filterNo);
    // Asks first, then opens the wizard over the shown lineup.
    void OnClickAuto();
    // The wizard's last pick: the picks go to the server as the shown lineup.
    void OnCheckPosition();
    void OnClickCancel();
    // The first touch on a card marked new clears the mark here and on the server; the card's
    // mark afterwards (false), or false when nothing was done.
    bool OnClickNew(const std::shared_ptr<PlayerBase>& pb);
    void OnClickBatterPosGroup();
    void OnClickPitcherPosGroup();
    // Nothing for the player already the main one; else tells the server and keeps it.
    void OnClickMainPlayer(int tID);
    // Opens the detail popup for the card, its buttons bound to the three handlers below.
    void OnClickDetail(const std::shared_ptr<PlayerBase>& pb);
    // Offers the shop when the account holds less of the level's money than it costs; else asks
    // the server.
    void OnClickLevelup(const std::shared_ptr<PlayerBase>& pb);
    // The costume screen for the card, coming back here.
    void OnClickCosutem(const std::shared_ptr<PlayerBase>& pb);

    void SetSetInfo(std::unique_ptr<LineupSetInfo> info) { setInfo = std::move(info); }

    std::unique_ptr<LineupSetInfo> setInfo;
    engine::Handle<LineupMainSceneUI> uiMain;

  private:
    // Redraws the panel, when there is one; with refresh the inventory is made anew.
    void ApplyPanel(bool bRefresh);
};
