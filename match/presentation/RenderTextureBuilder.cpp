/*
 * Draws a text element through a camera into a new texture on each call. Build shows the object,
 * sets up the label, renders once, then puts the template target and the default font back and
 * hides the object again.
 */
#include "match/presentation/RenderTextureBuilder.h"

#include "engine/Camera.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Transform.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Text.h"

std::shared_ptr<engine::RenderTexture> RenderTextureBuilder::Build(std::string_view text,
                                                                   std::string_view font) {
    return Build(text, 1.0f, font);
}

std::shared_ptr<engine::RenderTexture> RenderTextureBuilder::Build(std::string_view text, float scale,
                                                                   std::string_view font) {
    engine::Camera* camera = targetCamera.get();
    engine::Text* label = textObject.get();
    if (!camera || !nameTexture || !label) {
        engine::Log::Error("RenderTexture objects is null pointer.");
        return nullptr;
    }
    // Read before SetFont below changes the label's font, and only while empty, so a default set
    // beforehand wins.
    if (defaultFont.empty()) defaultFont = label->font();
    gameObject()->SetActive(true);
    label->SetText(std::string(text));
    label->transform()->SetLocalScale({scale, scale, scale});
    const std::string drawn(font.empty() ? std::string_view(defaultFont) : font);
    label->SetFont(drawn);
    label->SetResizeTextForBestFit(engine::FontMetrics::current().IsDynamic(drawn));

    // Takes the template's name and size; drawing into the template itself would make all returned
    // texts share one image.
    auto copy = std::make_shared<engine::RenderTexture>(nameTexture->name(), nameTexture->width(),
                                                        nameTexture->height());
    camera->targetTexture = copy;
    // Render draws immediately, so the target can be swapped back right after it.
    camera->Render();
    engine::RenderTexture::SetActive(copy);
    camera->targetTexture = nameTexture;
    camera->gameObject()->SetActive(false);

    // A font passed in lasts for this one build.
    label->SetFont(defaultFont);
    gameObject()->SetActive(false);
    return copy;
}

void RenderTextureBuilder::Fields(engine::FieldVisitor& v) {
    v.Ref("targetCamera", targetCamera);
    v.Field("nameTexture", nameTexture);
    v.Ref("textObject", textObject);
    v.Field("defaultFont", defaultFont);
}
