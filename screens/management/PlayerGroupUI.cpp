/*
 * Passes a player to the viewer and an emblem to the emblem unit, and redraws the emblem when the
 * refresh event fires. Init sets up the children before it registers the callback, and OnDestroy
 * removes the registration under the same key.
 */
#include "screens/management/PlayerGroupUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "model/UserInfo.h"
#include "screens/common/PlayerDragZone.h"
#include "screens/management/PlayerLoadUI.h"
#include "ui/EmblemBaseUI.h"
#include "ui/RefreshUI.h"

namespace {

constexpr const char* kRefreshKey = "EmblemTakeon";

}  // namespace

void PlayerGroupUI::Init() {
    UIBase::Init();
    if (PlayerDragZone* zone = dragZone_.get()) zone->Init();
    if (PlayerLoadUI* view = playerLoadUI_.get()) view->Init();
    RefreshUI::Register(
        kRefreshKey, RefreshType::Emblem_Takeon,
        [handle = engine::Handle<PlayerGroupUI>(this)] {
            if (PlayerGroupUI* group = handle.get()) group->Adjust();
        },
        true);
}

void PlayerGroupUI::OnDestroy() { RefreshUI::Remove(kRefreshKey); }

void PlayerGroupUI::Apply(const std::shared_ptr<PlayerBase>& player) {
    if (PlayerLoadUI* view = playerLoadUI_.get()) view->Apply(player);
}

void PlayerGroupUI::Apply(const EmblemBase& emblem) {
    if (Unit::EmblemBaseUI* unit = unit_EmblemBase.get()) unit->Apply(&emblem);
}

// Reads the account's emblem at call time, so a refresh picks up the current one.
void PlayerGroupUI::Adjust() { Apply(UserInfo::Inst().emblemBase); }

void PlayerGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("dragZone", dragZone_);
    v.Ref("playerLoadUI", playerLoadUI_);
    v.Ref("unit_EmblemBase", unit_EmblemBase);
}
