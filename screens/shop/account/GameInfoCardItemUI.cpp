#include "screens/shop/account/GameInfoCardItemUI.h"

#include "engine/templates/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "ui/BarCardItemUI.h"
#include "ui/UIUtil.h"

void GameInfoCardItemUI::Apply(const PlayerBase& player, bool own) {
    UIUtil::SetText(label_Position.get(), BarCardItemUI::GetPositionString(player.position()));
    UIUtil::SetText(label_Name.get(),
                    player.playerData ? Manage::Utility::GetString(player.playerData->name_string) : "");
    UIUtil::SetText(label_Level.get(), own ? Manage::Utility::GetStringFormat(905016, player.level) : "");
}

void GameInfoCardItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Position", label_Position);
    v.Ref("label_Name", label_Name);
    v.Ref("label_Level", label_Level);
}
