/*
 * Passes each state call on by walking a copy of the panel list, so a panel may add or remove
 * panels inside its own call without breaking the loop. The live list is checked before each call,
 * so a pointer removed during the walk is not followed.
 */
#include "match/flow/GameStateUI.h"

#include <algorithm>

namespace {

bool Contains(const std::vector<IGameStateUI*>& list, IGameStateUI* ui) {
    return std::find(list.begin(), list.end(), ui) != list.end();
}

}  // namespace

// A panel added twice is called twice, and one Del takes out just its first entry.
void GameStateUI::Add(IGameStateUI* ui) {
    if (ui) gsUIs.push_back(ui);
}

void GameStateUI::Del(IGameStateUI* ui) {
    if (!ui) return;
    auto it = std::find(gsUIs.begin(), gsUIs.end(), ui);
    if (it != gsUIs.end()) gsUIs.erase(it);
}

void GameStateUI::OnEnter(GameStateType type) {
    const std::vector<IGameStateUI*> snapshot = gsUIs;
    for (IGameStateUI* ui : snapshot)
        if (Contains(gsUIs, ui)) ui->OnEnter(type);
}

void GameStateUI::OnUpdate(GameStateType type) {
    const std::vector<IGameStateUI*> snapshot = gsUIs;
    for (IGameStateUI* ui : snapshot)
        if (Contains(gsUIs, ui) && ui->isActive()) ui->OnUpdate(type);
}

// Activity is asked at each panel's turn, so one switched off earlier in this walk misses its
// exit.
void GameStateUI::OnExit(GameStateType type) {
    const std::vector<IGameStateUI*> snapshot = gsUIs;
    for (IGameStateUI* ui : snapshot)
        if (Contains(gsUIs, ui) && ui->isActive()) ui->OnExit(type);
}
