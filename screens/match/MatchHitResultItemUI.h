#pragma once
#include <array>
#include <string_view>

#include "engine/Authored.h"
#include "match/situation/GameStateType.h"
#include "match/situation/TurnResult.h"
#include "ui/UIBase.h"

namespace engine {
class Text;
}

// One banner of the turn result display, bound to the one result it shows; it hides itself after
// its auto-hide time.
class MatchHitResultItemUI : public UIBase, public engine::Authored {
  public:
    // Shown: a foul's "CutGroup" only for a fouled-off swing; the auto-hide countdown restarts.
    void SetActive(bool value) override;
    // Shows or hides the banner for the result entered with the state.
    void SetActive(GameStateType state, TurnResult result, bool force);
    // Whether the banner shows for the result in the state: a home run only in HomeRun, any other
    // result but in a forced TurnEnd, nothing past Steal.
    bool IsActive(GameStateType state, TurnResult result, bool force) const;
    static bool IsActiveHomerun(GameStateType state) { return state == GameStateType::HomeRun; }

    TurnResult enum_Result = TurnResult::Max;
    // Seconds the banner stays up.
    float showTime = 1.5f;
    // The banner's text and the foul's fouled-off text, by string id (0: the template's own).
    engine::Handle<engine::Text> label_Result, label_Cut;
    int stringID = 0, cutStringID = 0;

    void Fields(engine::FieldVisitor& v) override;
};
