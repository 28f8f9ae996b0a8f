/*
 * Runs the account popup as a state machine of three tabs: Init registers the panels and hooks
 * their callbacks to this class, and ChangeType enters one, whose onEnter callback fills it from
 * accountBase_. The tabs share that record; the static Adjust calls edit it in place and have the
 * current tab redraw. Apply has to supply a record before there is anything to draw. Link and
 * login calls answer later, so their callbacks hold a handle to the popup, which may be gone by
 * then.
 */
#include "screens/shop/account/AccountPopupUI.h"

#include <algorithm>

#include "engine/Clipboard.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/SettingsStore.h"
#include "engine/ui/Text.h"
#include "foundation/EnumNames.h"
#include "foundation/GameNotiType.h"
#include "foundation/SettingType.h"
#include "model/AccountInfo.h"
#include "model/CardManager.h"
#include "model/PlayerBase.h"
#include "model/RosterManager.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "net/GProtocol.h"
#include "net/Utf16.h"
#include "platform/LoginKit.h"
#include "platform/PlatformInfoList.h"
#include "platform/ServiceKit.h"
#include "screens/shop/account/AccountInfoGroupUI.h"
#include "screens/shop/account/AccountUITypes.h"
#include "screens/shop/account/DataGlobalProtocol.h"
#include "screens/shop/account/EmblemInfoGroupUI.h"
#include "screens/shop/account/GameInfoGroupUI.h"
#include "screens/shop/account/UserNameChangeBoxUI.h"
#include "ui/AppScene.h"
#include "ui/GameNotiManager.h"
#include "ui/MainUIMake.h"
#include "ui/MessageNotiUI.h"
#include "ui/PlatformRecordBoxUI.h"
#include "ui/TeamCreatePlatformLoginUI.h"
#include "ui/UIUtil.h"

namespace {

// The popup's panels are scene components owned by their objects; the state machine only calls
// them.
std::shared_ptr<IState> Borrowed(IState* state) {
    // The empty owner makes the aliasing constructor give a pointer that never deletes the panel.
    // It doesn't keep the panel alive either, so the panel must outlive its use by the state
    // machine.
    return std::shared_ptr<IState>(std::shared_ptr<void>(), state);
}

void Notice(int stringID) { MessageNotiUI::Active(stringID, 2.0f, true, nullptr); }

constexpr int kLinkFinishedText = 907064;

// Null when the login service in use isn't a LoginKit, so callers check it before use.
service::LoginKit* loginKit() { return dynamic_cast<service::LoginKit*>(&service::ServiceKit::getLogin()); }

}  // namespace

AccountPopupUI* AccountPopupUI::Open(std::shared_ptr<AccountInfo> info) {
    AccountUITypes::Register();
    auto* popup = MainUI::ActiveUI<AccountPopupUI>(eUIRootType::Overlay, UI::AccountPopupUI,
                                                   UIResc("Common", "AccountPopupUI"), 910, true, false);
    if (popup) popup->Apply(std::move(info));
    return popup;
}

AccountPopupUI* AccountPopupUI::Find() {
    auto* popup = MainUI::GetUI<AccountPopupUI>(UI::AccountPopupUI);
    // A popup that exists but is hidden counts as none, so an update that comes after closing
    // changes nothing.
    return popup && popup->isActive() ? popup : nullptr;
}

AccountPopupUI* AccountPopupUI::Adjust(const EmblemBase& worn) {
    AccountPopupUI* popup = Find();
    if (!popup || !popup->accountBase_) return nullptr;
    popup->accountBase_->SetEmblemBase(worn);
    popup->Adjust();
    return popup;
}

AccountPopupUI* AccountPopupUI::Adjust(const std::string& userName, int changeCount) {
    AccountPopupUI* popup = Find();
    if (!popup || !popup->accountBase_) return nullptr;
    popup->accountBase_->account.SetAccountName(userName);
    popup->accountBase_->account.SetChagneCount(changeCount);
    popup->Adjust();
    return popup;
}

void AccountPopupUI::Awake() {
    RegisterMethod("OnClickAccount", [this] { OnClickAccount(); });
    RegisterMethod("OnClickGameInfo", [this] { OnClickGameInfo(); });
    RegisterMethod("OnClose", [this] { OnClose(); });
}

void AccountPopupUI::Init() {
    // A second call would register the panels and callbacks again; Clear resets the flag so that
    // the popup can be set up anew.
    if (isInit) return;
    isInit = true;
    NewBases(3);
    UIManager::Init();
    // Leaving here skips the tabs and the platform list, which is one reason why later methods
    // test the list and the panels before use.
    if (!accountInfo || !gameInfo || !emblemInfo) return;
    Add<AccountInfoGroupUI>(0, accountInfo->gameObject(), accountInfo->transform()->parent(), false, false);
    Add<GameInfoGroupUI>(1, gameInfo->gameObject(), gameInfo->transform()->parent(), false, false);
    Add<EmblemInfoGroupUI>(2, emblemInfo->gameObject(), emblemInfo->transform()->parent(), false, false);
    stateMgr.Add(Type::Accont, Borrowed(accountInfo.get()));
    stateMgr.Add(Type::GameInfo, Borrowed(gameInfo.get()));
    stateMgr.Add(Type::Emblem, Borrowed(emblemInfo.get()));
    platformInfoList_ = std::make_shared<PlatformInfoList>();
    platformInfoList_->Init();
    loginType = LoginType::None;
    accountInfo->onEnter = [this] { GetAccountState(); };
    accountInfo->onClickLogin = [this](LoginType type) { OnClickLogin(type); };
    accountInfo->onClickEmblem = [this] { OnClickEmblem(); };
    accountInfo->onClickCopy = [this] { OnClickCopy(); };
    accountInfo->onClickChangeTeamName = [this] { OnOpenChangeTeamName(); };
    emblemInfo->onEnter = [this] { EmblemApply(); };
    emblemInfo->onChangeEmblem = [this](int id) { OnChangeEmblem(id); };
    emblemInfo->onClickNew = [this](const EmblemData& data) { OnClickNew(data); };
    gameInfo->onEnter = [this] { GameInfoApply(); };
    gameInfo->onCopyRoster = [this](int rosterNo, const GameInfoRosterUI::Lineup& players) {
        OnClickRoster(rosterNo, players);
    };
    UIUtil::SetText(label_Account.get(), 907018);
    UIUtil::SetText(label_HorAccount.get(), 907018);
    UIUtil::SetText(label_GameInfo.get(), 907019);
    UIUtil::SetText(label_HorGameInfo.get(), 907019);
    UIUtil::SetText(label_Close.get(), 911073);
}

void AccountPopupUI::Clear() {
    stateMgr.Destroy();
    accountBase_.reset();
    isInit = false;
    UIManager::Clear();
}

void AccountPopupUI::Apply(std::shared_ptr<AccountInfo> info) {
    // Without a record, the tab and the record shown before stay as they are. With one, the popup
    // goes back to the account tab and its menu, even if it was left on the emblem tab.
    if (info) {
        accountBase_ = std::move(info);
        UIUtil::SetActive(btn_Menus.get(), true);
        ChangeType(Type::Accont);
    }
    SetBtnColor();
}

void AccountPopupUI::ChangeType(Type type) { stateMgr.ChangeState(type, true); }

void AccountPopupUI::SetBtnColor() {
    // Each menu entry has two labels with the same text, one per look. On the account tab
    // label_Account and label_HorGameInfo show, otherwise label_HorAccount and label_GameInfo. The
    // emblem tab falls in the second case, but OnClickEmblem has hidden the menu by then.
    const bool account = stateMgr.IsState(Type::Accont);
    UIUtil::SetActive(label_Account.get(), account);
    UIUtil::SetActive(label_HorAccount.get(), !account);
    UIUtil::SetActive(label_GameInfo.get(), !account);
    UIUtil::SetActive(label_HorGameInfo.get(), account);
}

void AccountPopupUI::Adjust() {
    // The cast lets a tab opt out: one that doesn't implement IAccountBoxAdjust isn't redrawn
    // here, though the record has changed.
    if (auto* tab = dynamic_cast<IAccountBoxAdjust*>(stateMgr.Find(stateMgr.currentState));
        tab && accountBase_)
        tab->Adjust(*accountBase_);
    SetBtnColor();
}

void AccountPopupUI::GetAccountState() {
    // Drawn at once, so the record shown before never stays up while the links are asked for.
    AccountApply();
    if (!platformInfoList_) return;
    // The request may answer after the popup is gone: the list lives as long as the request.
    platformInfoList_->Apply([list = platformInfoList_, popup = engine::Handle<AccountPopupUI>(this)] {
        if (AccountPopupUI* open = popup.get()) open->AccountApply();
    });
}

void AccountPopupUI::AccountApply() {
    SetBtnColor();
    if (!accountInfo) return;
    // Apply returns on a null record, so accountBase_ needs no check here.
    accountInfo->Apply(accountBase_);
    if (platformInfoList_) accountInfo->ApplyPlatform(*platformInfoList_);
}

void AccountPopupUI::EmblemApply() {
    if (emblemInfo) emblemInfo->Apply(accountBase_);
}

void AccountPopupUI::GameInfoApply() {
    SetBtnColor();
    if (gameInfo && accountBase_) gameInfo->Apply(*accountBase_);
}

void AccountPopupUI::OnClickEmblem() {
    // Hidden for the emblem tab, which is left through OnClose instead; that brings the menu back.
    UIUtil::SetActive(btn_Menus.get(), false);
    ChangeType(Type::Emblem);
}

void AccountPopupUI::OnClickCopy() {
    if (!accountBase_) return;
    Notice(907042);
    engine::SettingsStore::SetInt(EnumToString(SettingType::Clipboard), accountBase_->account.uID);
    engine::Clipboard::SetText(std::to_string(accountBase_->account.uID));
}

void AccountPopupUI::OnClose() {
    // The emblem tab closes in two steps: the first close returns to the account tab, the second
    // hides the popup.
    if (stateMgr.IsState(Type::Emblem)) {
        UIUtil::SetActive(btn_Menus.get(), true);
        ChangeType(Type::Accont);
        return;
    }
    SetActive(false);
}

bool AccountPopupUI::Shuts() {
    OnClose();
    return true;
}

// Sends the request and no more: the record here keeps its worn emblem until the static Adjust is
// given the new one.
void AccountPopupUI::OnChangeEmblem(int emblemID) { Net::GProtocol::OnSend_R_EMBLEM_TAKEON(emblemID); }

void AccountPopupUI::OnClickNew(const EmblemData& data) {
    // The new mark is cleared in three places together: on the server, in the own user state and
    // in the notification marks. AccountInfoParse::Own fills the last two from the server's flag,
    // so it would bring the mark back if the server kept it.
    Net::GProtocol::OnSend_N_EMBLEM_NEWCLEAR(data.id);
    UserInfo::Inst().SetNewEmblem(data.id, false);
    GameNotiManager::ReadData(GameNotiType::EmblemIcon, data.id);
}

void AccountPopupUI::OnOpenChangeTeamName() {
    if (UserNameChangeBoxUI* box = UserNameChangeBoxUI::Open())
        box->onClickChange = [this](const std::string& name) { OnClickChangeName(name); };
}

void AccountPopupUI::OnClickChangeName(const std::string& name) {
    if (name == UserInfo::Inst().accountName()) return Notice(907051);
    // The limit applies to the size of the UTF-16 form, not of the string itself; a name exactly
    // at the limit passes.
    if (name.empty() || Utf16::Encode(name).size() > Net::AccountMessages::teamNameMaxLength)
        return Notice(907046);
    Net::GProtocol::OnSend_R_USER_NAME(name);
}

void AccountPopupUI::OnCloseNameBox() { UserNameChangeBoxUI::Close(); }

// Compares the given lineup with the own roster of the same number and ends in one of three ways:
// nothing to change, some cards not held, or the copy request. With 9 players, 2 of them not held
// and one of the other 7 in a different slot, the message names 2 and nothing is sent.
void AccountPopupUI::OnClickRoster(int rosterNo, const GameInfoRosterUI::Lineup& players) {
    Roster* roster = RosterManager::Inst().FindRoster(rosterNo);
    if (!roster) return;
    const CardManager& cards = CardManager::Inst();
    const auto held = [&](const auto& player) {
        std::shared_ptr<PlayerBase> card = cards.Find(player->playerTID());
        return card && card->isHave;
    };
    const auto missing =
        std::count_if(players.begin(), players.end(), [&](const auto& p) { return !held(p); });
    // Only the held players are compared: a lineup already in place is the same, cards missing or not.
    const bool differs = std::any_of(players.begin(), players.end(), [&](const auto& player) {
        if (!held(player)) return false;
        const int slot = player->slotIndex();
        const Roster::PlayerLineupInfo* info = nullptr;
        // Pitchers and batters have separate slot lists, so slot 0 exists in both. An index
        // outside its list leaves info null, which counts as a difference below, as does the right
        // player in the right slot at another position.
        if (player->isPitcher() && slot >= 0 && slot < static_cast<int>(roster->lineupPitchers.size()))
            info = &roster->lineupPitchers[slot];
        if (!player->isPitcher() && slot >= 0 && slot < static_cast<int>(roster->lineupBatters.size()))
            info = &roster->lineupBatters[slot];
        // An empty own slot differs from the player who would fill it.
        return !info || info->playerTID() != player->playerTID() || info->position != player->position();
    });
    if (!differs) return Notice(911051);
    if (missing > 0)
        return MessageNotiUI::Active(Manage::Utility::GetStringFormat(911050, missing), 2.0f, true, nullptr);
    DataGlobalProtocol::OnSend_R_LINEUP_COPY(static_cast<std::uint8_t>(rosterNo), ConvertData(players));
}

std::vector<Net::LeagueMessages::LeaguePlayer> AccountPopupUI::ConvertData(
    const GameInfoRosterUI::Lineup& players) {
    std::vector<Net::LeagueMessages::LeaguePlayer> lineup;
    for (const auto& player : players) {
        Net::LeagueMessages::LeaguePlayer entry;
        entry.playerID = player->playerTID();
        // Position and slot are narrowed to one byte, so both must lie within 0 to 255; a slot of
        // 256 would be sent as 0.
        entry.position = static_cast<std::uint8_t>(player->position());
        entry.index = static_cast<std::uint8_t>(player->slotIndex());
        lineup.push_back(entry);
    }
    return lineup;
}

void AccountPopupUI::OnClickLogin(LoginType type) {
    // Remembered before the checks, because OnLinkedUser and OnConnect run later and have only
    // this field to tell them the platform.
    loginType = type;
    const PlatformInfo* info = platformInfoList_ ? platformInfoList_->GetInfo(type) : nullptr;
    if (!info || info->isConnect) return;
    service::LoginKit* kit = loginKit();
    if (!kit) return;
    // The callbacks take a handle instead of this: it gives null once the popup is gone, and the
    // answer is then dropped.
    const engine::Handle<AccountPopupUI> popup(this);
    // The callbacks part three ways: the first asks the server about the signed-in id, the second
    // reports the link as finished and reloads the platform list, the third shows the text for the
    // failure code.
    kit->LoginForLink(
        static_cast<int>(type),
        [popup] {
            if (AccountPopupUI* open = popup.get()) open->OnLinkedUser();
        },
        [popup] {
            if (AccountPopupUI* open = popup.get()) open->OnFinishedLogin();
        },
        [popup](const std::string& code) {
            if (AccountPopupUI* open = popup.get()) open->OnFaildLogin(code);
        });
}

void AccountPopupUI::OnFinishedLogin() {
    Notice(kLinkFinishedText);
    GetAccountState();
}

void AccountPopupUI::OnFaildLogin(const std::string& code) {
    MessageNotiUI::Active(service::LoginKit::FailedLoginText(code), 2.0f, true, nullptr);
}

void AccountPopupUI::OnLinkedUser() {
    if (platformInfoList_ && platformInfoList_->GetInfo(loginType))
        Net::GProtocol::OnSend_R_ACCOUNTID(service::ServiceKit::getAuth().UID()).Log();
}

void AccountPopupUI::OpenPlatformRecord(const TeamCreate::ConnectInfo& info) {
    // The box's callbacks lead three ways: connect logs in with loginType and on success loads the
    // login scene, cancel restores the login, and the third asks for the profile of the given
    // user.
    PlatformRecordBoxUI* box = PlatformRecordBoxUI::Open(info);
    if (!box) return;
    const engine::Handle<AccountPopupUI> popup(this);
    box->onClickConnect = [popup] {
        if (AccountPopupUI* open = popup.get()) open->OnConnect();
    };
    box->onClickCancel = [popup] {
        if (AccountPopupUI* open = popup.get()) open->OnCancel();
    };
    box->onClickAccountPopup = [popup](int userKey, std::uint8_t division) {
        if (AccountPopupUI* open = popup.get()) open->OnAccount(userKey, division);
    };
}

void AccountPopupUI::OnConnect() {
    service::LoginKit* kit = loginKit();
    if (!kit) return;
    const engine::Handle<AccountPopupUI> popup(this);
    kit->Login(
        static_cast<int>(loginType),
        [popup] {
            if (AccountPopupUI* open = popup.get()) open->OnMoveLogin();
        },
        [popup](const std::string& code) {
            if (AccountPopupUI* open = popup.get()) open->OnFaildLogin(code);
        });
}

void AccountPopupUI::OnCancel() {
    if (service::LoginKit* kit = loginKit()) kit->RestoreLogin();
}

void AccountPopupUI::OnMoveLogin() { AppScene::Load(SceneType::LoginScene, true); }

void AccountPopupUI::OnAccount(int userKey, std::uint8_t division) {
    Net::GProtocol::OnSend_R_OPPONENT_INFO(userKey, division).Log();
}

void AccountPopupUI::SetAcitvePlatformUI(bool active) {
    // The panel or its login list may be absent; the call then does nothing.
    if (TeamCreatePlatformLoginUI* logins = accountInfo ? accountInfo->loginUI() : nullptr)
        logins->SetActive(active);
}

void AccountPopupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("accountInfo", accountInfo);
    v.Ref("emblemInfo", emblemInfo);
    v.Ref("gameInfo", gameInfo);
    v.Ref("btn_Menus", btn_Menus);
    v.Ref("label_Account", label_Account);
    v.Ref("label_GameInfo", label_GameInfo);
    v.Ref("label_Close", label_Close);
    v.Ref("label_HorAccount", label_HorAccount);
    v.Ref("label_HorGameInfo", label_HorGameInfo);
}
