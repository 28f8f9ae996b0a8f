/*
 * Fills one list card: Apply clones the small-card template under cardRoot, binds it to the player
 * and routes its click through OnClickItem to the owner's onClickItem. The owner marks the chosen
 * card afterwards, because Apply ends by hiding the mark.
 */
#include "screens/content/PracticeCardItemUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "ui/PlayerSmallCard.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilClone.h"

void PracticeCardItemUI::Apply(std::shared_ptr<PlayerBase> pBase) {
    if (pBase) {
        // The parameter is moved from here, so the code below must read playerBase.
        playerBase = std::move(pBase);
        uiCard = UIUtil::GetTemplateClone<PlayerSmallCard>(cardRoot.get(),
                                                           UIResc("Common", "PlayerSmallCard"), false);
        if (PlayerSmallCard* card = uiCard.get()) {
            card->Apply(playerBase);
            card->gameObject()->SetActive(true);
            card->SetActiveLevel(true);
            card->onClickBase = [this](const std::shared_ptr<PlayerBase>& clicked) { OnClickItem(clicked); };
        }
    }
    SetActiveSelectGroup(false);
}

void PracticeCardItemUI::SetActiveSelectGroup(bool isActive) {
    UIUtil::SetActive(selectGroup.get(), isActive);
}

void PracticeCardItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("cardRoot", cardRoot);
    v.Ref("selectGroup", selectGroup);
}
