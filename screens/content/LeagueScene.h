#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "foundation/IScene.h"
#include "net/LeagueMessages.h"

class LeagueSceneManager;
class LeagueSceneProtocol;
class LeagueSceneUI;
class Roster;
struct MatchSetup;

// The league scene (SceneType LeagueScene): while it is up its protocol receives the lobby and
// match-server messages, and its four sub-scenes (Init, Start, End, Main) follow the league state
// the server reports. A visit without league information starts at Init, which asks for it.
class LeagueScene : public engine::Component, public IScene {
  public:
    // What a lineup copy found: nothing differs from the roster, some cards are missing, or it
    // can be sent.
    enum class CopyCheck { Same, Missing, Send };

    LeagueScene();
    ~LeagueScene() override;

    // Makes the scene loadable by its name.
    static void Register();

    // The protocol (receiving from now on), the sub-scene manager and the UI root; Init when no
    // league information is held. A failing step stops the set-up there.
    void Initialize();
    void Destroy();

    // The current sub-scene's Refresh.
    void Refresh();
    bool OnBack() override;
    // Forces the sub-scene; returns false.
    bool OnMove(int subScene, int subTab) override;
    void OnStartLeague();
    // Drops the league information, hides the lobby bars and loads the match scene with setup.
    void OnGameStart(std::shared_ptr<const MatchSetup> setup);

    // The record box over the held match history; its roster buttons ask for a match's lineups.
    void OnHistory();
    void RequestRoster(int matchIndex, int p1, int p2);
    // The lineup box over the held lineups; its copy buttons copy into the account's rosters.
    void OnHistoryLineup();
    // Sends the lineup for roster `rosterNo` unless it changes nothing (notice 911051) or holds
    // cards the account does not own (notice 911050 with their count).
    void RequestCopyRoster(int rosterNo, const std::vector<Net::LeagueMessages::LeaguePlayer>& list);
    // The check of a copy: cards missing are counted first; a slot of the roster that is empty or
    // holds another card or position makes a difference.
    static CopyCheck CheckCopyRoster(Roster& roster,
                                     const std::vector<Net::LeagueMessages::LeaguePlayer>& list,
                                     int& missing);

    LeagueSceneManager* sceneMgr() const { return sceneMgr_.get(); }
    LeagueSceneProtocol* sceneProtocol() const { return sceneProtocol_.get(); }
    LeagueSceneUI* sceneUI() const;

  protected:
    void Start() override;
    void OnDestroy() override { Destroy(); }

  private:
    std::shared_ptr<LeagueSceneProtocol> sceneProtocol_;
    std::unique_ptr<LeagueSceneManager> sceneMgr_;
    engine::Handle<LeagueSceneUI> sceneUI_;
};
