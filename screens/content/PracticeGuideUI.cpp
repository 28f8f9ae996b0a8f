/*
 * Picks the guide text and decides whether it shows, once on entry to each match state. Ready2Hit
 * sets a text that stays in place through ThrowWait and ThrowStart, where just the visibility is
 * decided again.
 */
#include "screens/content/PracticeGuideUI.h"

#include "engine/FieldVisitor.h"
#include "match/characters/Team.h"
#include "match/flow/GameManager.h"
#include "match/situation/GameInfo.h"
#include "ui/MatchView.h"
#include "ui/UIUtil.h"

namespace {

// False also when the panel has no match or no team is attacking; Ready2Hit then shows the text of
// a fielding user.
bool UserBats(const engine::Component& panel) {
    const GameManager* gm = MatchView::GameOf(panel);
    const Match::Team* attack = gm ? gm->attackTeam() : nullptr;
    return attack && attack->isMyTeam();
}

}  // namespace

void PracticeGuideUI::SetActive(GameStateType state) {
    using S = GameStateType;
    switch (state) {
        case S::Ready2Hit:
            SetActive(true);
            SetGuide(UserBats(*this) ? 930014 : 930015);
            return;
        case S::ThrowWait:
        case S::ThrowStart: {
            const Match::GameInfo* info = MatchView::InfoOf(*this);
            // Tested on entry only, since OnUpdate does nothing: a swing direction other than Max
            // hides the line.
            SetActive(info && info->battingInfo.enum_swingDirection == PitchDirectionType::Max);
            return;
        }
        case S::Throw:
            SetGuide(930016);
            SetActive(UserBats(*this));
            return;
        default:
            SetActive(false);
    }
}

void PracticeGuideUI::SetGuide(int stringID) { UIUtil::SetText(label_Guide.get(), stringID); }

void PracticeGuideUI::Fields(engine::FieldVisitor& v) { v.Ref("label_Guide", label_Guide); }
