#pragma once
#include <memory>
#include <vector>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class PlayerBase;
class PlayerDetailRectItemUI;

namespace engine {
class Text;
}

// The batter's strike-zone block of the player detail stats: four corners against fastballs and
// four against breaking balls, under their headings.
class DetailBatterMainGroupUI : public UIBase, public engine::Authored {
  public:
    engine::Handle<engine::Text> label_FastName;
    engine::Handle<engine::Text> label_BreakName;
    std::vector<engine::Handle<PlayerDetailRectItemUI>> fastBallItems, breakBallItems;

    // Nothing for no card; w is the tooltips' world flag.
    virtual void Apply(const std::shared_ptr<PlayerBase>& pBase, bool w);

    void Fields(engine::FieldVisitor& v) override;
};
