// ui-render: draws a template (or the screen made from it) to a PNG, so a person can look at a
// screen without a window system.
//   ui-render NAME [--out FILE.png] [--size WIDTHxHEIGHT] [--content DIR] [--seconds S]
// NAME is the template's asset name under the content folder. A template without a canvas of
// its own is placed on a full-screen overlay canvas. The world runs S seconds (default 0.5) first,
// so start-up work, layouts and tweens settle.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"

namespace {

int Usage() {
    std::fprintf(
        stderr,
        "usage: ui-render NAME [--out FILE.png] [--size WIDTHxHEIGHT] [--content DIR] [--seconds S]\n");
    return 2;
}

bool ParseSize(std::string_view text, int& width, int& height) {
    return std::sscanf(std::string(text).c_str(), "%dx%d", &width, &height) == 2 && width > 0 && height > 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::string name = argv[1];
    std::string out = "ui.png";
    int width = 1280, height = 720;
    double seconds = 0.5;
    for (int i = 2; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (i + 1 >= argc) return Usage();
        std::string_view value = argv[++i];
        if (arg == "--out")
            out = value;
        else if (arg == "--size" && ParseSize(value, width, height))
            continue;
        else if (arg == "--content")
            engine::Resources::SetContentRoot(std::string(value));
        else if (arg == "--seconds")
            seconds = std::atof(std::string(value).c_str());
        else
            return Usage();
    }
    engine::Screen::SetResolution(width, height);
    engine::GameObject* root = engine::Template::Instantiate(name);
    if (!root) return 1;
    if (!root->GetComponentInChildren<engine::Canvas>(true)) {
        engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        root->transform()->SetParent(canvas->transform(), false);
    }
    engine::Engine::Run(seconds);
    if (!engine::UiRenderer::RenderToPng(out)) return 1;
    std::printf("%s\n", out.c_str());
    return 0;
}
