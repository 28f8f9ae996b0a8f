/*
 * Switches one page between the batter and pitcher panels and sets the guide text to match. Init
 * hides both panels, so ApplyBatter and ApplyPitcher come after it, and each shows its own panel
 * and hides the other. A press on the guide goes through OnClickTutoNext to whatever callback the
 * owner has set.
 */
#include "ui/TeamCreateLineupSceneUI.h"

#include "engine/FieldVisitor.h"
#include "tables/TutorialStepTBL.h"
#include "ui/TeamCreateLineupBatterUI.h"
#include "ui/TeamCreateLineupPitcherUI.h"
#include "ui/TutorialItemUI.h"
#include "ui/UIUtil.h"

void TeamCreateLineupSceneUI::Init() {
    UIBase::Init();
    if (TeamCreateLineupBatterUI* batter = batterUI.get()) {
        batter->Init();
        batter->SetActive(false);
    }
    if (TeamCreateLineupPitcherUI* pitcher = pitcherUI.get()) {
        pitcher->Init();
        pitcher->SetActive(false);
    }
    TutorialItemUI* guide = tutorialUI.get();
    TutorialStepData* step = TutorialStepTBL::GetData(1, 2);
    // The panels are set up before this return, so they work even without a guide or a tutorial
    // step.
    if (!guide || !step) return;
    // The handler looks up onClickTutoNext at the press, so the owner can set or change it after
    // Init. It holds a plain this, so the page must outlive the binding.
    guide->onEvent = [this] { OnClickTutoNext(); };
    guide->Apply(*step);
    guide->SetAllRayCast(true);
}

void TeamCreateLineupSceneUI::Clear() {
    if (TeamCreateLineupBatterUI* batter = batterUI.get()) batter->Clear();
    if (TeamCreateLineupPitcherUI* pitcher = pitcherUI.get()) pitcher->Clear();
    UIBase::Clear();
}

void TeamCreateLineupSceneUI::Apply() { SetGuideText(960022); }

void TeamCreateLineupSceneUI::ApplyBatter(const std::vector<std::shared_ptr<PlayerBase>>& players) {
    UIUtil::SetActive(batterUI.get(), true);
    UIUtil::SetActive(pitcherUI.get(), false);
    SetGuideText(960023);
    if (TeamCreateLineupBatterUI* batter = batterUI.get()) batter->Apply(players);
}

void TeamCreateLineupSceneUI::ApplyPitcher(const std::vector<std::shared_ptr<PlayerBase>>& players) {
    UIUtil::SetActive(pitcherUI.get(), true);
    UIUtil::SetActive(batterUI.get(), false);
    SetGuideText(960024);
    if (TeamCreateLineupPitcherUI* pitcher = pitcherUI.get()) pitcher->Apply(players);
}

void TeamCreateLineupSceneUI::OnClickTutoNext() {
    if (onClickTutoNext) onClickTutoNext();
}

void TeamCreateLineupSceneUI::SetGuideText(int stringID) {
    if (TutorialItemUI* guide = tutorialUI.get()) UIUtil::SetText(guide->label_Desc.get(), stringID);
}

void TeamCreateLineupSceneUI::Fields(engine::FieldVisitor& v) {
    v.Ref("batterUI", batterUI);
    v.Ref("pitcherUI", pitcherUI);
    v.Ref("tutorialUI", tutorialUI);
}
