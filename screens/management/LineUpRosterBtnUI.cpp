/*
 * Labels a lineup tab from its type and colours it by whether that type is the lineup shown. Init
 * sets the text once; Apply can run at each change of lineup, and a click reports the type through
 * onClickRoster.
 */
#include "screens/management/LineUpRosterBtnUI.h"

#include "engine/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ContentsColorTBL.h"
#include "ui/UIUtil.h"

namespace {

constexpr int kOnColor = 5;
constexpr int kOffColor = 1;

}  // namespace

void LineUpRosterBtnUI::Awake() {
    RegisterMethod("OnClickRoster", [this] { OnClickRoster(); });
}

void LineUpRosterBtnUI::Init() {
    // Type 1 gives text 901003; a type outside 0 to 2 keeps the label's authored text.
    if (type >= 0 && type <= 2) UIUtil::SetText(label_RosterType.get(), 901002 + type);
}

// With rosterNo 2, the tab of type 2 turns on and the others turn off.
void LineUpRosterBtnUI::Apply(int rosterNo) { IsRosterType(rosterNo == type); }

void LineUpRosterBtnUI::IsRosterType(bool isOn) {
    if (engine::Text* label = label_RosterType.get())
        label->SetColor(ContentsColorTBL::GetColor(isOn ? kOnColor : kOffColor));
    // The tab's own face stands for the atlas sprites "UI_T_TITLE_003" (on) and "UI_T_TITLE_004".
    if (engine::Image* image = img_btn.get())
        image->SetColor(isOn ? engine::Color{0.95f, 0.75f, 0.2f, 1.0f}
                             : engine::Color{0.25f, 0.28f, 0.36f, 1.0f});
}

void LineUpRosterBtnUI::Fields(engine::FieldVisitor& v) {
    v.Field("rosterType", type);
    v.Ref("img_btn", img_btn);
    v.Ref("label_RosterType", label_RosterType);
}
