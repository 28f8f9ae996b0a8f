#pragma once
#include <memory>

#include "engine/Component.h"
#include "foundation/IScene.h"
#include "match/characters/FieldType.h"
#include "screens/shop/items/inven/InvenSceneManager.h"
#include "screens/shop/items/inven/InvenSceneProtocol.h"

class InvenSceneUI;

// A development scene for trying item boxes and practice matches by hand (SceneType InvenScene;
// compiled into development builds only): its screen asks the contents of, or an item of, the
// first box not opened to the end, and starts a practice match as the away or the home team
// against the computer.
class InvenScene : public engine::Component, public IScene {
  public:
    // Registers the engine scene "InvenScene": one object carrying the scene.
    static void Register();

    bool Initialize();
    void Destroy();
    bool OnBack() override { return sceneMgr.OnBack(); }
    bool OnMove(int subScene, int subTab) override;
    void OnPractice_AwayStart() { StartPractice(FieldType::Away); }
    void OnPractice_HomeStart() { StartPractice(FieldType::Home); }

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
