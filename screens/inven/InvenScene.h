#pragma once
#include <memory>

#include "engine/Component.h"
#include "foundation/IScene.h"
#include "match/characters/FieldType.h"
#include "screens/inven/InvenSceneManager.h"
#include "screens/inven/InvenSceneProtocol.h"

class DataManager;
class InvenSceneUI;

// A development scene for trying item boxes, practice matches and the match server by hand
// (SceneType InvenScene; compiled into development builds only): its screen asks the contents
// of, or an item of, the first box not opened to the end, and starts a practice match as the away
// or the home team against the computer. Once the lobby names a match server (E_MATCH_SERVER)
// the main button connects to it, logs in with the match id and starts the versus match when the
// match data arrive; while matching (entered from outside) it leaves the queue.
class InvenScene : public engine::Component, public IScene {
  public:
    enum class LEAGUE_STATE { E_GAMESTART = 0, E_MATCHING = 1, E_PLAY = 2 };

    // Registers the engine scene "InvenScene": one object carrying the scene.
    static void Register();

    bool Initialize();
    void Destroy();
    bool OnBack() override { return sceneMgr.OnBack(); }
    bool OnMove(int subScene, int subTab) override;
    void OnPractice_AwayStart() { StartPractice(FieldType::Away); }
    void OnPractice_HomeStart() { StartPractice(FieldType::Home); }
    // A match of two basic clubs (team 1 on both sides, the away one the user's) in park 200002,
    // for trying the match from the editor; nothing in the scene calls it.
    static void BuildTestMatchData(std::shared_ptr<DataManager>& data);
    // E_PLAY: connects to the match server; E_MATCHING: leaves the queue; else nothing.
    void OnClickButton();
    void OnMatching(bool bMatching);
    // The lobby named the match server: the button now plays.
    void OnMatchingSvr();
    void OnGamePlay();

    LEAGUE_STATE leagueState = LEAGUE_STATE::E_GAMESTART;

    InvenSceneProtocol* sceneProtocol() { return &protocol; }
    InvenSceneUI* sceneUI() const { return sceneUI_.get(); }

  protected:
    void Start() override;
    void OnDestroy() override { Destroy(); }

  private:
    // The own team on mySide against ready-made team 1, then the match scene.
    void StartPractice(FieldType mySide);

    InvenSceneProtocol protocol;
    InvenSceneManager sceneMgr;
    engine::Handle<InvenSceneUI> sceneUI_;
};
