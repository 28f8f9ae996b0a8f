#pragma once
#include "ui/AppBreak.h"
#include "ui/UIBase.h"

// The break scene's UI root ("Break"/"BreakSceneUI", slot BreakScene): it opens the overlay of the
// break reason; its OK control restarts the login.
class BreakSceneUI : public UIBase {
  public:
    // Network failure: the network failure panel; maintenance, a forced update: their panels;
    // any other reason: the not-available panel.
    void Apply(BreakType bt);
    // Loads the login scene without force.
    void OnClickOK();

  protected:
    void Awake() override;
};
