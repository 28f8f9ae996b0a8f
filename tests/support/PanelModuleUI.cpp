/*
 * Wraps a list of panels in a GameStateUI and forwards the match's state calls to it. Install
 * swaps the module UI factory, drops the current module UI and has Change enter the new one in the
 * present state.
 */
#include "tests/support/PanelModuleUI.h"

#include "match/flow/GameManager.h"
#include "match/flow/GameModuleUI.h"
#include "match/flow/GameStateUI.h"

namespace testsupport {

PanelModuleUI::PanelModuleUI(std::vector<IGameStateUI*> panels) : panels_(std::make_unique<GameStateUI>()) {
    for (IGameStateUI* panel : panels) panels_->Add(panel);
}

// Defined here because the header only forward-declares GameStateUI, and deleting it needs the
// full type.
PanelModuleUI::~PanelModuleUI() = default;

bool PanelModuleUI::Install(GameManager& gm, std::vector<IGameStateUI*> panels) {
    if (!gm.gameModuleUI) return false;
    // Captures the pointer list by copy, as the factory outlives this call; it ignores the
    // requested module type.
    gm.gameModuleUI->onGetModuleUI = [panels](PlayModuleType) -> std::unique_ptr<ModuleUI> {
        return std::make_unique<PanelModuleUI>(panels);
    };
    gm.gameModuleUI->curModuleUI.reset();
    return gm.gameModuleUI->Change(PlayModuleType::SinglePlay, true, gm.GetGameState());
}

void PanelModuleUI::Destroy() { panels_->Clear(); }
void PanelModuleUI::OnEnter(GameStateType state) { panels_->OnEnter(state); }
void PanelModuleUI::OnUpdate(GameStateType state) { panels_->OnUpdate(state); }
void PanelModuleUI::OnExit(GameStateType state) { panels_->OnExit(state); }

}  // namespace testsupport
