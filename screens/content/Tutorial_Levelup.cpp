/*
 * Walks the player through one pitcher's level-up and hands over to the shop tutorial. Starting
 * PlayerDetail selects his card, and the tap there opens the popup whose player LevelupClick sends
 * to be levelled up. LevelupDirection starts paused while taps go to the result panels; when none
 * is showing, Action resumes the script, saves the shop contents and makes it current.
 */
#include "screens/content/Tutorial_Levelup.h"

#include "model/CardManager.h"
#include "model/PlayerBase.h"
#include "screens/common/TutorialManager.h"
#include "screens/content/TutorialGroupUI.h"
#include "screens/content/TutorialScreens.h"
#include "screens/management/EffectPlayerLevelupUI.h"
#include "screens/management/LineupChangeInfo.h"
#include "screens/management/LineupMainScene.h"
#include "screens/management/PlayerDetailPopupUI.h"
#include "screens/shop/account/AccountExpupBoxUI.h"
#include "screens/shop/items/OpenPlayerCardBoxUI.h"
#include "screens/shop/items/TierupBoxUI.h"
#include "ui/MainUI.h"

namespace {

template <typename T>
T* Showing(UI slot) {
    T* panel = MainUI::GetUI<T>(slot);
    // An existing panel is not enough: a hidden one must not take the tap.
    return panel && panel->isActive() ? panel : nullptr;
}

}  // namespace

void Tutorial_Levelup::NextStep() {
    Action();
    TutorialSetInfo::NextStep();
}

void Tutorial_Levelup::OnStart() {
    if (stepNo() == PlayerDetail) {
        LineupMainScene* main = TutorialScreens::LineupMain();
        // Needs both the lineup screen and the owned card; without either, nothing is selected.
        if (std::shared_ptr<PlayerBase> card = CardManager::Inst().Find(kPlayer); main && card)
            main->OnClickItem(card, SelectType::Lineup);
    } else if (stepNo() == LevelupDirection) {
        Pause();
    }
}

void Tutorial_Levelup::OnEnd() {
    if (stepNo() != LevelupDirection) return;
    Resume();
    TutorialGroupUI::Open(true);
}

void Tutorial_Levelup::Action() {
    if (!TutorialScreens::Overlay() || !currStepData) return;
    switch (stepNo()) {
        case PlayerDetail:
            if (std::shared_ptr<PlayerBase> card = CardManager::Inst().Find(kPlayer))
                uiDetailBox = PlayerDetailPopupUI::Open(card);
            return;
        case LevelupClick: {
            LineupMainScene* main = TutorialScreens::LineupMain();
            PlayerDetailPopupUI* popup = uiDetailBox.get();
            // The popup comes from the PlayerDetail tap. If it is gone or holds no player, no
            // level-up is asked for.
            if (main && popup && popup->playerBase) main->OnClickLevelup(popup->playerBase);
            return;
        }
        default:
            break;
    }
    // One presentation a tap, the first that is showing.
    if (auto* effect = Showing<EffectPlayerLevelupUI>(UI::EffectLevelUpUI)) return effect->OnNext();
    // The order matters when two panels are up. With the exp box and the tier box both active,
    // this tap goes to the exp box and the tier box waits for a later one.
    if (auto* exp = Showing<AccountExpupBoxUI>(UI::AccountExpupBoxUI)) return exp->OnPlayTween();
    if (auto* tier = Showing<TierupBoxUI>(UI::TierupBoxUI)) return tier->OnClose();
    if (auto* reveal = Showing<OpenPlayerCardBoxUI>(UI::OpenPlayerCardBoxUI)) return reveal->OnClose();
    // Reached when none of the four panels is active, so progress is not saved while a result is
    // still on screen.
    Resume();
    TutorialManager& tutorial = TutorialManager::Inst();
    tutorial.SaveProgress(static_cast<int>(TutorialContentsType::ShopBuy), 1);
    tutorial.SetTutorial(TutorialContentsType::ShopBuy, 1);
}
