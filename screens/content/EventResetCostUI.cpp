/*
 * Writes the price, the message and the money's sprite into the handles that Fields binds by name.
 */
#include "screens/content/EventResetCostUI.h"

#include "engine/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Utility.h"
#include "ui/AtlasImage.h"
#include "ui/UIUtil.h"

void EventResetCostUI::Apply(const std::string& msg, MoneyType type, int cost) {
    UIUtil::SetText(label_Cost.get(), Manage::Utility::GetNumberString(cost));
    UIUtil::SetText(label_Message.get(), msg);
    // Gold gives GOLD_001 and Cash gives GOLD_002, while any other money type falls through to the
    // sprite name "-".
    const char* sprite = type == MoneyType::Gold ? "GOLD_001" : type == MoneyType::Cash ? "GOLD_002" : "-";
    AtlasImage::SetSprite(sprite_Cost.get(), Manage::Utility::GetSpriteAtlas(Manage::SpriteAtlasType::Common),
                          sprite, false);
}

void EventResetCostUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Message", label_Message);
    v.Ref("label_Cost", label_Cost);
    v.Ref("sprite_Cost", sprite_Cost);
}
