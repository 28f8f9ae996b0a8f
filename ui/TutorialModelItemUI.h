#pragma once
#include <string_view>

#include "engine/Authored.h"
#include "ui/UIBase.h"

struct TutorialStepData;
namespace engine {
class Image;
}

// The guide's picture on a tutorial box: its body and, unless the step names none, its face, both
// sprites of the "Tutorial" atlas at their own size.
class TutorialModelItemUI : public UIBase, public engine::Authored {
  public:
    void Apply(const TutorialStepData& step);
    void SetBody(const TutorialStepData& step);
    void SetFace(const TutorialStepData& step);
    // Neither empty nor "-".
    static bool IsValidImageName(std::string_view imgName) { return !imgName.empty() && imgName != "-"; }

    engine::Handle<engine::Image> sprite_Body, sprite_Face;

    void Fields(engine::FieldVisitor& v) override;
};
