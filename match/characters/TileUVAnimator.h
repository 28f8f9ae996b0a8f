#pragma once
#include "engine/Authored.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Vector3.h"

namespace engine {
class MeshRenderer;
}

// Plays a sheet of tiles on its object's mesh renderer, frame by frame, by moving the offset of the
// material's "_MainTex": {"type": "TileUVAnimator", "tile_x": 4, "tile_y": 4, "fps": 8}. A sheet of
// one column is a strip of rows. The material is touched only when the frame changes, and not at
// all while the renderer is not seen.
class TileUVAnimator : public engine::Component, public engine::Authored {
  public:
    void Fields(engine::FieldVisitor& v) override;

    void UpdateTileLine();
    void UpdateTile();

    int tile_x = 1;
    int tile_y = 1;
    float fps = 0.0f;
    engine::Vector2 texScale_src;
    engine::Vector2 texScale_dst;
    engine::Handle<engine::MeshRenderer> render;
    int currIndex = -1;

  protected:
    void Start() override;
    void Update() override;

  private:
    // The frame due now; false when it is the one shown.
    bool NextFrame(int& frame);
};
