#pragma once
#include <functional>
#include <map>
#include <memory>

#include "match/flow/Module.h"
#include "match/situation/PlayModuleType.h"

// Holds the current play module and makes new ones by type. Module classes register their maker
// once (the match never names content-mode code); a change is applied at once with force, or kept
// pending until the state machine applies it.
class GameModule {
  public:
    using Maker = std::function<std::unique_ptr<Module>()>;

    explicit GameModule(GameManager* gm) : gameMgr(gm) {}

    // Makes type's modules with maker from now on; a maker given again replaces the earlier one.
    static void Register(PlayModuleType type, Maker maker);
    static void Unregister(PlayModuleType type);

    void SetNextModule(PlayModuleType type) { nextModuleType = type; }
    // Stores type as the next module; with force applies it and enters the module with state.
    bool Change(PlayModuleType type, bool force, GameStateType state);
    // Applies the next module type: a module of that type stays; a type that cannot be made keeps
    // the current module. Otherwise the current one is destroyed, the new one initialised and the
    // forced outcomes switched off.
    void OnChange();
    // A new module of type; null, with the error "Failed GameModule Create : <type>", for a type
    // without a registered maker.
    static std::unique_ptr<Module> Create(PlayModuleType type);

    void Enter(GameStateType state);
    // Inline: every fixed step of a match passes through it.
    void Update(GameStateType state) {
        if (curModule) curModule->OnUpdate(state);
    }
    void Exit(GameStateType state);

    // The current module's type; Max without a module.
    PlayModuleType moduleType() const { return curModule ? curModule->GetModuleType() : PlayModuleType::Max; }

    GameManager* gameMgr;
    std::unique_ptr<Module> curModule;
    PlayModuleType nextModuleType = PlayModuleType::None;

  private:
    static std::map<PlayModuleType, Maker>& Makers();
};
