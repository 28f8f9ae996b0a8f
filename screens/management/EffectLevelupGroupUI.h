#pragma once
#include <memory>

#include "engine/Authored.h"
#include "engine/Routine.h"
#include "ui/UIBase.h"

class ExpupDirectInfo;
namespace engine {
class Slider;
class Text;
}  // namespace engine

// The level-up presentation's first step: the token gauge of the old level draining in about a
// second while the label counts down, between the old and the new level.
class EffectLevelupGroupUI : public UIBase, public engine::Authored {
  public:
    // A full gauge of the old level's token maximum, and both levels.
    void Apply(std::shared_ptr<ExpupDirectInfo> expup);
    // A second, the drain, a second, then the group hides.
    engine::Routine Play();
    // Lowers the gauge by the frame's share of its maximum each frame until it is empty; the
    // label turns colour 3 at 0.
    engine::Routine MoveTokenSlider();

    std::shared_ptr<ExpupDirectInfo> expupInfo;
    int maxToken = 0;
    engine::Handle<engine::Text> label_Token, label_PrevLevel, label_CurrLevel;
    engine::Handle<engine::Slider> slider_Token;

    void Fields(engine::FieldVisitor& v) override;
};
