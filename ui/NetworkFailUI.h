#pragma once
#include "engine/Authored.h"
#include "ui/UIBase.h"

namespace engine {
class Text;
}

// The connection-failure popup (slot NetworkFailUI, overlay depth 1000): a touch restarts the
// game at the login scene.
class NetworkFailUI : public UIBase, public engine::Authored {
  public:
    // Opens "Common/Network"/"NetworkFailUI".
    static NetworkFailUI* Open();
    static void Quit();
    static NetworkFailUI* networFailkUI() { return networFailkUI_.get(); }

    void Init() override;
    void OnClickTouch();
    void Close();

    void Fields(engine::FieldVisitor& v) override;

    engine::Handle<engine::Text> label_Disconnect, label_Desc;

  protected:
    void Awake() override;

  private:
    static inline engine::Handle<NetworkFailUI> networFailkUI_;
};
