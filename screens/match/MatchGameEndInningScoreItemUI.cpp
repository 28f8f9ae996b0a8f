/*
 * Fills one inning's labels in the result view from the scoreboard, the top half's runs going to
 * the away side and the bottom half's to the home side.
 */
#include "screens/match/MatchGameEndInningScoreItemUI.h"

#include "engine/FieldVisitor.h"
#include "match/situation/GameScoreboard.h"
#include "match/situation/InningType.h"
#include "model/Utility.h"
#include "ui/UIUtil.h"

void MatchGameEndInningScoreItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_InningNo", label_InningNo);
    v.Ref("label_AwayScore", label_AwayScore);
    v.Ref("label_HomeScore", label_HomeScore);
}

std::string MatchGameEndInningScoreItemUI::GetInningString(int innNo) {
    // Innings 1 to 3 have their own strings and all other numbers share 912024; inning 7 gives
    // 912024 formatted with 7.
    const int id = innNo == 1 ? 912014 : innNo == 2 ? 912015 : innNo == 3 ? 912016 : 912024;
    return Manage::Utility::GetStringFormat(id, innNo);
}

void MatchGameEndInningScoreItemUI::Apply(int innNo, const GameScoreboard* gameScore) {
    // Without a scoreboard the labels keep their earlier text.
    if (!gameScore) return;
    UIUtil::SetText(label_InningNo.get(), GetInningString(innNo));
    UIUtil::SetText(label_AwayScore.get(),
                    Manage::Utility::GetNumberString(gameScore->GetInningScore(innNo, InningType::Top)));
    UIUtil::SetText(label_HomeScore.get(),
                    Manage::Utility::GetNumberString(gameScore->GetInningScore(innNo, InningType::Bottom)));
}
