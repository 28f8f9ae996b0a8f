/*
 * Derives a frame number from the level time and fps and shows it by shifting the main texture's
 * offset. Fields makes the tile counts usable, Start caches the renderer and the scales, and
 * Update then picks the one-column or the grid path. Both paths ask NextFrame first and stop when
 * the frame has not changed.
 */
#include "match/characters/TileUVAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MeshRenderer.h"
#include "engine/Time.h"

namespace {
constexpr const char* kMainTex = "_MainTex";
}

void TileUVAnimator::Fields(engine::FieldVisitor& v) {
    v.Field("tile_x", tile_x);
    v.Field("tile_y", tile_y);
    v.Field("fps", fps);
    // A count of 0 would later divide by zero in Start and in the frame arithmetic.
    if (v.reading() && (tile_x < 1 || tile_y < 1)) {
        engine::Log::Warning("[TileUVAnimator] {}: a sheet of {} x {} tiles; at least one each way is used",
                             gameObject()->name(), tile_x, tile_y);
        tile_x = std::max(tile_x, 1);
        tile_y = std::max(tile_y, 1);
    }
}

void TileUVAnimator::Start() {
    render = gameObject()->GetComponent<engine::MeshRenderer>();
    // Frames start at 0, so -1 matches none and the first visible update counts as a change.
    currIndex = -1;
    texScale_src = {1.0f / static_cast<float>(tile_x), 1.0f / static_cast<float>(tile_y)};
    engine::Material* material = render ? render->material() : nullptr;
    // The grid path steps by the material's own texture scale, so a 4 by 4 sheet needs a scale of
    // 0.25 each way to move by whole tiles.
    texScale_dst = material ? material->GetTextureScale(kMainTex) : engine::Vector2{1.0f, 1.0f};
    if (tile_x == 1) texScale_dst.x = texScale_src.x;
}

void TileUVAnimator::Update() {
    if (!render || !render->isVisible()) return;
    if (tile_x == 1)
        UpdateTileLine();
    else
        UpdateTile();
}

bool TileUVAnimator::NextFrame(int& frame) {
    const double tiles = static_cast<double>(tile_x) * tile_y;
    const double elapsed = std::floor(static_cast<double>(engine::Time::timeSinceLevelLoad()) * fps);
    // The remainder is taken before the cast so that a long run cannot overflow int. With 16 tiles
    // at 8 fps, 2.6 seconds give floor(20.8) = 20 and so frame 4. Negative and non-finite values
    // give frame 0.
    frame = std::isfinite(elapsed) ? static_cast<int>(std::fmod(std::max(elapsed, 0.0), tiles)) : 0;
    if (frame == currIndex) return false;
    currIndex = frame;
    return true;
}

void TileUVAnimator::UpdateTileLine() {
    int frame = 0;
    if (!NextFrame(frame)) return;
    // With 4 rows, frame 0 sets y to 1.0 and frame 1 sets it to 0.75.
    if (engine::Material* material = render ? render->material() : nullptr)
        material->SetTextureOffset(kMainTex,
                                   {1.0f, 1.0f - static_cast<float>(frame) / static_cast<float>(tile_y)});
}

void TileUVAnimator::UpdateTile() {
    int frame = 0;
    if (!NextFrame(frame)) return;
    // Frames run along a row first: on a 4 by 4 sheet with scale 0.25, frame 6 is column 2, row 1,
    // giving the offset (0.5, 0.75).
    if (engine::Material* material = render ? render->material() : nullptr)
        material->SetTextureOffset(kMainTex, {texScale_dst.x * static_cast<float>(frame % tile_x),
                                              1.0f - texScale_dst.y * static_cast<float>(frame / tile_x)});
}
