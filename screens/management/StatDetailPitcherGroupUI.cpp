/*
 * Hands one card to a pitcher's boxes and pitch table, skipping empty handles. Init prepares the
 * pitch table alone; the boxes are initialised inside Apply, right before each receives the card.
 */
#include "screens/management/StatDetailPitcherGroupUI.h"

#include "engine/FieldVisitor.h"
#include "screens/management/StatDetailBallInfoBoxUI.h"
#include "screens/management/StatDetailBoxUI.h"

void StatDetailPitcherGroupUI::Init() {
    if (StatDetailBallInfoBoxUI* box = ballInfoBoxUI.get()) box->Init();
}

void StatDetailPitcherGroupUI::Apply(const std::shared_ptr<PlayerBase>& pBase) {
    playerBase = pBase;
    for (const auto& box : boxUIs)
        if (box) {
            // Runs on every Apply, so a box's Init must tolerate being repeated.
            box->Init();
            box->Apply(pBase);
        }
    if (StatDetailBallInfoBoxUI* box = ballInfoBoxUI.get()) box->Apply(pBase);
}

void StatDetailPitcherGroupUI::Fields(engine::FieldVisitor& v) {
    v.List("boxUIs", boxUIs,
           [](engine::FieldVisitor& e, engine::Handle<StatDetailBoxUI>& box) { e.Ref("box", box); });
    v.Ref("ballInfoBoxUI", ballInfoBoxUI);
}
