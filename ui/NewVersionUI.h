#pragma once
#include <memory>

#include "engine/Authored.h"
#include "ui/UIBase.h"

namespace engine {
class Text;
}
struct CommonData;

// The break overlay of a forced update: its button opens the device's store page from the market
// record and restarts the login; a record that cannot be had shows a 2 s notice and the panel stays.
class NewVersionUI : public UIBase, public engine::Authored {
  public:
    // "Common/Network"/"NewVersionUI", slot NewVersionUI, overlay depth 1000.
    static NewVersionUI* Open();
    static void Quit();
    static NewVersionUI* newUI() { return newUI_.get(); }

    void Init() override;
    void Close();
    void OnClickUpdate();

    void Fields(engine::FieldVisitor& v) override;

    engine::Handle<engine::Text> label_Title, label_Desc, label_Update;
    std::shared_ptr<const CommonData> cfg;

  protected:
    void Awake() override;

  private:
    static inline engine::Handle<NewVersionUI> newUI_;
};
