#pragma once
#include "engine/ui/Dropdown.h"

class ColorSetter;

// A dropdown in the game's skin: when it starts it replaces its children with the shared
// dropdown content and draws from it. The open list shows the open background and the caption's
// Custom1 colours; closed, the plain background and Custom0.
class DropdownEx : public engine::Dropdown {
  public:
    bool isVaild() const { return isVaild_; }
    // Builds the skin once; not valid (and tried again on opening) when it cannot be loaded.
    void CreateContent();

  protected:
    void Start() override;
    engine::GameObject* CreateDropdownList(engine::GameObject* templateObject) override;
    void DestroyDropdownList(engine::GameObject* list) override;

  private:
    engine::Handle<engine::GameObject> mBG;
    engine::Handle<engine::GameObject> mOpenBG;
    engine::Handle<ColorSetter> mTextColor;
    bool isVaild_ = false;
};
