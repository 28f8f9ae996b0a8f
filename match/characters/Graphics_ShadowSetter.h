#pragma once
#include <vector>

#include "match/characters/DataTable.h"
#include "match/characters/EnvSetter.h"
#include "match/characters/GraphicsRecords.h"

namespace Zelt::Models {

class ShadowObject;

// Brings the shadow colour of a key into the planes' shared colour and hands it to every shadow
// plane of the scene, which the active setters register.
class Graphics_ShadowSetter : public Graphics::EnvSetter {
  public:
    bool changeImmediately = false;
    Graphics::DataTable<Graphics::ShadowData> table;

    static void Register(ShadowObject* obj);
    static void Remove(ShadowObject* obj);
    // The registered planes, in order; one list for the thread's scene.
    static std::vector<ShadowObject*>& objList();

    void Setting(int key) override { Setting(key, 0.0f, 0.0f); }
    void Setting(int key, float lerp, float changeTime) override;
    void Changing(float deltaTime) override;

  protected:
    void OnDestroy() override { objList().clear(); }
};

}  // namespace Zelt::Models
