/*
 * Fills one cell with a player's card and name. The card view is cloned from a template on the
 * first Apply and kept in uiCard, so later calls only refill it.
 */
#include "screens/shop/items/OpenPlayerCardItemUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "model/PlayerBase.h"
#include "ui/PlayerSmallCard.h"
#include "ui/UIManager.h"
#include "ui/UIResc.h"
#include "ui/UIUtil.h"

void OpenPlayerCardItemUI::Apply(const std::shared_ptr<PlayerBase>& pb) {
    // A null player leaves the cell's earlier card and name as they were.
    if (!pb) return;
    // If the template or the clone can't be had, uiCard stays empty and the next Apply tries
    // again.
    if (!uiCard) {
        engine::GameObject* templ = UIManager::LoadOBJ(UIResc("Common", "PlayerSmallCard"));
        engine::GameObject* clone = templ ? UIUtil::GetTemplateClone(cardRoot.get(), templ) : nullptr;
        uiCard = clone ? clone->GetComponent<PlayerSmallCard>() : nullptr;
    }
    if (PlayerSmallCard* card = uiCard.get()) {
        card->Apply(pb);
        card->SetActiveLevel(false);
        // The card is only shown here: a touch on it goes through to the box, which closes.
        card->SetEnableRaycase(false);
    }
    if (pb->playerData) UIUtil::SetText(label_Name.get(), pb->playerData->name_string);
}

void OpenPlayerCardItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("cardRoot", cardRoot);
    v.Ref("label_Name", label_Name);
}
