#pragma once
#include "foundation/IAction.h"
#include "ui/UI.h"

// A move to a popup: it records the panel slot, and its action only runs the back-key close of
// every open panel.
class MovePopup : public IAction {
  public:
    // The tab and sub-tab are not kept.
    MovePopup(UI type, int, int) : uiType(type) {}
    void Action() override;

    UI uiType = UI::Max;
};
