/*
 * Forwards a batting button's press to onClickBatting and changes the button's interactable flag
 * and title sprite together. Entering a state hides the panel first, and ThrowStart then also
 * resets the button. Clear drops the callback, so it must be set again before the panel is reused.
 */
#include "ui/BattingTimingUI.h"

#include "engine/FieldVisitor.h"
#include "engine/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Utility.h"
#include "ui/UIUtil.h"

void BattingTimingUI::Awake() {
    RegisterMethod("OnClickBatting", [this] { OnClickBatting(); });
}

void BattingTimingUI::Init() {
    UIBase::Init();
    UIUtil::SetText(text_Desc.get(), 910003);
}

void BattingTimingUI::Clear() {
    onClickBatting = nullptr;
    UIBase::Clear();
}

void BattingTimingUI::SetEnable(bool flag) {
    UIUtil::SetButtonEnabled(btn_Batting.get(), flag);
    auto atlas = Manage::Utility::GetSpriteAtlas(Manage::SpriteAtlasType::InGameControl);
    if (atlas && sprite_BattingTitle)
        UIUtil::SetImage(sprite_BattingTitle.get(), atlas->GetSprite(flag ? "BATTING_OFF" : "BATTING_ON"),
                         false);
}

void BattingTimingUI::OnClickBatting() {
    if (onClickBatting) onClickBatting();
}

void BattingTimingUI::OnEnter(GameStateType state) {
    // This overload ignores the state it is given and hides the panel.
    SetActive(state);
    if (state != GameStateType::ThrowStart) return;
    SetEnable(false);
    // The last call decides, so the button leaves here enabled whatever it was before.
    SetEnable(true);
}

void BattingTimingUI::Fields(engine::FieldVisitor& v) {
    v.Ref("btn_Batting", btn_Batting);
    v.Ref("sprite_BattingTitle", sprite_BattingTitle);
    v.Ref("text_Desc", text_Desc);
}
