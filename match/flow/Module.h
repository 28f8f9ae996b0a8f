#pragma once
class GameManager;
enum class GameStateType;
enum class PlayModuleType;

// A play module: how a match is played (alone, over the network, practice, tutorial). The state
// machine enters, updates and exits it for every state.
class Module {
  public:
    virtual ~Module() = default;

    // Stores the manager of the match the module plays; true.
    virtual bool Initialize(GameManager* gm) {
        gameMgr = gm;
        return true;
    }
    virtual void Destroy() {}
    virtual PlayModuleType GetModuleType() const;
    virtual float CalcTimeScale(GameStateType) const { return 1.0f; }
    virtual void OnEnter(GameStateType) {}
    virtual void OnUpdate(GameStateType) {}
    virtual void OnExit(GameStateType) {}
    // How many frames of the fixed step from now on the module only waits in the state, as things
    // stand: a headless run may step them as one long frame. 0 when it cannot tell.
    virtual int QuietFrames(GameStateType) const { return 0; }
    // Does at once what the OnUpdate of the state's next fixed steps, up to `steps` of them, would
    // do where each only counts time and changes nothing else, and returns how many it took: the
    // first that would do more, and those after it, are left (all of them where it cannot tell).
    virtual int WaitSteps(GameStateType, int /*steps*/) { return 0; }

    // The manager of the match the module plays, given by Initialize.
    GameManager* gameMgr = nullptr;
};
