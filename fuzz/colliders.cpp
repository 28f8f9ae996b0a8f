// Stadium collider scenes: every entry built with its properties handed to the game's hook, then
// a ray cast through what was built.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/ColliderScene.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "fuzz/Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        fuzz::Setup();
        engine::Resources::AddText(engine::LayerMask::kAssetName, "0 Default\n10 Floor\n13 VisCollision\n");
        engine::LayerMask::Reload();
        return true;
    }();
    (void)ready;
    size_t properties = 0;
    engine::ColliderScene::LoadText("Fuzz.json", fuzz::Bytes(data, size),
                                    [&](engine::GameObject&, const engine::ColliderScene::Properties& p) {
                                        for (const auto& [key, value] : p)
                                            properties += key.size() + value.size();
                                    });
    engine::RaycastHit hit;
    engine::Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 100.0f, ~0);
    engine::Engine::Reset();
    return 0;
}
