/*
 * Relays touches from the player list up through the panel's own callbacks, and pushes the screen
 * state down into the list and the selected player's area. Init wires the list's callbacks; Apply
 * and Adjust then hand the state to the list by the method of the same name and share one path for
 * the selected player. That path applies the card again only when the viewer shows something else.
 * A list or area that is absent is skipped.
 */
#include "screens/management/RosterMainSceneUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "model/PlayerBase.h"
#include "screens/common/PlayerModelViewer.h"
#include "screens/management/PlayerGroupUI.h"
#include "screens/management/PlayerListGroupUI.h"
#include "screens/management/PlayerLoadUI.h"
#include "screens/management/RosterSetInfo.h"
#include "ui/UIUtil.h"

void RosterMainSceneUI::Init() {
    if (PlayerGroupUI* group = playerGroup()) {
        group->Init();
        group->Adjust();
    }
    PlayerListGroupUI* list = lstGroupUI.get();
    if (!list) return;
    list->Init();
    // These lambdas read the panel's callbacks at the moment of the touch, so the owner may set or
    // replace them after Init. An empty one drops the touch, where calling it would throw.
    list->onClickItem = [this](const std::shared_ptr<PlayerBase>& pb) {
        if (onClickItem) onClickItem(pb);
    };
    list->onClickFilter = [this](int no) {
        if (onClickFilter) onClickFilter(no);
    };
    list->onClickDetailPopup = [this](const std::shared_ptr<PlayerBase>& pb) {
        if (onClickDetailPopup) onClickDetailPopup(pb);
    };
    list->onClickCostume = [this](const std::shared_ptr<PlayerBase>& pb) {
        if (onClickCostume) onClickCostume(pb);
    };
}

void RosterMainSceneUI::Apply(const RosterSetInfo& setInfo) {
    if (PlayerListGroupUI* list = lstGroupUI.get()) list->Apply(setInfo);
    ApplyPlayer(setInfo.selectPB);
}

void RosterMainSceneUI::Adjust(const RosterSetInfo& setInfo) {
    if (PlayerListGroupUI* list = lstGroupUI.get()) list->Adjust(setInfo);
    ApplyPlayer(setInfo.selectPB);
}

PlayerGroupUI* RosterMainSceneUI::playerGroup() const {
    engine::GameObject* area = playerGroupUi.get();
    return area ? area->GetComponent<PlayerGroupUI>() : nullptr;
}

void RosterMainSceneUI::ApplyPlayer(const std::shared_ptr<PlayerBase>& pb) {
    PlayerGroupUI* group = playerGroup();
    PlayerLoadUI* view = group ? group->playerLoadUI() : nullptr;
    // With no selection nothing is cleared: the viewer keeps the player it already shows.
    if (!pb || !view) return;
    // The model loads again only for another player, costume or level.
    if (const PlayerModelViewer* shown = view->viewer();
        shown && shown->player() && shown->playerTID == pb->playerTID() &&
        shown->costumeNo == pb->costumeID() && shown->playerLevel == pb->level)
        return;
    // With the same player and costume but level 5 against a shown level 4, the check above fails
    // and the card is applied here.
    group->Apply(pb);
}

void RosterMainSceneUI::OnActive3D(bool bActive) { UIUtil::SetActive(playerGroupUi.get(), bActive); }

void RosterMainSceneUI::Fields(engine::FieldVisitor& v) {
    v.Ref("lstGroupUI", lstGroupUI);
    v.Ref("playerGroupUi", playerGroupUi);
}
