#pragma once
#include <functional>

#include "engine/Authored.h"
#include "ui/UIBase.h"

namespace engine {
class Text;
}

// The lobby menu box (main-registry slot MenuBoxUI, overlay depth 900, not static): options,
// practice, make and the tutorial. The back key closes it.
class MenuBoxUI : public UIBase, public engine::Authored {
  public:
    static MenuBoxUI* uiBox() { return main_.get(); }
    static MenuBoxUI* Open();
    // Closes the box when it exists.
    static void OnClose();

    void Init() override;
    void Close();
    void OnClickOption();
    // Closes the box and opens the practice popup, which the content screens supply.
    void OnClickPractice();
    static inline std::function<void()> onPractice;
    // Closes the box and starts the shop tutorial, which the content screens supply.
    void OnClickTutorial();
    static inline std::function<void()> onTutorial;
    // The third entry has no action of its own: it closes the box.
    void OnClickMake() { Close(); }
    bool Shuts() override {
        Close();
        return true;
    }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    engine::Handle<engine::Text> label_Option, label_Practice, label_Make, label_Tutorial;
    static inline engine::Handle<MenuBoxUI> main_;
};
