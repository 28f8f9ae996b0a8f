#include "screens/management/LineupPlayerInfoUI.h"

#include "engine/GameObject.h"
#include "engine/templates/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "ui/PlayerSmallCard.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilClone.h"

void LineupPlayerInfoUI::Awake() {
    RegisterMethod("OnClickDetail", [this] { OnClickDetail(); });
}

void LineupPlayerInfoUI::Init() {
    UIUtil::SetText(label_detail.get(), 901005);
    UIUtil::SetText(label_Status.get(), 901006);
}

void LineupPlayerInfoUI::Apply(std::shared_ptr<PlayerBase> pb) {
    if (!pb) return;
    playerbase = pb;
    if (auto* card = UIUtil::GetTemplateClone<PlayerSmallCard>(go_cardRoot.get(),
                                                               UIResc("Common", "PlayerSmallCard"), false))
        card->Apply(pb);
    UIUtil::SetText(label_Name.get(),
                    pb->playerData ? Manage::Utility::GetString(pb->playerData->name_string) : std::string());
}

void LineupPlayerInfoUI::Fields(engine::FieldVisitor& v) {
    v.Ref("go_cardRoot", go_cardRoot);
    v.Ref("label_detail", label_detail);
    v.Ref("label_Status", label_Status);
    v.Ref("label_Name", label_Name);
}
