/*
 * Fills one user's panel from a team record of the match. Init comes before SetUser, which can
 * fill an emblem only if the widget already exists; the other setters do not depend on each other.
 * The static helpers serve the boards that own such panels: TeamOf finds the record for a side,
 * HasTeam tells whether it names a user, and IsMine compares that user with the local account.
 */
#include "screens/match/MatchUserInfoUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "match/flow/MatchResult.h"
#include "model/Account.h"
#include "model/EmblemBase.h"
#include "model/UserInfo.h"
#include "ui/ContentsColorTBL.h"
#include "ui/EmblemBaseUI.h"
#include "ui/MatchSetup.h"
#include "ui/MatchView.h"
#include "ui/UIBaseMake.h"
#include "ui/UIUtil.h"
#include "ui/UnitUserUI.h"

void MatchUserInfoUI::Fields(engine::FieldVisitor& v) {
    v.Ref("root", root);
    v.Ref("unit_user", unit_user);
    v.Ref("rootEmblem", rootEmblem);
    v.Ref("unit_emblem", unit_emblem);
    v.Ref("sprite_MyTeamDeco", sprite_MyTeamDeco);
    v.Ref("sprite_OtherTeamDeco", sprite_OtherTeamDeco);
    v.Ref("sprite_GoodIcon", sprite_GoodIcon);
    v.Ref("sprite_GradeIcon", sprite_GradeIcon);
    v.Ref("sprite_MyTeamIcon", sprite_MyTeamIcon);
    v.Ref("sprite_Win", sprite_Win);
    v.Ref("sprite_Draw", sprite_Draw);
    v.Ref("sprite_Lose", sprite_Lose);
    v.Ref("label_Level", label_Level);
    v.Ref("label_Score", label_Score);
    v.Ref("label_GradePoint", label_GradePoint);
}

void MatchUserInfoUI::Init(FieldType type) {
    fieldType = type;
    // An emblem bound by the template or made by an earlier call is kept, so a second Init does
    // not stack another on top. The side above is stored in either case.
    if (unit_emblem || !rootEmblem) return;
    unit_emblem = UIBase::MakeUI<Unit::EmblemBaseUI>(rootEmblem->transform(),
                                                     UIResc("AccountEmblem", "EmblemBaseUI"), true);
}

void MatchUserInfoUI::SetUser(const Net::LeagueMessages::MatchTeam& team) {
    if (Unit::UnitUserUI* user = unit_user.get()) {
        // The widget takes an account and not a team record, so a local one is filled from the
        // record's fields.
        User::Account account;
        account.SetUserID(team.userKey);
        account.SetAccountName(team.userName);
        account.SetNational(team.country);
        account.SetExp(team.userExp);
        user->Apply(account);
    }
    if (Unit::EmblemBaseUI* emblem = unit_emblem.get()) {
        EmblemBase parts;
        // Ids of 0 or less are passed over: 12, 0, 7 sets 12 and 7. With no positive id the widget
        // is still applied, with an empty emblem.
        for (int id : team.emblem)
            if (id > 0) parts.Set(id);
        emblem->Apply(&parts);
    }
}

void MatchUserInfoUI::SetMine(bool mine) {
    UIUtil::SetActive(sprite_MyTeamIcon.get(), mine);
    UIUtil::SetActive(sprite_MyTeamDeco.get(), mine);
    UIUtil::SetActive(sprite_OtherTeamDeco.get(), !mine);
}

void MatchUserInfoUI::SetResult(int matchResult) {
    // Each image is set on every call, so an earlier result is cleared, and a value matching none
    // of the three hides them all.
    UIUtil::SetActive(sprite_Win.get(), matchResult == static_cast<int>(MatchResult::Win));
    UIUtil::SetActive(sprite_Lose.get(), matchResult == static_cast<int>(MatchResult::Lose));
    UIUtil::SetActive(sprite_Draw.get(), matchResult == static_cast<int>(MatchResult::Draw));
}

void MatchUserInfoUI::SetScore(int score, int colorTID) {
    engine::Text* text = UIUtil::SetText(label_Score.get(), std::to_string(score));
    if (text) text->SetColor(ContentsColorTBL::GetColor(colorTID));
}

const Net::LeagueMessages::MatchTeam& MatchUserInfoUI::TeamOf(const engine::Component& board,
                                                              FieldType type) {
    // Static because the function returns a reference, which must still be valid after the call.
    static const Net::LeagueMessages::MatchData kNone;
    const MatchView* view = MatchView::Of(board);
    const Net::LeagueMessages::MatchData& data = view && view->setup ? view->setup->matchData : kNone;
    // Any side other than Home gets the away record.
    return type == FieldType::Home ? data.home : data.away;
}

bool MatchUserInfoUI::IsMine(const Net::LeagueMessages::MatchTeam& team) {
    return team.userKey == UserInfo::Inst().accountID();
}

bool MatchUserInfoUI::HasTeam(const Net::LeagueMessages::MatchTeam& team) {
    // Either field is enough: a record with key 0 but a name still counts as a team.
    return team.userKey != 0 || !team.userName.empty();
}
