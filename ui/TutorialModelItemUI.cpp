/*
 * Dresses the guide's picture from a step by looking up its body and face names in one shared
 * atlas.
 */
#include "ui/TutorialModelItemUI.h"

#include "engine/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "tables/TutorialStepData.h"
#include "ui/AtlasUtility.h"
#include "ui/UIUtil.h"

namespace {

constexpr std::string_view kAtlas = "Tutorial";

}  // namespace

void TutorialModelItemUI::Apply(const TutorialStepData& step) {
    SetBody(step);
    SetFace(step);
}

void TutorialModelItemUI::SetBody(const TutorialStepData& step) {
    Manage::Atlas::Utility::SetSprite(sprite_Body.get(), kAtlas, step.charBodyImage);
}

// The face object is switched on or off at every call, because the same panel serves successive
// steps: a step naming "-" hides the face left by the previous one, and a later valid name shows
// it again.
void TutorialModelItemUI::SetFace(const TutorialStepData& step) {
    const bool shown = IsValidImageName(step.charFaceImage);
    UIUtil::SetActive(sprite_Face.get(), shown);
    if (shown) Manage::Atlas::Utility::SetSprite(sprite_Face.get(), kAtlas, step.charFaceImage);
}

void TutorialModelItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("sprite_Body", sprite_Body);
    v.Ref("sprite_Face", sprite_Face);
}
