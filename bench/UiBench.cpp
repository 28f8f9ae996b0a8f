/*
 * Times three operations on one canvas of 200 cells: rebuilding the grid's layout, finding what
 * lies under a point, and making and destroying the whole tree. BuildGrid writes the canvas as a
 * JSON template, registers it as "Bench/Grid" and returns a new instance. Each benchmark resets
 * the engine before building and again when it ends.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/templates/Template.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace {

// A canvas with a grid of 20 x 10 cells, each an image with a label: a lobby list's size.
engine::GameObject* BuildGrid() {
    std::string cells;
    for (int i = 0; i < 200; ++i) {
        // The comma goes before every cell but the first, since JSON allows none after the last.
        if (i) cells += ",";
        cells += R"({"name": "Cell", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"}],
                     "children": [{"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                   "components": [{"type": "Text", "text": "Player 99"}]}]})";
    }
    // With 20 fixed columns the 200 cells make 10 rows, 1200 by 700 units at a cell size of 60 by
    // 70. The raw string is closed around `cells` to splice them in.
    engine::Resources::AddText("Bench/Grid", R"({"name": "Canvas", "rect": {},
        "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
        "children": [{"name": "Grid", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          "components": [{"type": "GridLayoutGroup", "cellSize": [60, 70], "constraint": "FixedColumnCount", "constraintCount": 20}],
          "children": [)" + cells + "]}]}");
    return engine::Template::Instantiate("Bench/Grid");
}

void BM_GridLayoutRebuild(benchmark::State& state) {
    engine::Engine::Reset();
    engine::GameObject* root = BuildGrid();
    // The cast relies on "Grid" having a "rect" in the template, and the name must match the one
    // given there.
    auto* grid = static_cast<engine::RectTransform*>(root->transform()->Find("Grid"));
    for (auto _ : state) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    engine::Engine::Reset();
}
BENCHMARK(BM_GridLayoutRebuild);

void BM_HitTest(benchmark::State& state) {
    engine::Engine::Reset();
    BuildGrid();
    // One frame runs before the timing. The loop steps no more, so every raycast meets the same
    // tree.
    engine::Engine::Step(1.0 / 60.0);
    for (auto _ : state) benchmark::DoNotOptimize(engine::EventSystem::RaycastAll({640, 360}));
    engine::Engine::Reset();
}
BENCHMARK(BM_HitTest);

void BM_InstantiateTemplate(benchmark::State& state) {
    engine::Engine::Reset();
    // Needed for the template it registers, which the loop instantiates by name. The canvas it
    // makes stays alive beside the timed ones.
    BuildGrid();
    for (auto _ : state) {
        engine::GameObject* root = engine::Template::Instantiate("Bench/Grid");
        // Destroyed at once, because the loop steps no frame in which a deferred destroy could
        // take effect. The time covers both making and destroying.
        engine::GameObject::DestroyImmediate(root);
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_InstantiateTemplate);

}  // namespace
