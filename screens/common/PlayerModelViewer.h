#pragma once
#include <memory>
#include <string>

#include "engine/Object.h"

class AsyncAsset;
class AsyncAssetData;
namespace engine {
class Animator;
class Component;
class GameObject;
class Transform;
}  // namespace engine
namespace Unit {
class CharacterControllerUnits;
}

// What the roster's 3D viewer and the costume screen's preview share: a player in one costume as
// a model under the host panel, before the lobby backdrop, with its contents motions and the
// equipment parts its level calls for. The backdrop loads once and stays; every Apply replaces the
// model and drops what an earlier load had asked for, so only the last costume asked for shows.
class PlayerModelViewer {
  public:
    // Asset request indexes.
    enum AssetIndex { kBackdrop = 0, kModel = 1, kController = 2, kPart = 3 };

    // The host runs the loads (they stop with it) and is the parent of model and backdrop.
    explicit PlayerModelViewer(engine::Component* host);
    ~PlayerModelViewer();

    // Stores the three values, removes the model and, when the costume has a row, asks for the
    // backdrop (the first time), the model and its contents controller with the waiting overlay
    // up; without a row nothing is asked for.
    void Apply(int tid, int costume, int level);
    // Destroys the model; the backdrop stays.
    void Clear3D();
    // The touch reaction, once the entrance is over.
    void ApplyTouch();
    // The model turns about its own up axis by -dx degrees, once the entrance is over; false
    // when nothing turned.
    bool Turn(float dx);
    // A model with an animator that is not playing its entrance ("Appearance").
    bool CanReact() const;

    engine::GameObject* player() const;
    engine::GameObject* bg() const;
    engine::Animator* ani() const;
    Unit::CharacterControllerUnits* characterUnit() const;

    int playerTID = 0;
    int costumeNo = 0;
    int playerLevel = 0;
    std::string modelPath;

  private:
    void OnLoadResult(AsyncAssetData& data);
    void SetUpBackdrop(AsyncAssetData* data);
    void SetUpModel(AsyncAssetData* data);
    void SetUpController(AsyncAssetData* data);
    void ApplyParts();
    void OnLoadItemResult(AsyncAssetData& data);

    engine::Handle<engine::Component> host_;
    std::unique_ptr<AsyncAsset> asyncLoader;
    // Counts the Applys; a load answer of an earlier one finds its number stale.
    int generation = 0;
    engine::Handle<engine::GameObject> player_, bg_;
    engine::Handle<engine::Animator> ani_;
    engine::Handle<Unit::CharacterControllerUnits> characterUnit_;
};
