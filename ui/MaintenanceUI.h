#pragma once
#include <memory>

#include "engine/Authored.h"
#include "ui/UIBase.h"

namespace engine {
class Text;
}
class ContentTimerUI;
struct CommonData;

// The break overlay of maintenance: the notice in the player's language and the time left until
// its end, shown once (no count-down). It fetches the notice when it opens and again when it
// first runs; its refresh control fetches again, or restarts the login once the maintenance is
// over (bEnd). A notice that cannot be had shows a 2 s notice and the panel stays.
class MaintenanceUI : public UIBase, public engine::Authored {
  public:
    // "Common/Network"/"MaintenanceUI", slot MaintenanceUI, overlay depth 1000.
    static MaintenanceUI* Open();
    static void Quit();
    static MaintenanceUI* maintenanceUI() { return maintenanceUI_.get(); }

    void Init() override;
    void Close();
    void OnRefresh();
    void OnEnd() { bEnd = true; }
    // Fetches the maintenance notice and shows it.
    void Apply();

    void Fields(engine::FieldVisitor& v) override;

    engine::Handle<engine::Text> label_Title, label_Desc, label_SubTitle, label_Time, label_Refresh;
    engine::Handle<ContentTimerUI> timer;
    std::shared_ptr<const CommonData> cfg;
    bool bEnd = false;

  protected:
    void Awake() override;
    void Start() override { Apply(); }

  private:
    static inline engine::Handle<MaintenanceUI> maintenanceUI_;
};
