#pragma once
#include <functional>

#include "match/flow/SinglePlayModule.h"
#include "match/situation/PlayModuleType.h"

namespace Match {

// The tutorial's one-inning match against the computer: it opens on the pitcher's walk-up, the
// user's pitcher and batter come in with full stamina, each pitch is a strike the catcher leads
// with two pitch slots, a foul ends the turn and a home run ends the match. The guide of the
// tutorial's match script (which lies above the match) follows it through `guide`: at the script's
// steps the module advances it when an awaited moment has come, or shows its box with the match
// paused. Without a match script (another tutorial current) no step rule applies.
class TutorialPlayModule : public SinglePlayModule {
  public:
    // What the module needs of the guide; each may be unset.
    struct Guide {
        // The match script's current step, 0 when the current script is no match script.
        std::function<int()> stepNo;
        // The awaited moment of the step has come: the guide moves on.
        std::function<void()> advance;
        // The step's box is shown.
        std::function<void()> showBox;
        // The guide overlay opens with its box hidden.
        std::function<void()> open;
    };
    static inline Guide guide;

    bool Initialize(GameManager* gm) override;
    PlayModuleType GetModuleType() const override { return PlayModuleType::TutorialPlay; }
    void OnExit(GameStateType state) override;

  protected:
    void OnEnterPitcherAdmission() override;
    void OnEnterBatterAdmission() override;
    void OnEnterReady2Hit() override;
    void OnUpdateReady2Hit() override;
    void OnUpdateHomeRun() override;

  private:
    static int Step();
    // At that step the guide moves on.
    static void AdvanceAt(std::initializer_list<int> steps);
    // The step's box with the match paused.
    void ShowPaused();
    static void FillStamina(Player* player);
};

}  // namespace Match
