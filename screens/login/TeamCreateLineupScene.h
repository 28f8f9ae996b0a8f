#pragma once
#include "screens/login/TeamCreateSubScene.h"

class TeamCreateLineupSceneUI;

// The starting squad page: an introduction, the batters, the pitchers, each step moved on by the
// guide's next; the third next goes on to the nation and language.
class TeamCreateLineupScene : public TeamCreateSubScene {
  public:
    explicit TeamCreateLineupScene(TeamCreateScene* scene) : TeamCreateSubScene(scene, Type::Lineup) {}

    // Shows the page, fills the squad with the basic team 1 and shows the introduction.
    void Enter() override;
    void Exit() override;
    void Apply();
    void ApplyBatter();
    void ApplyPitcher();
    void OnMoveSelect();

  private:
    TeamCreateLineupSceneUI* ui() const;

    engine::Handle<TeamCreateLineupSceneUI> ui_;
};
