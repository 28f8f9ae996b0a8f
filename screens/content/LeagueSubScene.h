#pragma once
#include "foundation/TSceneManager.h"

class LeagueScene;
class LeagueSceneManager;
class LeagueSceneProtocol;
class LeagueSceneUI;

// The league scene's sub-scenes.
enum class LeagueSubSceneType { Init = 0, Start = 1, End = 2, Main = 3, Max = 4 };

// The base of the league's sub-scenes: entering logs "[LeagueScene] Enter SubScene - {0}"; the
// rest does nothing, and the back key is not handled. None is a root or a back scene.
class LeagueSubScene : public TSceneManager<LeagueSubSceneType>::IScene {
  public:
    using Type = LeagueSubSceneType;

    LeagueSubScene(LeagueScene* scene, Type type) : scene(scene), sceneType(type) {}

    void Enter() override;
    void Execute() override {}
    void Exit() override {}
    virtual bool Back() { return false; }
    // Runs when an answer for the current sub-scene has been stored.
    virtual void Refresh() {}

    bool isRootScene() const override { return false; }
    bool isBackScene() const override { return false; }

    // The owning scene's parts; null when the scene is gone.
    LeagueSceneUI* sceneUI() const;
    LeagueSceneProtocol* sceneProtocol() const;
    LeagueSceneManager* sceneMgr() const;

    LeagueScene* scene;
    const Type sceneType;
};
