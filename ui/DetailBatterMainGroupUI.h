#pragma once
#include <memory>

#include "engine/templates/Authored.h"
#include "ui/UIBase.h"

class PlayerBase;

namespace engine {
class Text;
}

// The batter's strike-zone block of the player detail stats: the fastball and breaking-ball
// headings (the corner gauges are not built yet).
class DetailBatterMainGroupUI : public UIBase, public engine::Authored {
  public:
    engine::Handle<engine::Text> label_FastName;
    engine::Handle<engine::Text> label_BreakName;

    // Nothing for no card; w is the tooltips' world flag.
    virtual void Apply(const std::shared_ptr<PlayerBase>& pBase, bool w);

    void Fields(engine::FieldVisitor& v) override;
};
