#pragma once
#include "engine/Authored.h"
#include "screens/management/StatSetInfo.h"
#include "ui/UIBase.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

// One row of the stat detail popup: the stat's name, value and gain, its gauge over the status
// limit and the next level's value as a second gauge.
class StatDetailItemUI : public UIBase, public engine::Authored {
  public:
    void Apply(StatSetInfo::StatDetailType type, int detailVal, int levelupVal);
    // The gain, never below 0.
    static int GetSubtraction(int detailVal, int levelupVal);

    engine::Handle<engine::Text> label_Title, label_Value, label_LevelupVal;
    engine::Handle<engine::Slider> slider_Stat, slider_Levelup;

    void Fields(engine::FieldVisitor& v) override;
};
