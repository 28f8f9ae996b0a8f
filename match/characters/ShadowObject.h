#pragma once
#include <memory>

#include "engine/Object.h"
#include "match/characters/DataTable.h"
#include "match/characters/GraphicsRecords.h"
#include "match/characters/IActive.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace Zelt::Models {

// A shadow plane whose colour fades to the shadow table's colour when it shows and to white when
// it goes; it is switched off once the fade to white ends.
class ShadowObject : public Graphics::IActive {
  public:
    // The renderer's shared material, or (`sharedMtrl` false) a copy of its own.
    ShadowObject(engine::GameObject* go, bool sharedMtrl);

    bool isValid() const { return go && mtrl; }
    void SetShadow(float chgTime);
    bool GetActive() const override { return active; }
    void SetActive(bool value, float chgTime) override;
    // Advances the colour fade; a hidden plane is switched off when no fade runs.
    void Refresh(float deltaTime);
    // The shadow setter refreshes every plane.
    void Update(float) override {}

    // The colour the shadow setter brought from its table, for every plane of the scene.
    static Graphics::ShadowData& tblData();

  private:
    engine::Handle<engine::GameObject> go;
    std::shared_ptr<engine::Material> mtrl;
    bool active = false;
    Graphics::ShadowData getData, setData, tmpData;
    Graphics::DataLerp<Graphics::ShadowData> lerp;
};

}  // namespace Zelt::Models
