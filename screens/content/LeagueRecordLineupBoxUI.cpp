/*
 * Shows the lineup one side used in a past match and offers it for copying to one of three
 * rosters. Open passes the history entry and the lineup to Apply, which keeps copies of both and
 * picks the side to begin with. ApplyTeam then draws the side that bMyTeam names and stores its
 * key in userKey. OnClickCopy finds the lineup by that key, so it hands over the side on show; the
 * copying itself is left to onCopyRoster.
 */
#include "screens/content/LeagueRecordLineupBoxUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "screens/content/LeagueRosterUI.h"
#include "ui/AtlasImage.h"
#include "ui/ContentsColorTBL.h"
#include "ui/MainUIMake.h"
#include "ui/UIUtil.h"

namespace {

// Draws one tab as selected or not. A null label only skips the colour.
void SetTab(AtlasImage* sprite, engine::Text* label, bool selected) {
    AtlasImage::SetSprite(sprite, Manage::Utility::GetSpriteAtlas(Manage::SpriteAtlasType::NewCommon),
                          selected ? "UI_T_BG_002" : "UI_T_BG_003", false);
    if (label) label->SetColor(ContentsColorTBL::GetColor(selected ? 5 : 1));
}

}  // namespace

LeagueRecordLineupBoxUI* LeagueRecordLineupBoxUI::Open(
    const Net::LeagueMessages::LeagueMatchHistory& his,
    const Net::LeagueMessages::LeagueMatchHistoryLineup& lineup) {
    auto* box = MainUI::ActiveUI<LeagueRecordLineupBoxUI>(eUIRootType::Overlay, UI::LeagueRecordLineupBoxUI,
                                                          UIResc("League", "LeagueRecordLineupBoxUI"), 920,
                                                          true, false);
    if (box) box->Apply(his, lineup);
    return box;
}

void LeagueRecordLineupBoxUI::Awake() {
    RegisterMethod("OnClickMyTeam", [this] { OnClickMyTeam(); });
    RegisterMethod("OnClickVSTeam", [this] { OnClickVSTeam(); });
    RegisterMethod("OnClickActiveCopy", [this] { OnClickActiveCopy(); });
    // The three copy buttons share one handler and differ only in the roster number: A is 0, B is
    // 1 and C is 2.
    RegisterMethod("OnClickCopyA", [this] { OnClickCopy(0); });
    RegisterMethod("OnClickCopyB", [this] { OnClickCopy(1); });
    RegisterMethod("OnClickCopyC", [this] { OnClickCopy(2); });
    RegisterMethod("OnClickClose", [this] { OnClickClose(); });
}

void LeagueRecordLineupBoxUI::Init() {
    UIBase::Init();
    if (LeagueRosterUI* roster = uiRoster.get()) roster->Init();
    // Only a starting value: Apply sets it again from the lineup.
    bMyTeam = true;
    UIUtil::SetText(lable_MyTeam.get(), 911044);
    UIUtil::SetText(lable_VSTeam.get(), 911045);
    UIUtil::SetText(lable_Copy.get(), 911046);
    UIUtil::SetText(lable_Copyto.get(), 911047);
    UIUtil::SetText(lable_A.get(), 901002);
    UIUtil::SetText(lable_B.get(), 901003);
    UIUtil::SetText(lable_C.get(), 901004);
}

void LeagueRecordLineupBoxUI::Apply(const Net::LeagueMessages::LeagueMatchHistory& his,
                                    const Net::LeagueMessages::LeagueMatchHistoryLineup& lineup) {
    history = his;
    historyLineup = lineup;
    // The lineup's first key decides which tab opens: the own account's key there shows the own
    // side, any other key the opponent's.
    bMyTeam = lineup.userKey[0] == UserInfo::Inst().accountID();
    ApplyTeam();
}

void LeagueRecordLineupBoxUI::ApplyTeam() {
    // The tabs are drawn before the user is looked up, so they follow bMyTeam even when the
    // history has no such side.
    SetMenu();
    const int me = UserInfo::Inst().accountID();
    const Net::LeagueMessages::LeagueUser* user = bMyTeam ? history.GetMyTeam(me) : history.GetDestTeam(me);
    if (!user) return;
    // Stored before the lineup is fetched, because the next line and a later copy click both use
    // it.
    userKey = user->userKey;
    if (LeagueRosterUI* roster = uiRoster.get()) roster->Apply(*user, historyLineup.GetLineup(userKey));
}

void LeagueRecordLineupBoxUI::SetMenu() {
    // Each redraw closes the copy menu, so one opened for the first side does not stay open when
    // the other is shown.
    UIUtil::SetActive(goCopy.get(), false);
    SetTab(sprite_MyTeam.get(), lable_MyTeam.get(), bMyTeam);
    SetTab(sprite_VSTeam.get(), lable_VSTeam.get(), !bMyTeam);
}

void LeagueRecordLineupBoxUI::OnClickActiveCopy() {
    // Opens the menu when it is closed and closes it when open, going by the object's own active
    // flag, so no separate state has to be kept.
    if (engine::GameObject* menu = goCopy.get()) menu->SetActive(!menu->activeSelf());
}

// Passes on the roster number and the shown side's lineup; without a callback the click does
// nothing.
void LeagueRecordLineupBoxUI::OnClickCopy(int rosterNo) {
    if (onCopyRoster) onCopyRoster(rosterNo, historyLineup.GetLineup(userKey));
}

void LeagueRecordLineupBoxUI::Fields(engine::FieldVisitor& v) {
    v.Ref("uiRoster", uiRoster);
    v.Ref("sprite_MyTeam", sprite_MyTeam);
    v.Ref("sprite_VSTeam", sprite_VSTeam);
    v.Ref("lable_MyTeam", lable_MyTeam);
    v.Ref("lable_VSTeam", lable_VSTeam);
    v.Ref("lable_Copy", lable_Copy);
    v.Ref("lable_Copyto", lable_Copyto);
    v.Ref("lable_A", lable_A);
    v.Ref("lable_B", lable_B);
    v.Ref("lable_C", lable_C);
    v.Ref("goCopy", goCopy);
}
