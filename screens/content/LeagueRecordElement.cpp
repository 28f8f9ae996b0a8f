/*
 * Shows one match from the local account's point of view. Apply finds the own and the other side
 * in the record, sets the result heading and gives each side's block the result as that side saw
 * it. It then keeps the own key in p1 and the other in p2. The two lineup clicks pass these keys
 * in opposite order, so the first key is that of the side asked for.
 */
#include "screens/content/LeagueRecordElement.h"

#include <cstdlib>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/Account.h"
#include "model/EmblemBase.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "ui/AtlasImage.h"
#include "ui/ContentsColorTBL.h"
#include "ui/EmblemBaseUI.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"
#include "ui/UnitUserUI.h"

namespace {

using Result = Net::LeagueMessages::LeagueMatchHistory::Result;

// Builds the account for the user widget from the record's own fields, with no lookup by key.
User::Account AccountOf(const Net::LeagueMessages::LeagueUser& user) {
    User::Account account;
    account.SetExp(user.userExp);
    account.GetLevel();
    account.SetNational(user.userNation);
    account.SetAccountName(user.userName);
    account.SetUserID(user.userKey);
    account.SetDivision(user.division);
    return account;
}

// Any value that is neither a win nor a loss, a draw among them, takes colour 1.
int ScoreColor(int result) {
    switch (static_cast<Result>(result)) {
        case Result::win:
            return 2;
        case Result::lose:
            return 301;
        default:
            return 1;
    }
}

}  // namespace

void LeagueRecordElement::Awake() {
    RegisterMethod("OnClickRoster", [this] { OnClickRoster(); });
    RegisterMethod("OnClickDestRoster", [this] { OnClickDestRoster(); });
}

// Fills one side's block. matchResult is the result for this side, so the two blocks of a decided
// match get different values, and it affects nothing but the score's colour.
void LeagueRecordElement::LeagueRecordUser::Apply(const Net::LeagueMessages::LeagueUser& user,
                                                  int obtainPoint, int goodUserKey, int matchResult,
                                                  int matchScore) {
    UIUtil::SetText(label_Roster.get(), 911043);
    if (Unit::UnitUserUI* widget = unitUser.get()) widget->Apply(AccountOf(user));
    if (Unit::EmblemBaseUI* emblem = unitEmblem.get()) {
        // parts ends with this block, so the pointer given to the emblem is good only during the
        // call. Ids of 0 or less are skipped.
        EmblemBase parts;
        for (int id : {user.emblemBack, user.emblemIcon, user.emblemDeco})
            if (id > 0) parts.Set(id);
        emblem->Apply(&parts);
    }
    UIUtil::SetText(label_LeaguePoint.get(), Manage::Utility::GetNumberString(user.leaguePoint));
    UIUtil::SetText(label_Score.get(), Manage::Utility::GetNumberString(matchScore));
    UIUtil::SetActive(goGoodPlayer.get(), goodUserKey == user.userKey);
    UIUtil::SetActive(label_ObtainPoint.get(), obtainPoint != 0);
    // The sign is carried by the text and the colour, and the number is shown without it: -12
    // gives text 911036 with 12 in colour 301, and 12 gives text 911035 in colour 101.
    if (engine::Text* label = label_ObtainPoint.get(); label && obtainPoint != 0) {
        UIUtil::SetTextFormat(label, obtainPoint > 0 ? 911035 : 911036,
                              Manage::Utility::GetNumberString(std::abs(obtainPoint)));
        label->SetColor(ContentsColorTBL::GetColor(obtainPoint > 0 ? 101 : 301));
    }
    if (engine::Text* label = label_Score.get())
        label->SetColor(ContentsColorTBL::GetColor(ScoreColor(matchResult)));
}

void LeagueRecordElement::Apply(const Net::LeagueMessages::LeagueMatchHistory& info) {
    matchHistory = info;
    const int me = UserInfo::Inst().accountID();
    const Net::LeagueMessages::LeagueUser* mine = info.GetMyTeam(me);
    const Net::LeagueMessages::LeagueUser* other = info.GetDestTeam(me);
    if (!mine || !other) return;
    // Both sides start at 2, which a draw leaves as it is. A win or a loss sets them to 0 and 1 or
    // the reverse, since matchResult is read as the own side's result.
    int ownSide = 2, otherSide = 2;
    const auto atlas = Manage::Utility::GetSpriteAtlas(Manage::SpriteAtlasType::League);
    switch (static_cast<Result>(info.matchResult)) {
        case Result::win:
            UIUtil::SetText(label_MatchResult.get(), 911038);
            AtlasImage::SetSprite(sprite_MatchResult.get(), atlas, "RECORD_TITLE_001", false);
            ownSide = 0;
            otherSide = 1;
            break;
        case Result::lose:
            UIUtil::SetText(label_MatchResult.get(), 911039);
            AtlasImage::SetSprite(sprite_MatchResult.get(), atlas, "RECORD_TITLE_002", false);
            ownSide = 1;
            otherSide = 0;
            break;
        case Result::draw:
            UIUtil::SetText(label_MatchResult.get(), 911040);
            AtlasImage::SetSprite(sprite_MatchResult.get(), atlas, "RECORD_TITLE_003", false);
            break;
    }
    uileagueUser[0].Apply(*mine, info.obtainLeaguePoint, info.goodPlayUserKey, ownSide, info.GetScore(me));
    // The record's point change belongs to the own side, so the other side is given 0, which hides
    // its label. Scores are looked up by user key, so the order of the sides in the record does
    // not matter.
    uileagueUser[1].Apply(*other, 0, info.goodPlayUserKey, otherSide, info.GetScore(other->userKey));
    UIUtil::SetTextFormat(label_MatchEndTime.get(), 911037, Manage::Utility::ToPastTime(info.matchEndSecond));
    p1 = mine->userKey;
    p2 = other->userKey;
}

void LeagueRecordElement::LeagueRecordUser::Fields(engine::FieldVisitor& v) {
    v.Ref("unitUser", unitUser);
    v.Ref("unitEmblem", unitEmblem);
    v.Ref("goGoodPlayer", goGoodPlayer);
    v.Ref("label_LeaguePoint", label_LeaguePoint);
    v.Ref("label_ObtainPoint", label_ObtainPoint);
    v.Ref("label_Score", label_Score);
    v.Ref("label_Roster", label_Roster);
}

void LeagueRecordElement::Fields(engine::FieldVisitor& v) {
    v.Ref("sprite_MatchResult", sprite_MatchResult);
    v.Ref("label_MatchResult", label_MatchResult);
    v.Ref("label_MatchEndTime", label_MatchEndTime);
    // Both blocks use the same field names, so each is visited in a record of its own.
    v.Record("uileagueUser0", [this](engine::FieldVisitor& f) { uileagueUser[0].Fields(f); });
    v.Record("uileagueUser1", [this](engine::FieldVisitor& f) { uileagueUser[1].Fields(f); });
}
