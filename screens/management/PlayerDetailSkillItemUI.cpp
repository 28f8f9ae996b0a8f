/*
 * Shows one skill and remembers its table row, which the skill group's FindItem uses to match rows
 * by id. Apply has to come before SetNewBGColor, since it hides both marks and would wipe out one
 * set earlier.
 */
#include "screens/management/PlayerDetailSkillItemUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "match/skill/SkillData.h"
#include "model/Utility.h"
#include "ui/UIUtil.h"

void PlayerDetailSkillItemUI::Apply(const SkillListData* data, int) {
    if (!data) return;
    // The pointer is kept, not the data, so the row passed in has to outlive this item's use of
    // it.
    skillData = data;
    UIUtil::SetText(label_SkillName.get(), data->nameTID);
    UIUtil::SetText(label_SkillDesc.get(), data->descTID);
    if (engine::RawImage* icon = txt_SkillIcon.get())
        if (auto texture = Manage::Utility::GetSkillTextureIcon(data->iconName)) icon->SetTexture(texture);
    UIUtil::SetActive(go_New.get(), false);
    UIUtil::SetActive(go_Next.get(), false);
}

void PlayerDetailSkillItemUI::SetNewBGColor(bool isAdd, int) {
    // Exactly one mark is left on, as both follow the same flag. The index parameter is ignored.
    UIUtil::SetActive(go_New.get(), !isAdd);
    UIUtil::SetActive(go_Next.get(), isAdd);
}

void PlayerDetailSkillItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("img_BG", img_BG);
    v.Ref("go_New", go_New);
    v.Ref("go_Next", go_Next);
    v.Ref("label_SkillName", label_SkillName);
    v.Ref("label_SkillDesc", label_SkillDesc);
    v.Ref("txt_SkillIcon", txt_SkillIcon);
}
