/*
 * Drives the tutorial match from two sides. BindModule gives the match module functions to read
 * the step, advance the guide and show its box, while OnUpdate polls the match's panels and moves
 * the guide on once an awaited condition turns true. NextStep lets Action do the current step's
 * work in the match before the base class takes over. The match and its panels are reached through
 * the shared `controls`, whose functions may be unset and are tested before each call.
 */
#include "screens/content/Tutorial_InGame.h"

#include "match/flow/GameForceSystem.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/flow/TutorialPlayModule.h"
#include "model/Utility.h"
#include "screens/common/TutorialManager.h"
#include "screens/content/TutorialGroupUI.h"
#include "tables/TutorialStepData.h"
#include "ui/MainUI.h"
#include "ui/TutorialItemUI.h"

namespace {

// Null both when no scene has set `game` and when the match is gone, so callers need a single
// check.
GameManager* Game() { return Tutorial_InGame::controls.game ? Tutorial_InGame::controls.game() : nullptr; }

void PauseGame(bool pause) {
    if (GameManager* gm = Game(); gm && gm->gameInterface) gm->gameInterface->OnPause(pause);
}

GameForceSystem* Force() {
    GameManager* gm = Game();
    return gm ? gm->gameForce.get() : nullptr;
}

// The zone's areas by name, in the order the batter's guess takes them.
std::vector<std::string> AreaNames() {
    std::vector<std::string> names;
    for (int id : {940960, 940961, 940962, 940963}) names.push_back(Manage::Utility::GetString(id));
    return names;
}

TutorialGroupUI* Overlay() { return MainUI::GetUI<TutorialGroupUI>(UI::TutorialBoxUI); }

// An unset query counts as false, so a step that waits on it stays where it is.
bool Ask(const std::function<bool()>& query) { return query && query(); }

// The match script's step, 0 while another tutorial is current.
int MatchStep() {
    auto* script = dynamic_cast<Tutorial_InGame*>(TutorialManager::Inst().setInfo().get());
    // 0 matches no StepType, as those start at 1.
    return script ? script->stepNo() : 0;
}

}  // namespace

void Tutorial_InGame::BindModule() {
    using Match::TutorialPlayModule;
    // The hooks look up the script and the overlay at each call, so one binding serves every later
    // script and box.
    TutorialPlayModule::guide.stepNo = &MatchStep;
    TutorialPlayModule::guide.advance = [] {
        if (TutorialGroupUI* overlay = Overlay()) overlay->OnNextEvent();
    };
    TutorialPlayModule::guide.showBox = [] {
        if (TutorialGroupUI* overlay = Overlay()) overlay->SetActiveByAction(true);
    };
    TutorialPlayModule::guide.open = [] { TutorialGroupUI::Open(false); };
}

void Tutorial_InGame::NextStep() {
    // Action goes by the current step, so it has to run before the base class can change it.
    Action();
    TutorialSetInfo::NextStep();
}

void Tutorial_InGame::OnStart() {
    // Cleared at each step start, so step 16 can stop the match again if the script is played
    // anew. Its box is put away below and comes back in OnUpdate.
    timingShown = false;
    if (stepNo() != PitchingExcellentDesc && stepNo() != BattingExcellentDesc) return;
    if (TutorialGroupUI* overlay = Overlay()) overlay->SetActiveByAction(false);
}

void Tutorial_InGame::OnUpdate() {
    TutorialGroupUI* overlay = Overlay();
    if (!overlay) return;
    // The match was left (its option panel's exit) before its end: the guide goes with it, and
    // the match stays the tutorial to play.
    if (!Game()) return overlay->SetActive(false);
    switch (stepNo()) {
        case PitchKindClick:
            // The catcher's offer comes with the pitch and changes when rerolled: the choices
            // follow it.
            if (TutorialItemUI* box = overlay->stepItem(); box && controls.pitchNames)
                box->SetSelectNames(controls.pitchNames());
            return;
        case HitKindClick:
            if (TutorialItemUI* box = overlay->stepItem()) box->SetSelectNames(AreaNames());
            return;
        case PitchingGaugeUp:
            // Once the pitch gauge reads excellent, the guide leaves step 7 and the match is held.
            // The tap at step 8, PitchingClick, makes the pitch and lets the match run again.
            if (Ask(controls.isPitchExcellent)) {
                overlay->OnNextEvent();
                PauseGame(true);
            }
            return;
        case BattingExcellentDesc:
            // The box waits for the batter's timing display, then stops the match once.
            if (controls.isTimingShown && !controls.isTimingShown()) {
                // While the timing display is off the script is paused and its box hidden; isPause
                // keeps this from being repeated at every update.
                if (!isPause) {
                    Pause();
                    overlay->SetActiveByAction(false);
                }
            } else if (isPause || !timingShown) {
                // Entered once for each appearance of the display. After a wait isPause is true;
                // if the display was there from the start, timingShown is still false. Later
                // updates find isPause false and timingShown true and do nothing, so the match is
                // not stopped again after the tap has resumed it.
                timingShown = true;
                Resume();
                overlay->SetActiveByAction(true);
                PauseGame(true);
            }
            return;
        case BattingGaugeUp:
            if (Ask(controls.isSwingExcellent)) {
                overlay->OnNextEvent();
                PauseGame(true);
            }
            return;
        default:
            return;
    }
}

void Tutorial_InGame::Action() {
    // Both are needed below: steps 3 and 13 read selectNo from currStepData, and InGameEnd uses
    // the overlay directly.
    if (!Overlay() || !currStepData) return;
    switch (stepNo()) {
        case PitchKindClick:
            if (controls.selectPitch) controls.selectPitch(currStepData->selectNo);
            return;
        case PitchingGaugeDesc:
        case PitchingExcellentDesc:
        case BattingGaugeDesc:
        case BattingExcellentDesc:
            return PauseGame(false);
        case PitchingClick:
            // The miss is forced before pitch() and before the match resumes, so both find it in
            // place.
            if (GameForceSystem* force = Force()) {
                force->Start();
                force->hitForce.isHitMiss = true;
            }
            if (controls.pitch) controls.pitch();
            return PauseGame(false);
        case PitchingEnd:
            PauseGame(false);
            if (GameManager* gm = Game()) gm->SetGameState(GameStateType::ChangeInning, false);
            return;
        case HitKindClick:
            if (controls.predict) controls.predict(currStepData->selectNo);
            return;
        case BattingClick:
            // The force system may still carry the miss set at step 8, so it is reset before this
            // hit's values go in. The swing and the resume come last, when all of them are set.
            if (GameForceSystem* force = Force()) {
                force->Reset();
                force->Start();
                force->pitchForce.isForceRelease = true;
                force->pitchForce.pitchRelease = PitchRelease::Failed;
                force->hitForce.isForceHit = true;
                force->hitForce.LHValue = 50.0f;
                force->hitForce.LRValue = 15.0f;
                force->hitForce.hitForce = 380.0f;
            }
            if (controls.swing) controls.swing(0);
            return PauseGame(false);
        case InGameEnd: {
            // The match's last word goes with the match: the league's own boxes come next.
            Overlay()->SetActiveByAction(false);
            TutorialManager& tutorial = TutorialManager::Inst();
            // The league-reward tutorial is saved and made current before the match is told to
            // exit, so it is in place when the league screen comes up. From then on MatchStep
            // answers 0.
            tutorial.SaveProgress(static_cast<int>(TutorialContentsType::LeagueReward), 1);
            tutorial.SetTutorial(TutorialContentsType::LeagueReward, 1);
            if (GameManager* gm = Game()) gm->SetGameState(GameStateType::GameExit, false);
            return;
        }
        default:
            return;
    }
}
