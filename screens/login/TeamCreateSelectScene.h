#pragma once
#include "screens/login/TeamCreateSubScene.h"

class TeamCreateSelectSceneUI;

// The nation and language page: the nation list, the language list, then the confirmation, which
// stores the language and goes on to the platform choice. Prev steps back keeping the choices.
class TeamCreateSelectScene : public TeamCreateSubScene {
  public:
    explicit TeamCreateSelectScene(TeamCreateScene* scene) : TeamCreateSubScene(scene, Type::Select) {}

    void Enter() override;
    void Exit() override;
    void Apply();
    void ApplyNation();
    void ApplyLanguage();
    void ApplyConfirm();
    void OnMovePlatform();

  private:
    TeamCreateSelectSceneUI* ui() const { return ui_.get(); }

    engine::Handle<TeamCreateSelectSceneUI> ui_;
};
