/*
 * Shows one rental plan and reports its click. Apply stores the plan code along with drawing it,
 * and OnClickBuy later sends that stored code, not a number of days.
 */
#include "screens/shop/costume/CostumeBuyItem.h"

#include "engine/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Utility.h"
#include "screens/shop/store/ShopBuyBoxUI.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

namespace {

// Null for None or an unlisted code, in which case SetImg leaves the icon as it was.
const char* IconOf(CostumeBuyItem::Type day) {
    switch (day) {
        case CostumeBuyItem::Type::Day:
            return "C_ICON_001";
        case CostumeBuyItem::Type::Week:
            return "C_ICON_002";
        case CostumeBuyItem::Type::AllDay:
            return "C_ICON_003";
        default:
            return nullptr;
    }
}

}  // namespace

void CostumeBuyItem::Awake() {
    RegisterMethod("OnClickBuy", [this] { OnClickBuy(); });
}

// For Type::Week with value 500, dayType becomes 2, the icon is "C_ICON_002", the day text is
// formatted with 7 and the price label shows 500; a click then passes 2 to onClickBuyDay.
void CostumeBuyItem::Apply(Type day, MoneyType moneyType, int value) {
    dayType = day;
    SetImg(day);
    UIUtil::SetImage(img_MoenyType.get(), Manage::Utility::GetSpriteAtlas(Manage::SpriteAtlasType::NewCommon),
                     ShopBuyBoxUI::CostIconName(moneyType), false);
    // The plan for good shows no count of days.
    if (day == Type::AllDay)
        UIUtil::SetText(label_Day.get(), 940400);
    else
        UIUtil::SetTextFormat(label_Day.get(), 950008, day == Type::Week ? 7 : 1);
    UIUtil::SetText(label_CostValue.get(), Manage::Utility::GetNumberString(value));
}

void CostumeBuyItem::SetImg(Type day) {
    if (const char* icon = IconOf(day)) UIUtil::SetImageWithAtlas(img_Icon.get(), icon);
}

void CostumeBuyItem::OnClickBuy() {
    // Before the first Apply the code sent would be 0, the value of None.
    if (onClickBuyDay) onClickBuyDay(static_cast<int>(dayType));
}

void CostumeBuyItem::Fields(engine::FieldVisitor& v) {
    v.Ref("img_Icon", img_Icon);
    v.Ref("img_MoenyType", img_MoenyType);
    v.Ref("label_Day", label_Day);
    v.Ref("label_CostValue", label_CostValue);
}
