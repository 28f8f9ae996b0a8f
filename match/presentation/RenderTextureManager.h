#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "match/presentation/RenderTextureBuilder.h"

// Text textures cached by their text: each text is rendered once, on its first request.
class RenderTextureManager : public RenderTextureBuilder {
  public:
    // The text's texture, built in the default font on the first request: scaled to 0.8 for texts
    // of 7 characters or more. Null when it cannot be built.
    std::shared_ptr<engine::RenderTexture> GetTexture(std::string_view text);
    void AddRenderTexture(std::string_view text, std::string_view font);

    std::map<std::string, std::shared_ptr<engine::RenderTexture>, std::less<>> table;
};
