#pragma once
#include <vector>

#include "engine/Authored.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

// The option box (main-registry slot OptionBoxUI, overlay depth 950, not static): graphics
// quality (toggle i is quality value i), shadows on or off, and the language. The back key closes
// it.
class OptionBoxUI : public UIBase, public engine::Authored {
  public:
    static OptionBoxUI* optionUI() { return main_.get(); }
    // Builds and applies the box once per created box, then shows it.
    static OptionBoxUI* Open();

    void Init() override;
    void Apply();
    void Close() { UIBase::SetActive(false); }
    void OnClickGraphic(int graphic);
    void OnClickShadow(engine::GameObject* go);
    void OnClickLanguage();
    void OnClickClose() { Close(); }
    bool Shuts() override {
        Close();
        return true;
    }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    void ColorToggle(engine::Toggle* toggle);

    std::vector<engine::Handle<engine::Toggle>> toggleGraphics;
    engine::Handle<engine::Button> btnShadow;
    engine::Handle<engine::Text> label_Language;
    bool isKOR = false;
    static inline engine::Handle<OptionBoxUI> main_;
};
