#pragma once
#include <functional>

#include "engine/Authored.h"
#include "ui/UIBase.h"

namespace engine {
class Text;
}

// One zone area button of the prediction panel, with the batter's contact value there.
class BatterPredictButtonUI : public UIBase, public engine::Authored {
  public:
    void Clear() override;
    void Apply(float contact);
    // Passes the button's area on; bound to the button.
    void OnClickPredection();

    std::function<void(int)> onClickPredection;
    int dirNum = 0;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    engine::Handle<engine::Text> label_Contact;
};
