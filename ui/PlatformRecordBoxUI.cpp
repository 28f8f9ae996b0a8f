/*
 * Fills an overlay box with an account's record and turns its button clicks into callbacks. Open
 * makes the box, sets the headings, then applies the record, of which a copy is kept for the
 * account button. Callbacks are optional and are looked up at click time, so they can be set after
 * Open returns. Closing drops the record but leaves the callbacks in place.
 */
#include "ui/PlatformRecordBoxUI.h"

#include "engine/FieldVisitor.h"
#include "engine/Transform.h"
#include "model/Utility.h"
#include "tables/CountryTBL.h"
#include "tables/LeagueTBL.h"
#include "ui/AtlasImage.h"
#include "ui/MainUIMake.h"
#include "ui/UIUtil.h"

PlatformRecordBoxUI* PlatformRecordBoxUI::Open(const TeamCreate::ConnectInfo& info) {
    auto* box = MainUI::ActiveUI<PlatformRecordBoxUI>(eUIRootType::Overlay, UI::PlatformRecordBoxUI,
                                                      UIResc("Common", "BoxUI/PlatformRecordBoxUI"), 910,
                                                      true, false);
    // Init and Apply work on the box, so a failed creation has to leave before them.
    if (!box) return nullptr;
    box->Init();
    box->Apply(info);
    return box;
}

void PlatformRecordBoxUI::Awake() {
    // Each handler is registered under a string that is separate from the C++ name. Renaming a
    // method must not change its string, odd spelling included.
    RegisterMethod("OnClickConnect", [this] { OnClickConnect(); });
    RegisterMethod("OnClickCancel", [this] { OnClickCancel(); });
    RegisterMethod("OnClickAccoutPopup", [this] { OnClickAccoutPopup(); });
    RegisterMethod("OnClickClose", [this] { OnClickClose(); });
}

void PlatformRecordBoxUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_TierTitle.get(), 960012);
    UIUtil::SetText(label_LeagueTitle.get(), 960013);
    UIUtil::SetText(label_Detail.get(), 960014);
    UIUtil::SetText(label_Cancel.get(), 960015);
    UIUtil::SetText(label_Connect.get(), 960016);
}

void PlatformRecordBoxUI::Apply(const TeamCreate::ConnectInfo& info) {
    // The copy outlives the caller's object; OnClickAccoutPopup reads it long after Apply has
    // returned.
    connectInfo_ = info;
    SetAccount(info);
    SetGameInfo(info);
}

void PlatformRecordBoxUI::SetAccount(const TeamCreate::ConnectInfo& info) {
    UIUtil::SetText(label_UserName.get(), info.userName);
    UIUtil::SetText(label_UserID.get(), std::to_string(info.userKey));
    // For an unknown nation the sprite is not touched, so the flag already on the box stays.
    if (const CountryData* country = CountryTBL::GetData(info.nation))
        AtlasImage::SetSprite(sprite_Nation.get(),
                              Manage::Utility::GetSpriteAtlas(Manage::SpriteAtlasType::Nation), country->icon,
                              false);
}

void PlatformRecordBoxUI::SetGameInfo(const TeamCreate::ConnectInfo& info) {
    UIUtil::SetText(label_Tier.get(), std::to_string(info.level()));
    if (const LeagueData* league = LeagueTBL::GetData(info.leaguePoint))
        UIUtil::SetText(label_LeagueName.get(), league->nameString);
    UIUtil::SetText(label_LeaguePoint.get(), std::to_string(info.leaguePoint));
}

void PlatformRecordBoxUI::OnClickConnect() {
    if (onClickConnect) onClickConnect();
}

void PlatformRecordBoxUI::OnClickCancel() {
    if (onClickCancel) onClickCancel();
}

void PlatformRecordBoxUI::OnClickAccoutPopup() {
    // After Close the record is empty, and this check keeps it from being dereferenced.
    if (!connectInfo_ || !onClickAccountPopup) return;
    // A record in division 3 is reported as 2.
    onClickAccountPopup(connectInfo_->userKey, static_cast<std::uint8_t>(connectInfo_->division - 1));
}

void PlatformRecordBoxUI::OnClickClose() {
    // The callback runs before Close, so it can still read connectInfo(). The other order would
    // hand it an empty record.
    OnClickCancel();
    Close();
}

// Closing twice is harmless: it hides the box again and resets an empty record.
void PlatformRecordBoxUI::Close() {
    SetActive(false);
    connectInfo_.reset();
}

void PlatformRecordBoxUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_UserName", label_UserName);
    v.Ref("label_UserID", label_UserID);
    v.Ref("label_Tier", label_Tier);
    v.Ref("label_LeagueName", label_LeagueName);
    v.Ref("label_LeaguePoint", label_LeaguePoint);
    v.Ref("label_TierTitle", label_TierTitle);
    v.Ref("label_LeagueTitle", label_LeagueTitle);
    v.Ref("label_Detail", label_Detail);
    v.Ref("label_Cancel", label_Cancel);
    v.Ref("label_Connect", label_Connect);
    v.Ref("sprite_Nation", sprite_Nation);
}
