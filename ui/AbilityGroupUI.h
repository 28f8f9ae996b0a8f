#pragma once
#include <array>
#include <vector>

#include "engine/Authored.h"
#include "model/PlayerAbilityData.h"
#include "ui/ToolTipUI.h"
#include "ui/UIBase.h"

class AbilityItemUI;
namespace engine {
class Text;
}

// A player's strengths and weaknesses as two rows of three icons, each with its tooltip. The
// template lists the items as "goodArry" and "weakArry": [{"object": path}, ...].
class AbilityGroupUI : public UIBase, public engine::Authored {
  public:
    // The headings.
    void Init() override;
    // Fills an item per ability the data holds; items past them keep what they showed.
    void Apply(const AbilityData& abilityData, ToolTipUI::AlignType anchor, bool w);
    void SetGoodArry(ToolTipUI::AlignType anchor);
    void SetWeakArry(ToolTipUI::AlignType anchor);

    // The item of the slot, or null.
    AbilityItemUI* goodItem(size_t i) const { return i < goodArry.size() ? goodArry[i].get() : nullptr; }
    AbilityItemUI* weakItem(size_t i) const { return i < weakArry.size() ? weakArry[i].get() : nullptr; }
    const AbilityData& data() const { return data_; }
    bool bWorld = false;

    void Fields(engine::FieldVisitor& v) override;

  private:
    using Items = std::vector<engine::Handle<AbilityItemUI>>;
    void SetArry(const Items& items, const std::array<AbilityElement, 3>& elements,
                 ToolTipUI::AlignType anchor);

    Items goodArry;
    Items weakArry;
    engine::Handle<engine::Text> label_Good;
    engine::Handle<engine::Text> label_Week;
    AbilityData data_;
};
