#pragma once
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "foundation/IScene.h"
#include "foundation/SceneType.h"
#include "foundation/TSceneManager.h"

// Which top-level scene of the game is shown, and the switching between them. Each top-level
// scene registers its scene object with Push when it starts; until then the previous scene object
// stays current and carries the background load. Inside a scene a sub-scene number (its tab or
// page) is stored and reported to one listener.
class AppScene {
  public:
    // This thread's one instance (see Singleton).
    static AppScene& Inst();

    using ChangeListener = std::function<void(SceneType, int)>;

    // One registered scene: its type and the sub-scene shown when it was last left.
    class SceneInfo : public TSceneManager<SceneType>::IScene {
      public:
        SceneInfo(SceneType type, bool root, bool back, bool waitingUI)
            : sceneType(type), isRootScene_(root), isBackScene_(back), isWaitingUI(waitingUI) {}
        void Enter() override;  // logs "[SCENE] {0} enter!"
        void Execute() override {}
        void Exit() override;  // logs "[SCENE] {0} exit!"
        bool isRootScene() const override { return isRootScene_; }
        bool isBackScene() const override { return isBackScene_; }

        SceneType sceneType;
        int subSceneType = 0;
        bool isRootScene_;
        bool isBackScene_;
        bool isWaitingUI;
    };

    // Load(type, 0, force).
    static void Load(SceneType type, bool force);
    // Switches to type showing sub-scene subType: with force at once (and even to the scene shown
    // now), otherwise in the background, on the current scene object (on the app root while no
    // scene has registered). Dropped while a background load runs, for the scene shown now
    // without force, and for an unregistered type. A switch to GamePlayScene first, whether or
    // not it happens, shows the loading picture, releases loaded content and stops the music.
    static void Load(SceneType type, int subType, bool force);
    // Returns to the scene on top of the back stack (none is ever pushed: every scene registers
    // without the root and back flags), loading it as Load does.
    static void Back(bool force);
    // Called by each top-level scene when it starts: it becomes the scene object, the waiting
    // panel goes and the time scale returns to 1.
    static void Push(IScene* obj);

    // The scene object now shown; null before the first scene registers and once it is destroyed.
    static IScene* scene();
    static void SetScene(IScene* obj);
    // The current scene type (None without a manager).
    static SceneType sceneType();
    // Makes action the one listener of scene and sub-scene changes (null clears it).
    static void OnChangeScene(ChangeListener action);
    // ChangeSubSceneType on the instance.
    static void Change(int subType);

    int subSceneType() const { return subSceneType_; }
    void SetSubSceneType(int subType) { subSceneType_ = subType; }
    int stackCount() const { return sceneMgr ? sceneMgr->stackCount() : 0; }
    const ChangeListener& onChangeScene() const { return onChangeScene_; }
    void SetOnChangeScene(ChangeListener action) { onChangeScene_ = std::move(action); }

    // Logs "[SCENE] {0} change sub scene ({1}>{2})", stores the sub-scene and tells the listener.
    void ChangeSubSceneType(int subType);
    static int GetSubSceneType(const SceneInfo* info) { return info ? info->subSceneType : 0; }
    static void SetSubSceneType(SceneInfo* info, int subType) {
        if (info) info->subSceneType = subType;
    }
    static void ActiveWaitingUI(SceneInfo*) {}

    // Loads the engine scene named after the member, replacing the scene shown.
    void LoadScene(SceneType type);
    // Starts the background load of the engine scene named after the member, keeps it in
    // asyncLoad and ends when it is done.
    engine::Routine LoadSceneAsync(SceneType type);

    // A fresh manager with the twelve scenes registered. Always true.
    bool Initialize();
    void Destroy();

    SceneType loadScene = SceneType::None;
    std::shared_ptr<const engine::AsyncOperation> asyncLoad;
    std::unique_ptr<TSceneManager<SceneType>> sceneMgr;

  private:
    AppScene() { Initialize(); }

    bool LoadPending() const { return asyncLoad && !asyncLoad->isDone(); }
    void OnNextScene(SceneType type, int subType, bool force);
    void OnPrevScene(bool force);
    void StartLoad(bool force);
    void Notify();

    IScene* scene_ = nullptr;
    // The scene object as a component, so a destroyed one reads as gone.
    engine::Handle<engine::Component> sceneHost_;
    bool sceneIsComponent_ = false;
    int subSceneType_ = 0;
    ChangeListener onChangeScene_;
};
