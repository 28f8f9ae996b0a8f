/*
 * Opens the lobby menu and turns its buttons into actions. Each handler closes the box before it
 * starts what follows, so the menu does not stay open over the next screen. Practice and tutorial
 * run static callbacks set from elsewhere, and just close the box while none is set.
 */
#include "ui/MenuBoxUI.h"

#include "engine/FieldVisitor.h"
#include "ui/MainUIMake.h"
#include "ui/OptionBoxUI.h"
#include "ui/UIUtil.h"

// The handle takes the result even when opening fails, so uiBox() is then null.
MenuBoxUI* MenuBoxUI::Open() {
    main_ = MainUI::ActiveUI<MenuBoxUI>(eUIRootType::Overlay, UI::MenuBoxUI,
                                        UIResc("Common", "BoxUI/MenuBoxUI"), 900, true, false);
    return main_.get();
}

void MenuBoxUI::OnClose() {
    if (MenuBoxUI* box = main_.get()) box->Close();
}

void MenuBoxUI::Awake() {
    RegisterMethod("OnClickOption", [this] { OnClickOption(); });
    RegisterMethod("OnClickPractice", [this] { OnClickPractice(); });
    RegisterMethod("OnClickMake", [this] { OnClickMake(); });
    RegisterMethod("OnClickTutorial", [this] { OnClickTutorial(); });
}

void MenuBoxUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_Option.get(), 940001);
    UIUtil::SetText(label_Practice.get(), 940002);
    UIUtil::SetText(label_Make.get(), 940003);
    UIUtil::SetText(label_Tutorial.get(), 940956);
}

// Only hides the panel; it stays in its slot, and the next Open shows it again without cloning.
void MenuBoxUI::Close() { MainUI::InactiveUI<MenuBoxUI>(UI::MenuBoxUI); }

void MenuBoxUI::OnClickOption() {
    Close();
    OptionBoxUI::Open();
}

void MenuBoxUI::OnClickPractice() {
    Close();
    if (onPractice) onPractice();
}

void MenuBoxUI::OnClickTutorial() {
    Close();
    if (onTutorial) onTutorial();
}

void MenuBoxUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Option", label_Option);
    v.Ref("label_Practice", label_Practice);
    v.Ref("label_Make", label_Make);
    v.Ref("label_Tutorial", label_Tutorial);
}
