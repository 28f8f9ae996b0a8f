// UI templates from a content pack: built, copied back through the writer, and destroyed. The input
// is the template "UI/Fuzz/Input", so it can place itself.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/templates/Template.h"
#include "fuzz/Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (fuzz::Setup(), true);
    (void)ready;
    engine::Resources::AddText("UI/Fuzz/Input", std::string(fuzz::Bytes(data, size)));
    if (engine::GameObject* root = engine::Template::Instantiate("UI/Fuzz/Input"))
        engine::Template::Clone(root);
    engine::Template::ClearCache();
    engine::Resources::ClearOverrides();
    engine::Engine::Reset();
    return 0;
}
