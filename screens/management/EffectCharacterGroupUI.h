#pragma once
#include <memory>
#include <string>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class AsyncAsset;
class AsyncAssetData;
class PlayerBase;
namespace engine {
class Animator;
class GameObject;
}  // namespace engine
namespace Unit {
class CharacterControllerUnits;
}

// The level-up presentation's player: the card's model in its costume, facing the viewer, playing
// its touch animation and dressed in the costume's parts for the lobby, all on the UI layer. A
// costume without its table row shows no model and the rest of the presentation runs.
class EffectCharacterGroupUI : public UIBase, public engine::Authored {
  public:
    EffectCharacterGroupUI();
    ~EffectCharacterGroupUI() override;

    void Init() override;
    void Clear() override;
    // Nothing for no card.
    void Apply(const std::shared_ptr<PlayerBase>& card);
    void Apply(int tid, int costume, int level);
    // Destroys the model shown.
    void Clear3D();

    engine::GameObject* player() const { return player_.get(); }
    engine::Animator* ani() const { return ani_.get(); }

    int playerTID = 0;
    int costumeNo = 0;
    int playerLevel = 0;
    std::string modelPath;
    engine::Handle<engine::GameObject> bg;

    void Fields(engine::FieldVisitor& v) override;

  private:
    void OnLoadAsset(AsyncAssetData& data);
    void ApplyParts();
    void OnLoadPart(AsyncAssetData& data);

    std::unique_ptr<AsyncAsset> asyncLoader;
    engine::Handle<engine::GameObject> player_;
    engine::Handle<engine::Animator> ani_;
    engine::Handle<Unit::CharacterControllerUnits> characterUnit;
};
