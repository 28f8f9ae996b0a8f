/*
 * Colours one dot by comparing its costume number with the shown one; Apply stores the number
 * first because SetDotColor reads it.
 */
#include "screens/shop/costume/CostumeDotUI.h"

#include "engine/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "ui/UIUtil.h"

void CostumeDotUI::Apply(int costumeNo, int shownNo) {
    index = costumeNo;
    SetDotColor(shownNo);
}

void CostumeDotUI::SetDotColor(int shownNo) {
    UIUtil::SetColor(img_Dot.get(), index == shownNo ? kShownColor : kOtherColor);
}

void CostumeDotUI::Fields(engine::FieldVisitor& v) { v.Ref("img_Dot", img_Dot); }
