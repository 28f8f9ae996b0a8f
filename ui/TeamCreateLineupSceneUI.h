#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class PlayerBase;
class TeamCreateLineupBatterUI;
class TeamCreateLineupPitcherUI;
class TutorialItemUI;

// Club creation's first page: the starting squad, batters then pitchers, advanced by the guide's
// next (onClickTutoNext says what the next press does).
class TeamCreateLineupSceneUI : public UIBase, public engine::Authored {
  public:
    // Both squad panels set up and hidden; the guide bound to OnClickTutoNext when the first
    // tutorial's second step exists, else left unbound.
    void Init() override;
    void Clear() override;
    // The introduction's guide text.
    void Apply();
    void ApplyBatter(const std::vector<std::shared_ptr<PlayerBase>>& players);
    void ApplyPitcher(const std::vector<std::shared_ptr<PlayerBase>>& players);
    void OnClickTutoNext();

    std::function<void()> onClickTutoNext;
    engine::Handle<TeamCreateLineupBatterUI> batterUI;
    engine::Handle<TeamCreateLineupPitcherUI> pitcherUI;
    engine::Handle<TutorialItemUI> tutorialUI;

    void Fields(engine::FieldVisitor& v) override;

  private:
    void SetGuideText(int stringID);
};
