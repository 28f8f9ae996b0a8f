/*
 * Puts shared content under an engine dropdown and switches its look as the list opens and closes.
 * CreateContent hands the content's template, caption and item text to the base class; the two
 * list overrides swap backgrounds and caption colour, then leave the list itself to the base.
 */
#include "ui/DropdownEx.h"

#include "engine/GameObject.h"
#include "ui/ColorSetter.h"
#include "ui/DropdownContent.h"
#include "ui/UIBaseMake.h"
#include "ui/UIUtil.h"

void DropdownEx::Start() {
    CreateContent();
    // Runs after CreateContent so that the base starts with the template and texts already set.
    Dropdown::Start();
}

void DropdownEx::CreateContent() {
    if (isVaild_) return;
    // Clearing comes first, since the new content goes under the same transform.
    UIUtil::DestroyChildren(transform());
    auto* content =
        UIBase::MakeUI<DropdownContent>(transform(), UIResc("Common", "UIControl", "DropdownContent"), true);
    if (!content) return;
    mBG = content->BG;
    mOpenBG = content->openBG;
    mTextColor = content->textColor;
    SetTemplate(content->template_.get());
    SetCaptionText(content->captionText.get());
    SetItemText(content->itemText.get());
    isVaild_ = true;
}

engine::GameObject* DropdownEx::CreateDropdownList(engine::GameObject* templateObject) {
    if (!isVaild_) CreateContent();
    UIUtil::SetActive(mBG.get(), false);
    UIUtil::SetActive(mOpenBG.get(), true);
    if (mTextColor) mTextColor->SetColor(ColorSetter::State::Custom1);
    return Dropdown::CreateDropdownList(templateObject);
}

void DropdownEx::DestroyDropdownList(engine::GameObject* list) {
    // Without a skin there is nothing to restore, but the list still closes.
    if (isVaild_) {
        UIUtil::SetActive(mBG.get(), true);
        UIUtil::SetActive(mOpenBG.get(), false);
        if (mTextColor) mTextColor->SetColor(ColorSetter::State::Custom0);
    }
    Dropdown::DestroyDropdownList(list);
}
