#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Authored.h"
#include "engine/Component.h"

class AsyncAsset;
class AsyncAssetData;
namespace engine {
class Animation;
class Animator;
class GameObject;
}  // namespace engine
namespace Unit {
class CharacterControllerUnits;
}

// The root of the scene "NewPlayerScene", added over the lobby when an item box gives a card the
// account did not own: the player's model in its basic costume with the scene's two effects, then
// the new mark; a touch once the effects are over unloads the scene and hands back to the opening.
class NewPlayerScene : public engine::Component, public engine::Authored {
  public:
    static constexpr const char* kSceneName = "NewPlayerScene";

    NewPlayerScene();
    ~NewPlayerScene() override;

    // Registers the engine scene (the template "NewPlayerScene/NewPlayerScene") and the component
    // types of the models it shows.
    static void Register();

    // Shows player template p; callBack runs as soon as the closing starts.
    void Apply(int p, std::function<void()> callBack);
    void Close();
    void ApplyNew();
    void PlayerRePosition();

    int playerTID = 0;
    int costumeNo = 0;
    int playerLevel = 0;
    std::string modelPath;
    bool isStart = false;

    engine::GameObject* player() const { return player_.get(); }
    bool newShown() const;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    void Update() override;
    engine::Routine LoadRoutine();
    engine::Routine EffectRoutine();
    engine::Routine CloseRoutine();
    void OnLoadAsset(AsyncAssetData& data);
    void ApplyParts();
    void OnLoadPart(AsyncAssetData& data);

    engine::Handle<engine::GameObject> goPlayer, sprite_New;
    engine::Handle<engine::Animation> aniFx, aniFx2;
    std::unique_ptr<AsyncAsset> asyncLoader;
    engine::Handle<engine::GameObject> player_;
    engine::Handle<engine::Animator> ani;
    engine::Handle<Unit::CharacterControllerUnits> characterUnit;
    std::function<void()> onNew;
    std::function<void()> onComplete;
    bool closing = false;
};
