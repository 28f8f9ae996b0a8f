/*
 * Draws one login choice and reports its press. Apply keeps a copy of the platform entry and
 * styles the item by its link state, while a press sends the item's own type, which comes from the
 * template and not from Apply. Clear drops the callback and the entry but leaves the type.
 */
#include "ui/TeamCreatePlatformLoginItemUI.h"

#include "engine/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Utility.h"
#include "ui/ContentsColorTBL.h"
#include "ui/UIUtil.h"

void TeamCreatePlatformLoginItemUI::Awake() {
    RegisterMethod("OnClickItem", [this] { OnClickItem(); });
}

void TeamCreatePlatformLoginItemUI::Clear() {
    onClickItem = nullptr;
    info_.reset();
    UIBase::Clear();
}

void TeamCreatePlatformLoginItemUI::Apply(const PlatformInfo& platform) {
    info_ = platform;
    const bool linked = platform.isConnect;
    // Background and logo swap colours: a linked platform has a white logo on its signature
    // colour, an unlinked one the reverse.
    UIUtil::SetColor(sprite_BG.get(), linked ? platform.signatureColor : engine::Color::white());
    UIUtil::SetColor(sprite_Logo.get(), linked ? engine::Color::white() : platform.signatureColor);
    UIUtil::SetColor(label_Platform.get(), ContentsColorTBL::GetColor(linked ? 1 : 12));
    UIUtil::SetText(label_Platform.get(),
                    Manage::Utility::GetStringFormat(linked ? 960021 : 960020,
                                                     Manage::Utility::GetString(platform.nameID)));
}

void TeamCreatePlatformLoginItemUI::OnClickItem() {
    if (onClickItem) onClickItem(type);
}

void TeamCreatePlatformLoginItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("button_item", button_item);
    v.Ref("sprite_BG", sprite_BG);
    v.Ref("sprite_Logo", sprite_Logo);
    v.Ref("label_Platform", label_Platform);
    // The enum passes through an int for the visitor and is written back, so a visitor that
    // changes the value reaches type.
    int code = static_cast<int>(type);
    v.Field("loginType", code);
    type = static_cast<LoginType>(code);
}
