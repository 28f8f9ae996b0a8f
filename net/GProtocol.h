#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/AccountMessages.h"
#include "net/EventMessages.h"
#include "net/ItemMessages.h"
#include "net/LeagueMessages.h"
#include "net/LineupMessages.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/QuestMessages.h"
#include "net/Result.h"
#include "net/TeamCreateMessages.h"
#include "net/TutorialMessages.h"

class CostumeData;
class ExpupDirectInfo;
class ItemPackageBoxInfo;
class PacketRead;
class PlayerBase;
class Roster;

namespace Net {

namespace LeagueMessages {
struct LeagueInfo;
}

// The lobby message catalogue of the account range: a sender per request (OnSend_), which takes
// the request's lock and queues its body, and a parser per answer or event (OnRecv_), which
// releases the lock of its request and reads the body into the record it is given. A request that
// cannot be queued releases its lock again and returns Failed at once; one whose id is still
// locked returns Locked and sends nothing. Parsers return the body's result byte as the server
// code; a failed result leaves the record as the body gave it, for the caller not to apply.
class GProtocol {
  public:
    // The data messages a login needs: E_LOAD_GAMEDATA and E_LOAD_CARDDATA.
    static constexpr std::uint8_t loginPacketCount = 2;

    static Result OnSend_R_ACCOUNT_LOGIN(const AccountMessages::AccountLogin& login);
    static Result OnSend_R_ACCOUNT_CREATE(int nationNo);
    static Result OnSend_R_USER_NAME(const std::string& userName);
    // The game account of a platform user id, for club creation.
    static Result OnSend_R_ACCOUNTID(const std::string& UID);
    static Result OnSend_R_ACCOUNT_INFO();
    static Result OnSend_R_EMBLEM_TAKEON(int emblemID);
    // A notice: no lock, no answer.
    static Result OnSend_N_EMBLEM_NEWCLEAR(int emblemID);
    static Result OnSend_R_OPPONENT_INFO(int userKey, std::uint8_t division);
    // A notice without a body, sent when the roster screen is entered.
    static Result OnSend_N_UPATE_REFRESH();

    // Reads the result and, for 0 and 4, the lobby address and the reconnect ticket.
    static Result OnRecv_A_ACCOUNT_LOGIN(PacketRead& reader, AccountMessages::LoginAnswer& out);
    static Result OnRecv_A_ACCOUNT_CREATE(PacketRead& reader);
    // Each counts one data message of the login (GServer).
    static Result OnRecv_E_LOAD_GAMEDATA(PacketRead& reader, AccountMessages::GameData& out);
    static Result OnRecv_E_LOAD_CARDDATA(PacketRead& reader, AccountMessages::CardData& out);
    static Result OnRecv_A_USER_NAME(PacketRead& reader, AccountMessages::UserName& out);
    static Result OnRecv_A_ACCOUNTID(PacketRead& reader, TeamCreate::ConnectInfo& out);
    static Result OnRecv_E_ALRET(PacketRead& reader, AccountMessages::Alerts& out);
    static Result OnRecv_E_EMBLEM_UNLOCK(PacketRead& reader, AccountMessages::EmblemUnlock& out);
    static Result OnRecv_A_ACCOUNT_INFO(PacketRead& reader, AccountMessages::AccountInfo& out);
    // Wears the emblem in the own account only when the server took it on (result 0).
    static Result OnRecv_A_EMBLEM_TAKEON(PacketRead& reader, AccountMessages::EmblemTakeOn& out);
    static Result OnRecv_A_OPPONENT_INFO(PacketRead& reader, AccountMessages::OpponentInfo& out);
    // The logout reason: 0 a login elsewhere, 1 maintenance.
    static std::uint8_t OnRecv_E_ACCOUNT_LOGOUT(PacketRead& reader);

    // --- Rosters, lineups and players (7200-7218). The answers apply the server's places to the
    // main roster (RosterManager::rosterNo) through Roster::ApplyLineup; a player id without a
    // card empties the slot it names, and a refusal changes nothing. ---

    static Result OnSend_N_MAIN_ROSTER(std::uint8_t rosterNo);
    static Result OnSend_N_MAIN_PLAYER(int playerID);
    static Result OnSend_R_LINEUP_SWAPPLAYER(int destID, int srcID);
    static Result OnSend_R_LINEUP_SWAPPOSITION(int destID, int srcID);
    static Result OnSend_R_INVEN_SWAPPPLAYER(int lineupID, int invenID);
    static Result OnSend_N_PLAYER_NEWCLEAR(int playerID);
    static Result OnSend_R_LINEUP_COPY(const LineupMessages::LineupCopy& lineup);
    // Each card's slot index, player id and position, as the card holds them.
    static Result OnSend_R_LINEUP_OPTIMIZE(std::uint8_t btRosterNum,
                                           const std::vector<std::shared_ptr<PlayerBase>>& lstLineup);

    static Result OnSend_R_PLAYER_LEVELUP(int playerID);
    // `opt` is the rental plan: 1 a day, 2 a week, 3 for good.
    static Result OnSend_R_PLAYERCOSTUME_UPDATE(int pid, int cid, std::uint8_t opt);
    static Result OnSend_R_PLAYERCOSTUME_TAKEON(int pid, int cid);

    // B's place is applied before A's.
    static Result OnRecv_A_LINEUP_SWAPPLAYER(PacketRead& reader);
    static Result OnRecv_A_LINEUP_SWAPPOSITION(PacketRead& reader);
    static Result OnRecv_A_INVEN_SWAPPPLAYER(PacketRead& reader);
    // Each slot's card loses its new mark. `out` is the roster, or null when the client has no
    // roster of the answer's number (the rest of the body is then not read).
    static Result OnRecv_A_LINEUP_COPY(PacketRead& reader, Roster*& out);
    // Applied to the roster the answer names; an answer for a roster the client lacks is logged
    // and changes nothing.
    static Result OnRecv_A_LINEUP_OPTIMIZE(PacketRead& reader);
    // `out` is a new record whatever the answer. On success the card takes its new level and
    // tokens, the used items leave the inventory, the account takes its experience and money, and
    // the record holds copies of the card before and after and the account's experience and level
    // around the change. An answer for a card the client lacks is logged and changes nothing (the
    // record stays empty).
    static Result OnRecv_A_PLAYER_LEVELUP(PacketRead& reader, std::shared_ptr<ExpupDirectInfo>& out);
    // On success the money totals are stored and `out` is the rented costume (null otherwise); the
    // caller keeps it.
    static Result OnRecv_A_PLAYERCOSTUME_UPDATE(PacketRead& reader, std::shared_ptr<CostumeData>& out);
    // The card wears the costume, with the costume table's row for it (never expiring); an answer
    // for a card the client lacks is logged and changes nothing.
    static Result OnRecv_A_PLAYERCOSTUME_TAKEON(PacketRead& reader);
    // Shows (true) or hides the waiting indicator; set by the UI. The item-box requests show it
    // until their answers arrive.
    static inline std::function<void(bool)> onWaiting;
    // The shop: the goods list and a purchase, both shown waiting until their answers.
    static Result OnSend_R_SHOP_LIST();
    static Result OnSend_R_SHOP_BUY(int shopID, std::uint8_t goodsType);
    // Replaces the shop's goods with the answer's three lists.
    static Result OnRecv_A_SHOP_LIST(PacketRead& reader);
    // On success the goods bought takes the answer's bought count and the gold and cash take its
    // totals; out: the bought box's open key (0 for none, and whenever the result is not 0). A
    // result of 99 is a success without a body.
    static Result OnRecv_A_SHOP_BUY(PacketRead& reader, int& openKey);
    // --- Events (7407-7441). Each request shows the waiting indicator until its answer. The parsers
    // release the request's lock (the four info answers that of R_EVENT_INFO) and read the body into
    // `out`; the event manager applies it to its records. The result is the body's result byte (0
    // for the event list, which has none). ---
    static Result OnSend_R_EVENT();
    static Result OnSend_R_EVENT_JOIN(int eventUID);
    static Result OnSend_R_EVENT_INFO(int eventUID);
    static Result OnSend_R_EVENT_MATCH_ENTER();
    static Result OnSend_R_EVENT_MATCH_EXIT();
    static Result OnSend_R_EVENT_MATCHOVER(int eventUID);
    static Result OnSend_R_EVENT_REWARD_QUEST(int eventUID, int eventQuestID);
    static Result OnSend_R_EVENT_REWARD_VICTORY(int eventUID, int victoryCount);
    static Result OnSend_R_EVENT_COMPLETE(int eventUID);
    static Result OnSend_R_EVENT_RESET_CHALLANGE(int eventUID);
    static Result OnSend_R_EVENT_UPDATE_SEASON(int eventUID, int eventID, int useItemID, int useCount);
    static Result OnSend_R_EVENT_REWARD_SEASON(int eventUID, int eventID, std::uint8_t stepLevel,
                                               std::uint8_t isSpecial);
    // With the store's receipt of the special track's product.
    static Result OnSend_R_EVENT_SPECIAL_UNLOCK_SEASON(int eventUID, int eventID, const std::string& receipt);
    static Result OnSend_R_EVENT_UPDATE_SLOT(int eventUID, int eventID);
    static Result OnSend_R_EVENT_STACKREWARD_SLOT(int eventUID, int eventID);
    static Result OnRecv_A_EVENT(PacketRead& reader, EventMessages::EventList& out);
    static Result OnRecv_A_EVENT_JOIN(PacketRead& reader, EventMessages::JoinAnswer& out);
    static Result OnRecv_A_EVENT_INFO_QUEST(PacketRead& reader, EventMessages::InfoAnswer& out);
    static Result OnRecv_A_EVENT_INFO_VICTORY(PacketRead& reader, EventMessages::InfoAnswer& out);
    static Result OnRecv_A_EVENT_MATCH_ENTER(PacketRead& reader, int& searchSecond);
    static Result OnRecv_A_EVENT_MATCH_EXIT(PacketRead& reader);
    static Result OnRecv_A_EVENT_MATCHOVER(PacketRead& reader, EventMessages::MatchOverAnswer& out);
    static Result OnRecv_A_EVENT_REWARD_QUEST(PacketRead& reader, EventMessages::RewardAnswer& out);
    static Result OnRecv_A_EVENT_REWARD_VICTORY(PacketRead& reader, EventMessages::RewardAnswer& out);
    static Result OnRecv_A_EVENT_COMPLETE(PacketRead& reader, EventMessages::RewardAnswer& out);
    static Result OnRecv_A_EVENT_RESET_CHALLANGE(PacketRead& reader, EventMessages::ResetAnswer& out);
    static Result OnRecv_A_EVENT_INFO_SEASON(PacketRead& reader, EventMessages::SeasonInfoAnswer& out);
    static Result OnRecv_A_EVENT_UPDATE_SEASON(PacketRead& reader, EventMessages::SeasonUpdateAnswer& out);
    static Result OnRecv_A_EVENT_REWARD_SEASON(PacketRead& reader, EventMessages::SeasonRewardAnswer& out);
    static Result OnRecv_A_EVENT_SPECIAL_UNLOCK_SEASON(PacketRead& reader,
                                                       EventMessages::SpecialUnlockAnswer& out);
    static Result OnRecv_A_EVENT_INFO_SLOT(PacketRead& reader, EventMessages::SlotInfoAnswer& out);
    static Result OnRecv_A_EVENT_UPDATE_SLOT(PacketRead& reader, EventMessages::SlotSpinAnswer& out);
    static Result OnRecv_A_EVENT_STACKREWARD_SLOT(PacketRead& reader, EventMessages::StackRewardAnswer& out);
    static Result OnSend_R_ITEMBOX_OPENING(int nOpenUID, int nItemID);
    static Result OnSend_R_ITEMBOX_INFO(int nOpenUID);
    // Takes the won item into the box held for the answer's key (out: that box, null when the
    // item manager holds none, and then nothing changes): money, card tokens or the inventory
    // by the item's effect, then the money totals, the open flag and the next key.
    static Result OnRecv_A_ITEMBOX_OPENING(PacketRead& reader, std::shared_ptr<ItemPackageBoxInfo>& out);
    // A new box record from the answer (empty on failure); on success it is kept by the item
    // manager, and out is the record the manager holds for the key.
    static Result OnRecv_A_ITEMBOX_INFO(PacketRead& reader, std::shared_ptr<ItemPackageBoxInfo>& out);
    // E_PLAYER_UNLOCK and E_EMBLEM_UNLOCK: the ids unlocked.
    static ItemMessages::Unlock OnRecv_E_UNLOCK(PacketRead& reader);
    // The league queue and the hand-over to the match server.
    using MatchSvrInfo = LeagueMessages::MatchSvrInfo;
    using MatchData = LeagueMessages::MatchData;
    using MatchTeam = LeagueMessages::MatchTeam;
    using MatchPlayer = LeagueMessages::MatchPlayer;
    static Result OnSend_R_LEAGUE();
    static Result OnSend_R_LEAGUE_START();
    static Result OnSend_R_LEAGUE_END();
    static Result OnSend_R_LEAGUE_MATCHOVER();
    static Result OnSend_R_LEAGUE_WINREWARD();
    static Result OnSend_R_LEAGUE_WINGAUGE();
    static Result OnSend_R_LEAGUE_MATCHHISTORY();
    static Result OnSend_R_LEAGUE_RANKER(std::uint8_t bPrev, int page);
    static Result OnSend_R_LEAGUE_MATCHHISTORY_LINEUP(int matchIndex, int p1, int p2);
    static Result OnSend_R_LEAGUE_Q_ENTER();
    static Result OnSend_R_LEAGUE_Q_EXIT();
    // The match-server login: the lobby login's fields and the match id, without a cipher, in the
    // match server's lock list and queue.
    static Result OnSend_R_ACCOUNT_LOGIN(const AccountMessages::AccountLogin& login, int matchUID);
    // The league answers marked "read always" build their record whatever the result byte; the
    // match-over answer also sets the account's gold and cash totals.
    static Result OnRecv_A_LEAGUE(PacketRead& reader, LeagueMessages::LeagueInfo& out);
    static Result OnRecv_A_LEAGUE_START(PacketRead& reader);
    static Result OnRecv_A_LEAGUE_END(PacketRead& reader, int& itemBoxKey);
    static Result OnRecv_A_LEAGUE_MATCHOVER(PacketRead& reader, LeagueMessages::LeagueMatchOver& out);
    static Result OnRecv_A_LEAGUE_WINREWARD(PacketRead& reader, LeagueMessages::LeagueWinReward& out);
    static Result OnRecv_A_LEAGUE_WINGAUGE(PacketRead& reader, LeagueMessages::LeagueWinGauge& out);
    // Always OK.
    static Result OnRecv_A_LEAGUE_RANKER(PacketRead& reader, std::uint8_t& bPrev,
                                         std::vector<LeagueMessages::LeagueUser>& out);
    // Server code 1 for an empty history.
    static Result OnRecv_A_LEAGUE_MATCHHISTORY(PacketRead& reader,
                                               std::vector<LeagueMessages::LeagueMatchHistory>& out);
    static Result OnRecv_A_LEAGUE_MATCHHISTORY_LINEUP(PacketRead& reader,
                                                      LeagueMessages::LeagueMatchHistoryLineup& out);
    // The result, then the expected search seconds whatever the result.
    static Result OnRecv_A_LEAGUE_Q_ENTER(PacketRead& reader, int& searchSecond);
    static Result OnRecv_A_LEAGUE_Q_EXIT(PacketRead& reader);
    static Result OnRecv_E_MATCH_SERVER(PacketRead& reader, MatchSvrInfo& svrInfo);
    // The match server's login answer (10002).
    static Result OnRecv_A_ACCOUNT_LOGIN_AX(PacketRead& reader);
    static Result OnRecv_E_MATCH_DATA(PacketRead& reader, MatchData& matchData);

    // The quests: the list, a normal quest's exchange and a reward, each shown waiting until its
    // answer.
    static Result OnSend_R_QUEST();
    static Result OnSend_R_QUEST_REFRESH(int uid);
    static Result OnSend_R_QUEST_REWARD(int uid);
    // Always OK.
    static Result OnRecv_A_QUEST(PacketRead& reader, QuestMessages::QuestList& out);
    static Result OnRecv_A_QUEST_REFRESH(PacketRead& reader, QuestMessages::QuestRefresh& out);
    // out: the granted box's key.
    static Result OnRecv_A_QUEST_REWARD(PacketRead& reader, int& itemBoxKey);
    static QuestMessages::QuestProgress OnRecv_E_QUEST_PROGRESS(PacketRead& reader);
    // The tutorial's progress: the contents reached and its step.
    static Result OnSend_R_TUTORIAL_UPDATE(int tutorialID, int conditionValue);
    // Read whatever the result; out carries the state the server keeps.
    static Result OnRecv_A_TUTORIAL_UPDATE(PacketRead& reader, TutorialMessages::TutorialUpdateAnswer& out);
};

}  // namespace Net
