#pragma once
#include <string>

#include "engine/templates/Authored.h"
#include "ui/UIBase.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

// One stat bar of a wizard candidate: the value against the game's stat limit, coloured by the
// stat colour table.
class AutoSliderItemUI : public UIBase, public engine::Authored {
  public:
    void SetStat(int statType, int statValue);
    // Text 901168 to 901176 for B_Contact to P_Mental; empty otherwise.
    static std::string GetStatString(int stat);
    // The stat's description text id (0 for a stat outside the table).
    static int SetTooltipDesc(int statType);

    engine::Handle<engine::Image> img_Stat;
    engine::Handle<engine::Slider> slider_Stat;
    engine::Handle<engine::Text> label_Value;

    void Fields(engine::FieldVisitor& v) override;
};
