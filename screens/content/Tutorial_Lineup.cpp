/*
 * Turns each tap of the lineup tour into an operation on the lineup screen. The derived tutorial
 * supplies the cards through NewCard and LineupCard and the closing steps through LastAction.
 */
#include "screens/content/Tutorial_Lineup.h"

#include "screens/content/TutorialScreens.h"
#include "screens/management/LineupChangeInfo.h"
#include "screens/management/LineupMainScene.h"
#include "screens/management/LineupMainSceneUI.h"
#include "ui/AppScene.h"

void Tutorial_Lineup::NextStep() {
    Action();
    TutorialSetInfo::NextStep();
}

void Tutorial_Lineup::Action() {
    if (!currStepData) return;
    const int step = stepNo();
    // Step 1 and the steps from 7 on are settled before the lineup screen is looked up. Step 1 is
    // what opens that screen, and a derived script may run on to a step 8 with another scene
    // showing; the null check below would swallow both.
    if (step == LineupTabStart) return AppScene::Load(SceneType::LineUpScene, true);
    if (step >= Success_Change) return LastAction();
    LineupMainScene* main = TutorialScreens::LineupMain();
    if (!main) return;
    switch (step) {
        case Inven_CharView:
            if (LineupMainSceneUI* ui = main->uiMain.get()) ui->OnTutorialScrollDown();
            return;
        case Inven_CharSelect:
            if (std::shared_ptr<PlayerBase> card = NewCard()) {
                main->OnClickItem(card, SelectType::Inven);
                main->OnClickNew(card);
            }
            return;
        case Inven_ChangeClick:
            return main->OnClickChange(SelectType::Inven);
        case Lineup_CharSelect:
            if (std::shared_ptr<PlayerBase> card = LineupCard()) main->OnClickItem(card, SelectType::Lineup);
            return;
        case Lineup_ChangeClick:
            return main->OnClickPlayer();
        default:
            return;
    }
}
