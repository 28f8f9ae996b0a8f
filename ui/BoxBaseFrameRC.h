#pragma once
#include <functional>
#include <vector>

#include "engine/Authored.h"
#include "ui/UIBase.h"

namespace engine {
class Text;
}

// The common frame of box panels: a title and a close button.
class BoxBaseFrameRC : public UIBase, public engine::Authored {
  public:
    engine::Handle<engine::Text> label_Title;
    // Run in order by the close button.
    std::vector<std::function<void()>> onClose;

    void Apply();
    void OnClose();

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
