#include "screens/management/RosterMainSceneUI.h"

#include "engine/GameObject.h"
#include "engine/templates/FieldVisitor.h"
#include "screens/management/PlayerListGroupUI.h"
#include "ui/UIUtil.h"

void RosterMainSceneUI::Init() {
    PlayerListGroupUI* list = lstGroupUI.get();
    if (!list) return;
    list->Init();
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
}

void RosterMainSceneUI::Adjust(const RosterSetInfo& setInfo) {
    if (PlayerListGroupUI* list = lstGroupUI.get()) list->Adjust(setInfo);
}

void RosterMainSceneUI::OnActive3D(bool bActive) { UIUtil::SetActive(playerGroupUi.get(), bActive); }

void RosterMainSceneUI::Fields(engine::FieldVisitor& v) {
    v.Ref("lstGroupUI", lstGroupUI);
    v.Ref("playerGroupUi", playerGroupUi);
}
