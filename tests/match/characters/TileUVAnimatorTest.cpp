/*
 * Checks which frame of a tiled texture sheet is shown as the scene clock runs, and the texture
 * offset that goes with it. Sheet builds an object with a renderer and an animator, RunTo steps
 * the engine to a chosen moment, and Offset reads the result back through the renderer. Each test
 * notes its start time right after building the sheet, because the expected frames are counted
 * from there.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Time.h"
#include "match/characters/TileUVAnimator.h"
#include "tests/support/World.h"

namespace {

class TileUVAnimatorTest : public testsupport::WorldTest {
  protected:
    // A sheet on a fresh object; the scene counts from now.
    TileUVAnimator* Sheet(int columns, int rows, float fps) {
        engine::GameObject* object = engine::GameObject::Create("Sheet");
        renderer = object->AddComponent<engine::MeshRenderer>();
        shared = std::make_shared<engine::Material>("Sheet");
        shared->SetTextureScale("_MainTex", {1.0f / columns, 1.0f / rows});
        renderer->sharedMaterials = {shared};
        TileUVAnimator* sheet = object->AddComponent<TileUVAnimator>();
        sheet->tile_x = columns;
        sheet->tile_y = rows;
        sheet->fps = fps;
        return sheet;
    }
    // Steps whole frames of 1/64 s until the scene's clock reaches `seconds`.
    static void RunTo(double seconds) {
        while (engine::Time::timeSinceLevelLoad() + 1e-6 < seconds) engine::Engine::Step(1.0 / 64.0);
    }
    engine::Vector2 Offset() const { return renderer->material()->GetTextureOffset("_MainTex"); }

    engine::MeshRenderer* renderer = nullptr;
    std::shared_ptr<engine::Material> shared;
};

TEST_F(TileUVAnimatorTest, AFourByFourSheetAtEightFramesShowsFrameZeroFirstAndRepeatsEveryTwoSeconds) {
    TileUVAnimator* sheet = Sheet(4, 4, 8.0f);
    const double start = engine::Time::timeSinceLevelLoad();
    engine::Engine::Step(1.0 / 64.0);
    EXPECT_EQ(sheet->currIndex, 0);
    RunTo(start + 0.1);
    EXPECT_EQ(sheet->currIndex, 0);
    // One frame lasts 1/8 s, or 8 steps; the ninth step puts the clock past the boundary, at
    // 0.140625 × 8 = 1.125, so frame 1.
    RunTo(start + 0.125 + 1.0 / 64.0);
    EXPECT_EQ(sheet->currIndex, 1);
    RunTo(start + 0.75 + 1.0 / 64.0);  // frame 6: column 2, row 1
    EXPECT_EQ(sheet->currIndex, 6);
    // Column 2 gives 2 × 0.25 = 0.5 across; rows count down from the top, so row 1 gives 1 - 0.25
    // = 0.75.
    EXPECT_FLOAT_EQ(Offset().x, 0.5f);
    EXPECT_FLOAT_EQ(Offset().y, 0.75f);
    RunTo(start + 2.0 + 1.0 / 64.0);
    EXPECT_EQ(sheet->currIndex, 0);
}

TEST_F(TileUVAnimatorTest, RowsOfAWideSheetStepEveryFullRowOfColumns) {
    TileUVAnimator* sheet = Sheet(8, 2, 8.0f);
    const double start = engine::Time::timeSinceLevelLoad();
    RunTo(start + 9.0 / 8.0 + 1.0 / 64.0);  // frame 9: column 1, row 1
    // The row comes from dividing by the 8 columns, 9 = 1 × 8 + 1; dividing by the 2 rows would
    // give row 4, off the sheet.
    ASSERT_EQ(sheet->currIndex, 9);
    EXPECT_FLOAT_EQ(Offset().x, 0.125f);
    EXPECT_FLOAT_EQ(Offset().y, 0.5f);
}

TEST_F(TileUVAnimatorTest, AOneColumnSheetPlaysItsRowsAsAStrip) {
    TileUVAnimator* sheet = Sheet(1, 4, 4.0f);
    const double start = engine::Time::timeSinceLevelLoad();
    RunTo(start + 0.75 + 1.0 / 64.0);  // frame 3 of 4
    ASSERT_EQ(sheet->currIndex, 3);
    EXPECT_FLOAT_EQ(Offset().x, 1.0f);
    EXPECT_FLOAT_EQ(Offset().y, 0.25f);
    EXPECT_FLOAT_EQ(sheet->texScale_dst.x, 1.0f);
}

TEST_F(TileUVAnimatorTest, AnUnseenRendererLeavesTheMaterialAlone) {
    TileUVAnimator* sheet = Sheet(4, 4, 8.0f);
    const double start = engine::Time::timeSinceLevelLoad();
    engine::Engine::Step(1.0 / 64.0);
    ASSERT_EQ(sheet->currIndex, 0);
    renderer->SetEnabled(false);
    RunTo(start + 0.5);
    EXPECT_EQ(sheet->currIndex, 0);
    EXPECT_FLOAT_EQ(Offset().x, 0.0f);
    renderer->SetEnabled(true);
    engine::Engine::Step(1.0 / 64.0);
    // Four frames' worth of time passed while the renderer was off, so the sheet jumps from 0 to 4
    // instead of resuming at 1.
    EXPECT_EQ(sheet->currIndex, 4);
}

}  // namespace
