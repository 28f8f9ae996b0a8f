#pragma once
#include "match/characters/DataTable.h"
#include "match/characters/EnvSetter.h"
#include "match/characters/GraphicsRecords.h"

namespace Zelt::Models {

// Runs the table's scripted action for a key: at once, or half-way through the change time.
class Graphics_ActionSetter : public Graphics::EnvSetter {
  public:
    bool changeImmediately = false;
    Graphics::DataTable<Graphics::Action> table;
    float sec = 0.0f;
    float ing = 0.0f;
    Graphics::Action setData;

    void Setting(int key) override;
    void Setting(int key, float lerp, float changeTime) override;
    void Changing(float deltaTime) override;
};

}  // namespace Zelt::Models
