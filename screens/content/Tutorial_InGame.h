#pragma once
#include <functional>
#include <string>
#include <vector>

#include "screens/common/TutorialSetInfo.h"

class GameManager;

// The tutorial match's script (21 steps): the match module stops the match at the steps that
// explain something and moves the guide on at the moments it awaits; a tap on the guide resumes
// the match, forces the decisive miss and home run, and at the end saves the league-reward
// tutorial and leaves the match. The match's control panels act for the player through the
// `controls` the panels set; unset, those steps only advance.
class Tutorial_InGame : public TutorialSetInfo {
  public:
    enum StepType {
        None = 1,
        PitcherAdmin = 2,
        PitchKindClick = 3,
        PitchSelectDesc = 4,
        PitchingGaugeDesc = 5,
        PitchingExcellentDesc = 6,
        PitchingGaugeUp = 7,
        PitchingClick = 8,
        PitchingMotion = 9,
        PitchingEnd = 10,
        BatterMode = 11,
        BatterAdmin = 12,
        HitKindClick = 13,
        HitHelpDesc = 14,
        BattingGaugeDesc = 15,
        BattingExcellentDesc = 16,
        BattingGaugeUp = 17,
        BattingClick = 18,
        BattingMotion = 19,
        Homerun = 20,
        InGameEnd = 21,
    };

    // What the match's pitcher and batter panels offer the script.
    struct Controls {
        // The match the script plays, from the match scene that shows it; null once it is gone.
        std::function<GameManager*()> game;
        std::function<void(int slot)> selectPitch;
        // The offered pitches as their slots name them, slot by slot.
        std::function<std::vector<std::string>()> pitchNames;
        std::function<void(int direction)> predict;
        std::function<void()> pitch;
        std::function<void(int direction)> swing;
        std::function<bool()> isPitchExcellent;
        std::function<bool()> isTimingShown;
        std::function<bool()> isSwingExcellent;
    };
    static inline Controls controls;

    using TutorialSetInfo::TutorialSetInfo;
    void NextStep() override;
    void Action() override;
    void OnStart() override;
    void OnUpdate() override;
    // Hooks the match module to the current match script; called once at start-up.
    static void BindModule();

  private:
    bool timingShown = false;  // step 16 has stopped the match for its box
};
