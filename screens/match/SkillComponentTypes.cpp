/*
 * Registers what skill effects need on screen: three component types by name, one maker of the
 * title card for two host panels, and the function that picks the layer for an effect. Nothing is
 * created here; the maker and the layer function do their work when called.
 */
#include "screens/match/SkillComponentTypes.h"

#include "engine/GameObject.h"
#include "engine/templates/ComponentTypes.h"
#include "engine/ui/Canvas.h"
#include "match/skill/GameEffect.h"
#include "match/skill/SkillEffectFX.h"
#include "screens/common/MatchPanelMakers.h"
#include "screens/content/PracticeModePlayUI.h"
#include "screens/match/MatchActionPlayUI.h"
#include "screens/match/SkillCutSceneUI.h"
#include "screens/match/SkillEffectItemUI.h"
#include "ui/CanvasDepthManager.h"
#include "ui/MainUI.h"
#include "ui/UIManager.h"
#include "ui/UIManagerMake.h"

namespace {

// True gives the camera canvas's layer at kCameraDepth, or null without that canvas; false gives
// the overlay root. The plane distance is set again at each call, and a layer without a Canvas is
// returned as it is.
engine::GameObject* EffectLayer(bool camera) {
    if (!camera) return MainUI::rootOverlay();
    CanvasDepthManager* canvas = MainUI::cameraCanvas();
    engine::GameObject* layer = canvas ? canvas->Layer(SkillComponentTypes::kCameraDepth) : nullptr;
    if (engine::Canvas* drawn = layer ? layer->GetComponent<engine::Canvas>() : nullptr)
        drawn->SetPlaneDistance(SkillComponentTypes::kCameraPlaneDistance);
    return layer;
}

}  // namespace

void SkillComponentTypes::Register() {
    using engine::ComponentTypes;
    ComponentTypes::Register<SkillEffectFX>("SkillEffectFX");
    ComponentTypes::Register<SkillEffectItemUI>("SkillEffectItemUI");
    ComponentTypes::Register<SkillCutSceneUI>("SkillCutSceneUI");
    // Captures nothing, so both hosts can share it; each passes its own slot number.
    auto titleCard = [](UIManager& host, int slot) -> UIBase* {
        return host.AddByMake<SkillCutSceneUI>(slot, UIResc("GamePlay", "SkillCutSceneUI"), nullptr, false,
                                               false);
    };
    MatchPanelMakers::Register(MatchActionPlayUI::kHostName, MatchActionPlayUI::SkillCutScene, titleCard);
    MatchPanelMakers::Register(PracticeModePlayUI::kHostName, PracticeModePlayUI::SkillCutScene, titleCard);
    // Only the function's address is stored, so the canvases need not exist yet when Register
    // runs.
    GameEffect::uiLayer = &EffectLayer;
}
