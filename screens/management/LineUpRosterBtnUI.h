#pragma once
#include <functional>

#include "engine/Authored.h"
#include "ui/UIBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One lineup tab of the lineup screen; on while its lineup is shown.
class LineUpRosterBtnUI : public UIBase, public engine::Authored {
  public:
    void Init() override;
    void Apply(int rosterNo);
    void IsRosterType(bool isOn);
    void OnClickRoster() {
        if (onClickRoster) onClickRoster(type);
    }

    int type = 0;  // the lineup this tab stands for, set in the template
    std::function<void(int)> onClickRoster;
    engine::Handle<engine::Image> img_btn;
    engine::Handle<engine::Text> label_RosterType;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
