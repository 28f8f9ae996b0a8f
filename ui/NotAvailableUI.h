#pragma once
#include "engine/Authored.h"
#include "ui/AppBreak.h"
#include "ui/UIBase.h"

namespace engine {
class Text;
}

// The break overlay for a reason without a panel of its own (a login elsewhere, a network delay,
// a blocked account, any application error); a touch restarts the login.
class NotAvailableUI : public UIBase, public engine::Authored {
  public:
    // Opens the overlay ("Common/Network"/"NotAvailableUI", slot NotAvailableUI, overlay depth
    // 1000) with the title and description of the reason.
    static NotAvailableUI* Open(BreakType bt);
    static void Quit();
    static NotAvailableUI* notUI() { return notUI_.get(); }

    void Close();
    // Loads the login scene with force.
    void OnClickTouch();
    // The title and description string ids of a reason.
    static std::pair<int, int> TextsOf(BreakType bt);

    void Fields(engine::FieldVisitor& v) override;

    engine::Handle<engine::Text> label_Title, label_Desc;

  protected:
    void Awake() override;

  private:
    static inline engine::Handle<NotAvailableUI> notUI_;
};
