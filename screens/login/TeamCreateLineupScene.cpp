/*
 * Runs the starting squad page as a chain: Apply, ApplyBatter and ApplyPitcher each put the
 * following step into the panel's next callback, and the last one leaves for the select page.
 * Enter fills the shared squad before the first step, as the later steps read the batters and
 * pitchers from it.
 */
#include "screens/login/TeamCreateLineupScene.h"

#include "screens/login/TeamCreateManager.h"
#include "screens/login/TeamCreateScene.h"
#include "ui/TeamCreateLineupSceneUI.h"
#include "ui/TeamCreateSceneUI.h"

namespace {
constexpr int kStartingTeam = 1;
}

TeamCreateLineupSceneUI* TeamCreateLineupScene::ui() const { return ui_.get(); }

void TeamCreateLineupScene::Enter() {
    TeamCreateSubScene::Enter();
    if (TeamCreateSceneUI* root = sceneUI())
        ui_ = root->ActiveUI<TeamCreateLineupSceneUI>(TeamCreateSceneUI::Lineup);
    if (TeamCreateManager* mgr = teamCreateMgr()) mgr->SetLineupInfo(kStartingTeam);
    Apply();
}

void TeamCreateLineupScene::Exit() {
    if (TeamCreateSceneUI* root = sceneUI()) root->InActiveUI(TeamCreateSceneUI::Lineup);
}

void TeamCreateLineupScene::Apply() {
    TeamCreateLineupSceneUI* panel = ui();
    if (!panel) return;
    panel->onClickTutoNext = [this] { ApplyBatter(); };
    panel->Apply();
}

void TeamCreateLineupScene::ApplyBatter() {
    TeamCreateLineupSceneUI* panel = ui();
    if (!panel) return;
    // Replacing the handler is what advances the chain; left as it was, next would show the
    // batters again.
    panel->onClickTutoNext = [this] { ApplyPitcher(); };
    if (TeamCreateManager* mgr = teamCreateMgr()) panel->ApplyBatter(mgr->lineupInfo.batters);
}

void TeamCreateLineupScene::ApplyPitcher() {
    TeamCreateLineupSceneUI* panel = ui();
    if (!panel) return;
    panel->onClickTutoNext = [this] { OnMoveSelect(); };
    if (TeamCreateManager* mgr = teamCreateMgr()) panel->ApplyPitcher(mgr->lineupInfo.pitchers);
}

void TeamCreateLineupScene::OnMoveSelect() {
    // OnMove takes the page as an int, so Select goes out as 1; the second argument is ignored
    // there.
    if (TeamCreateScene* s = scene()) s->OnMove(static_cast<int>(Type::Select), 0);
}
