// UI templates from a content pack: built, drawn, copied back through the writer, and destroyed. The
// input is the template "UI/Fuzz/Input", so it can place itself.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/templates/Template.h"
#include "engine/ui/UiRenderer.h"
#include "fuzz/Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (fuzz::Setup(), true);
    (void)ready;
    engine::Resources::AddText("UI/Fuzz/Input", std::string(fuzz::Bytes(data, size)));
    if (engine::GameObject* root = engine::Template::Instantiate("UI/Fuzz/Input")) {
        // A small image: what is checked is every position and size on its way to a pixel.
        (void)engine::UiRenderer::Render(64, 36);
        engine::Template::Clone(root);
    }
    engine::Template::ClearCache();
    engine::Resources::ClearOverrides();
    engine::Engine::Reset();
    return 0;
}
