#pragma once
enum class GameStateType;
enum class PlayModuleType;

// The UI partner of a play module, made by the match scene's factory.
class ModuleUI {
  public:
    virtual ~ModuleUI() = default;
    virtual PlayModuleType GetModuleType() const = 0;
    virtual bool Initialize() = 0;
    virtual void Destroy() = 0;
    virtual void OnEnter(GameStateType state) = 0;
    virtual void OnUpdate(GameStateType state) = 0;
    virtual void OnExit(GameStateType state) = 0;
    virtual void OnModuleChanged(PlayModuleType type) = 0;
};
