#pragma once
#include "engine/Authored.h"
#include "model/PlayerAbilityData.h"
#include "ui/ToolTipUI.h"
#include "ui/UIBase.h"

class AtlasImage;

// One strength or weakness of a player: its icon, and a tooltip with its description that the
// icon's press shows ("ShowToolTip"). The tooltip is made on the first Apply and reused after.
class AbilityItemUI : public UIBase, public engine::Authored {
  public:
    // The icon shows the element's sprite from its own atlas at native size; then SetTooltip.
    void Apply(const AbilityElement& abilityElement, ToolTipUI::AlignType anchor, bool w);
    // Gives the existing tooltip the description and side, or makes one on tooltipRoot.
    void SetTooltip(ToolTipUI::AlignType anchor, bool w);
    void ShowToolTip();

    ToolTipUI* uiTooltip() const { return uiTooltip_.get(); }
    const AbilityElement& data() const { return data_; }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    engine::Handle<AtlasImage> img_Icon;
    engine::Handle<engine::GameObject> tooltipRoot;
    AbilityElement data_;
    engine::Handle<ToolTipUI> uiTooltip_;
};
