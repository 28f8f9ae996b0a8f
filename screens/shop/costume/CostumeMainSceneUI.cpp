/*
 * Joins the preview, drag zone and three groups into one panel. Data goes down: Apply, Adjust and
 * AdjustUI each call the next, so each redraws a little less than the one before. Clicks go up,
 * from a group's callback through Pass to the callback of the same name on this panel, which
 * CostumeMainScene binds.
 */
#include "screens/shop/costume/CostumeMainSceneUI.h"

#include "engine/FieldVisitor.h"
#include "model/CostumeManager.h"
#include "screens/common/PlayerDragZone.h"
#include "screens/shop/costume/Costume3DLoadUI.h"
#include "screens/shop/costume/CostumeBottomGroupUI.h"
#include "screens/shop/costume/CostumeCenterGroupUI.h"
#include "screens/shop/costume/CostumeTopGroupUI.h"
#include "ui/AppScene.h"

namespace {

// Lets a click with no handler bound pass without effect, as calling an empty std::function would
// throw.
void Pass(const std::function<void()>& callback) {
    if (callback) callback();
}

}  // namespace

void CostumeMainSceneUI::Init() {
    UIBase::Init();
    if (Costume3DLoadUI* preview = ui3DLoad_.get()) preview->Init();
    if (PlayerDragZone* zone = dragZone_.get()) zone->Init();
    if (CostumeTopGroupUI* top = uiTopGroup_.get()) {
        // The lambda reads the panel's callback at click time instead of copying it now, so a
        // handler bound or replaced after Init still gets the click.
        top->onClickExit = [this] { Pass(onClickExit); };
        top->Init();
    }
    if (CostumeCenterGroupUI* centre = uiCenterGroup_.get()) {
        centre->onClickLeft = [this] { Pass(onClickLeft); };
        centre->onClickRight = [this] { Pass(onClickRight); };
        centre->Init();
    }
    if (CostumeBottomGroupUI* bottom = uiBottomGroup_.get()) {
        bottom->onClickChange = [this] { Pass(onClickChange); };
        bottom->onClickBuy = [this] { Pass(onClickBuy); };
        bottom->onTimeEnd = [this] { Pass(onTimeEnd); };
        bottom->Init();
    }
}

void CostumeMainSceneUI::Apply(const CostumeSetInfo* info) {
    if (PlayerDragZone* zone = dragZone_.get()) zone->Apply();
    Adjust(info);
}

void CostumeMainSceneUI::Adjust(const CostumeSetInfo* info) {
    if (Costume3DLoadUI* preview = ui3DLoad_.get()) preview->Apply(info);
    AdjustUI(info);
}

void CostumeMainSceneUI::AdjustUI(const CostumeSetInfo* info) {
    if (CostumeTopGroupUI* top = uiTopGroup_.get()) top->Apply(info);
    if (CostumeCenterGroupUI* centre = uiCenterGroup_.get()) centre->Apply(info);
    if (CostumeBottomGroupUI* bottom = uiBottomGroup_.get()) bottom->Apply(info);
}

bool CostumeMainSceneUI::Shuts() {
    // Loads the same scene as CostumeMainScene::OnClickExit, but directly, so leaving this way
    // works even when onClickExit is not bound.
    AppScene::Load(CostumeManager::Inst().prevScene, false);
    return true;
}

void CostumeMainSceneUI::Fields(engine::FieldVisitor& v) {
    v.Ref("ui3DLoad", ui3DLoad_);
    v.Ref("dragZone", dragZone_);
    v.Ref("uiTopGroup", uiTopGroup_);
    v.Ref("uiCenterGroup", uiCenterGroup_);
    v.Ref("uiBottomGroup", uiBottomGroup_);
}
