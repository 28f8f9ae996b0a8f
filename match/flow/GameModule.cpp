/*
 * Keeps a table of makers by module type and swaps the current play module through it. A change
 * first stores the wanted type; OnChange then turns it into a module, at once for a forced Change
 * or later when the state machine calls it. Enter and Exit pass the state on and do nothing
 * without a module.
 */
#include "match/flow/GameModule.h"

#include "engine/Log.h"
#include "foundation/EnumNames.h"
#include "match/flow/GameForceSystem.h"
#include "match/flow/GameManager.h"
#include "match/flow/Instance.h"

// One table per thread: a maker registered on one thread is not found by Create on another.
std::map<PlayModuleType, GameModule::Maker>& GameModule::Makers() {
    static thread_local std::map<PlayModuleType, Maker> makers;
    return makers;
}

void GameModule::Register(PlayModuleType type, Maker maker) { Makers()[type] = std::move(maker); }

void GameModule::Unregister(PlayModuleType type) { Makers().erase(type); }

bool GameModule::Change(PlayModuleType type, bool force, GameStateType state) {
    nextModuleType = type;
    if (force) {
        OnChange();
        if (curModule) curModule->OnEnter(state);
    }
    return true;
}

void GameModule::OnChange() {
    if (curModule && curModule->GetModuleType() == nextModuleType) return;
    // Made before the old module is destroyed, so a failed Create leaves the current one running.
    std::unique_ptr<Module> next = Create(nextModuleType);
    if (!next) return;
    if (curModule) curModule->Destroy();
    curModule = std::move(next);
    curModule->Initialize(gameMgr);
    if (gameMgr && gameMgr->gameForce) gameMgr->gameForce->isActive = false;
    Match::Instance::OnLinkProtocol();
}

std::unique_ptr<Module> GameModule::Create(PlayModuleType type) {
    auto it = Makers().find(type);
    std::unique_ptr<Module> module = it != Makers().end() && it->second ? it->second() : nullptr;
    if (!module) engine::Log::Error("Failed GameModule Create : {0}", type);
    return module;
}

void GameModule::Enter(GameStateType state) {
    if (curModule) curModule->OnEnter(state);
}

void GameModule::Exit(GameStateType state) {
    if (curModule) curModule->OnExit(state);
}
