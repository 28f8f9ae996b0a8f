#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Authored.h"
#include "foundation/IState.h"
#include "foundation/TStateManager.h"
#include "net/LeagueMessages.h"
#include "platform/LoginType.h"
#include "screens/shop/account/GameInfoRosterUI.h"
#include "startup/ConnectInfo.h"
#include "ui/UIManager.h"

class AccountInfo;
class AccountInfoGroupUI;
class EmblemBase;
class EmblemInfoGroupUI;
class GameInfoGroupUI;
class PlatformInfoList;
struct EmblemData;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The account popup (overlay slot AccountPopupUI, depth 910): one account in three tabs, the
// account, the game information and (own account only) the emblems. It opens on the account
// tab; the back key leaves the emblem tab for the account tab and closes the popup from the
// other two. The own account tab links the account to a platform; a platform account that
// already holds a game account is offered in the record box, to switch to or to look at.
class AccountPopupUI : public UIManager, public engine::Authored, public IState {
  public:
    enum class Type { Accont = 0, GameInfo = 1, Emblem = 2, Max = 3 };

    // Shows the popup with the record; null when it cannot be made.
    static AccountPopupUI* Open(std::shared_ptr<AccountInfo> info);
    // While the popup is open: the shown record wears the set (after a take-on) and the tab redraws.
    static AccountPopupUI* Adjust(const EmblemBase& worn);
    // While the popup is open: the shown record takes the new name and change count.
    static AccountPopupUI* Adjust(const std::string& userName, int changeCount);
    // The open popup, or null.
    static AccountPopupUI* Find();

    void Init() override;
    void Clear() override;
    bool Shuts() override;
    void Enter() override { SetActive(true); }
    void Execute() override {}
    void Exit() override { SetActive(false); }

    void Apply(std::shared_ptr<AccountInfo> info);
    void ChangeType(Type type);
    Type type() const { return stateMgr.currentState; }
    void Adjust();

    void OnClickAccount() { ChangeType(Type::Accont); }
    void OnClickGameInfo() { ChangeType(Type::GameInfo); }
    void OnClickEmblem();
    void OnClickCopy();
    void OnClose();
    // The take-on request of an emblem; the emblem tab scrolls back to its start.
    void OnChangeEmblem(int emblemID);
    // The new mark of the emblem is cleared here and on the server, once.
    void OnClickNew(const EmblemData& data);
    void OnOpenChangeTeamName();
    // Refuses the current name, an empty one and one longer than the server takes, with a
    // notice; sends the rest.
    void OnClickChangeName(const std::string& name);
    void OnCloseNameBox();
    // Copies another user's lineup into an own roster (R_LINEUP_COPY): refused while any of its
    // players is not held, and when the roster already has every player at its slot and position.
    void OnClickRoster(int rosterNo, const GameInfoRosterUI::Lineup& players);
    static std::vector<Net::LeagueMessages::LeaguePlayer> ConvertData(
        const GameInfoRosterUI::Lineup& players);

    // The account tab's entry: the link states are asked for, then the tab is drawn.
    void GetAccountState();
    // A platform not yet linked signs in for linking; a linked one, or one the list lacks, is
    // left alone.
    void OnClickLogin(LoginType type);
    // The platform account belongs to a user already: its game account is looked up.
    void OnLinkedUser();
    void OnFinishedLogin();
    void OnFaildLogin(const std::string& code);
    // The record box of the platform account's game account: connect logs in to it, cancel
    // restores the previous login, details asks for its profile.
    void OpenPlatformRecord(const TeamCreate::ConnectInfo& info);
    void OnConnect();
    void OnCancel();
    void OnMoveLogin();
    void OnAccount(int userKey, std::uint8_t division);
    // Shows or hides every login item of the account tab.
    void SetAcitvePlatformUI(bool active);

    const PlatformInfoList* platformInfoList() const { return platformInfoList_.get(); }
    LoginType loginType = LoginType::None;

    const std::shared_ptr<AccountInfo>& accountBase() const { return accountBase_; }
    AccountInfoGroupUI* accountTab() const { return accountInfo.get(); }
    GameInfoGroupUI* gameInfoTab() const { return gameInfo.get(); }
    EmblemInfoGroupUI* emblemTab() const { return emblemInfo.get(); }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    void SetBtnColor();
    void AccountApply();
    void EmblemApply();
    void GameInfoApply();

    TStateManager<Type> stateMgr;
    engine::Handle<AccountInfoGroupUI> accountInfo;
    engine::Handle<EmblemInfoGroupUI> emblemInfo;
    engine::Handle<GameInfoGroupUI> gameInfo;
    engine::Handle<engine::GameObject> btn_Menus;
    engine::Handle<engine::Text> label_Account, label_GameInfo, label_Close, label_HorAccount,
        label_HorGameInfo;
    std::shared_ptr<AccountInfo> accountBase_;
    // Shared with the pending link-state request, which may answer after the popup is gone.
    std::shared_ptr<PlatformInfoList> platformInfoList_;
    bool isInit = false;
};
