/*
 * Makes the runner or the defender panel under the match UI's transform, switches on its direct
 * children so that parts which start inactive show too, and returns the panel's host, or null when
 * making it failed.
 */
#include "tools/match-buttons.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "screens/match/MatchDefenderUI.h"
#include "screens/match/MatchRunnerUI.h"
#include "ui/GamePlaySceneUI.h"
#include "ui/UIBaseMake.h"

namespace {

template <typename Host>
UIBase* Show(GamePlaySceneUI& ui, const char* name) {
    Host* host = UIBase::MakeUI<Host>(ui.transform(), UIResc("GamePlay", name), true);
    if (!host) return nullptr;
    for (engine::Transform* child : host->transform()->children()) child->gameObject()->SetActive(true);
    return host;
}

}  // namespace

UIBase* ShowHiddenButtons(GamePlaySceneUI& ui, HiddenButtons which) {
    return which == HiddenButtons::Runner ? Show<MatchRunnerUI>(ui, "RunnerUI")
                                          : Show<MatchDefenderUI>(ui, "DefenderUI");
}
