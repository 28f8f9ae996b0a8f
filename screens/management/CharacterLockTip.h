#pragma once
#include <memory>

#include "engine/Authored.h"
#include "engine/DateTime.h"
#include "ui/ToolTipUI.h"
#include "ui/UIBase.h"

class PlayerBase;
namespace engine {
class GameObject;
}

// The tooltip of a locked card in the lineup's inventory: when the player opens (a date and hour,
// for a player that opens at a time) or what opens him (for one that opens by a value), on the
// side of the card its column asks for.
class CharacterLockTip : public UIBase, public engine::Authored {
  public:
    void Apply(const PlayerBase& pb, int pivot) { SetLockTip(pb, pivot); }
    // Makes the tooltip on first use; later only its text and side change.
    void SetLockTip(const PlayerBase& pb, int pivot);
    // The text for the card: empty for a player that opens neither way.
    static std::string GetLockText(const PlayerBase& pb);
    static engine::DateTime GetOpenTime(int second);
    // Columns 2 and 3 open the tooltip to the left.
    static ToolTipUI::AlignType GetPivot(int pivot);
    void OnShowToolTip();

    engine::Handle<engine::GameObject> tooltipRoot;
    engine::Handle<ToolTipUI> uiTooltip;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
