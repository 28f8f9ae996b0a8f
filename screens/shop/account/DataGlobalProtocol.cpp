/*
 * Turns server messages into changes of the client's models and screens. Each handled type follows
 * the same path: the matching GProtocol reader decodes the packet, the result code is checked
 * where the case depends on it, and the outcome goes to a model, a notice, a panel or the reveal
 * queue of FuncEventManager. The handlers keep no state of their own; what lasts between messages
 * lives in the singletons they call. Models are updated before the panels that draw from them. The
 * two senders at the end go the other way, one building a request and one handing over to the
 * tutorial manager.
 */
#include "screens/shop/account/DataGlobalProtocol.h"

#include <algorithm>

#include "engine/Log.h"
#include "foundation/Singleton.h"
#include "model/CardManager.h"
#include "model/ItemManager.h"
#include "model/PlayerBase.h"
#include "model/RankerData.h"
#include "model/Roster.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "net/GProtocol.h"
#include "net/ItemMessages.h"
#include "net/LineupMessages.h"
#include "screens/common/QuestProgressBoxUI.h"
#include "screens/common/TutorialManager.h"
#include "screens/shop/account/AccountInfoParse.h"
#include "screens/shop/account/AccountPopupUI.h"
#include "screens/shop/account/UserNameChangeBoxUI.h"
#include "screens/shop/items/ItemOpenUI.h"
#include "screens/shop/items/OpenCardEventData.h"
#include "screens/shop/items/OpenEmnlemEventData.h"
#include "tables/EmblemTBL.h"
#include "ui/AppBreak.h"
#include "ui/FuncEventManager.h"
#include "ui/GameNotiManager.h"
#include "ui/MainTopUI.h"
#include "ui/MessageNotiUI.h"
#include "ui/RefreshUI.h"

// The constructor is private, so the instance is made by a lambda written inside this member,
// which has access to it.
DataGlobalProtocol& DataGlobalProtocol::Inst() {
    return Singleton<DataGlobalProtocol>::Inst([] { return new DataGlobalProtocol(); });
}

// The reader is left unnamed because the body is not decoded; the type number in the log is all
// that remains of the message.
void DataGlobalProtocol::OnRecvMessageAx(std::uint16_t type, PacketRead&) {
    engine::Log::Warning("match message {0} that no scene takes: dropped", type);
}

void DataGlobalProtocol::OnRecvMessage(std::uint16_t type, PacketRead& reader) {
    using Net::GProtocol;
    // The raw number is cast without a range check; a value that matches no enumerator falls to
    // the default case and leaves the packet unread.
    switch (static_cast<PROTOCOL_TYPE>(type)) {
        case PROTOCOL_TYPE::E_ACCOUNT_LOGOUT: {
            // Reason 1 gives the maintenance break and 0 the login overlap; any other value, such
            // as 2, ends as an application error.
            const std::uint8_t reason = GProtocol::OnRecv_E_ACCOUNT_LOGOUT(reader);
            AppBreak::UpdateBreakType(reason == 1   ? BreakType::Break_Maintaince
                                      : reason == 0 ? BreakType::Break_LoginOverlap
                                                    : BreakType::Break_AppError);
            break;
        }
        case PROTOCOL_TYPE::A_USER_NAME: {
            Net::AccountMessages::UserName answer;
            const Net::Result result = GProtocol::OnRecv_A_USER_NAME(reader, answer);
            // 5 is a refused name, like 1 to 4: it gets the failure text, not the success notice.
            static constexpr int failureTexts[] = {907044, 907045, 907046, 907047, 907048};
            // On success the name, change count and both money balances are stored in UserInfo
            // before the top bar is refreshed. The open popup holds its own record, so it gets the
            // name and count separately.
            if (result.isOK()) {
                UserInfo& user = UserInfo::Inst();
                user.accountName(answer.name);
                user.account.SetChagneCount(answer.changeCount);
                user.SetMoney(MoneyType::Gold, answer.gold);
                user.SetMoney(MoneyType::Cash, answer.cash);
                MessageNotiUI::Active(907049, 2.0f, true, nullptr);
                AccountPopupUI::Adjust(answer.name, answer.changeCount);
                MainTopUI::RefreshUI();
                // The name box is closed on success alone; after a refusal it is left as it is, so
                // another name can be tried.
                UserNameChangeBoxUI::Close();
            } else if (result.server() >= 1 && result.server() <= 5) {
                // Codes start at 1 and the table at 0: code 3 reads index 2, text 907046. The
                // range check keeps the index inside the five entries, and a code outside it shows
                // no notice.
                MessageNotiUI::Active(failureTexts[result.server() - 1], 2.0f, true, nullptr);
            }
            break;
        }
        case PROTOCOL_TYPE::A_ACCOUNT_INFO: {
            Net::AccountMessages::AccountInfo answer;
            GProtocol::OnRecv_A_ACCOUNT_INFO(reader, answer);
            AccountPopupUI::Open(AccountInfoParse::Own(answer));
            break;
        }
        case PROTOCOL_TYPE::A_OPPONENT_INFO: {
            Net::AccountMessages::OpponentInfo answer;
            GProtocol::OnRecv_A_OPPONENT_INFO(reader, answer);
            // User key 0: the server knows no such account.
            if (answer.userKey != 0) AccountPopupUI::Open(AccountInfoParse::Opponent(answer)->accountInfo);
            break;
        }
        case PROTOCOL_TYPE::A_ACCOUNTID: {
            TeamCreate::ConnectInfo info;
            const Net::Result result = GProtocol::OnRecv_A_ACCOUNTID(reader, info);
            if (!result.isOK()) break;
            // The lookup is answered later than it was asked, so the popup may have been closed
            // meanwhile; the answer is then dropped instead of opening a new one.
            if (AccountPopupUI* popup = AccountPopupUI::Find()) popup->OpenPlatformRecord(info);
            break;
        }
        case PROTOCOL_TYPE::A_LINEUP_COPY: {
            Roster* roster = nullptr;
            const Net::Result result = GProtocol::OnRecv_A_LINEUP_COPY(reader, roster);
            // Code 1 has a notice of its own; any other failure passes without one. The success
            // text is a format that takes the roster's name.
            if (result.server() == 1) {
                MessageNotiUI::Active(911049, 2.0f, true, nullptr);
            } else if (result.isOK()) {
                // Rosters 0 to 2 are named by their letter; a roster the client lacks by text 0.
                const int no = roster ? roster->rosterNo : -1;
                // Roster 0 is named by text 901002 and roster 2 by 901004. A missing roster
                // becomes -1 above, which fails the range test.
                const int name = no >= 0 && no <= 2 ? 901002 + no : 0;
                MessageNotiUI::Active(
                    Manage::Utility::GetStringFormat(911048, Manage::Utility::GetString(name)), 2.0f, true,
                    nullptr);
            }
            break;
        }
        case PROTOCOL_TYPE::A_EMBLEM_TAKEON: {
            Net::AccountMessages::EmblemTakeOn answer;
            if (!GProtocol::OnRecv_A_EMBLEM_TAKEON(reader, answer).isOK()) break;
            MainTopUI::RefreshUI();
            // The worn set is taken from UserInfo, not from the decoded answer, so it must be
            // current by the time the reader returns.
            AccountPopupUI::Adjust(UserInfo::Inst().emblemBase);
            RefreshUI::Action(RefreshType::Emblem_Takeon);
            break;
        }
        case PROTOCOL_TYPE::E_EMBLEM_UNLOCK: {
            Net::AccountMessages::EmblemUnlock unlock;
            GProtocol::OnRecv_E_EMBLEM_UNLOCK(reader, unlock);
            // Each unlocked emblem is marked new and queued for its reveal.
            for (int id : unlock.emblemIDs) {
                // An id that the client's table lacks is skipped before the new mark is set, so no
                // mark is left for an emblem that has no row to show. The other ids of the message
                // still go through.
                const EmblemData* emblem = EmblemTBL::GetData(id);
                if (!emblem) continue;
                UserInfo::Inst().SetNewEmblem(id, true);
                FuncEventManager::Inst().PushEvent(std::make_shared<OpenEmnlemEventData>(emblem));
            }
            break;
        }
        case PROTOCOL_TYPE::E_ALRET: {
            Net::AccountMessages::Alerts alerts;
            GProtocol::OnRecv_E_ALRET(reader, alerts);
            for (const auto& entry : alerts.entries)
                GameNotiManager::AddData(static_cast<GameNotiType>(entry.type), 0, entry.value != 0);
            // The marks are recomputed once, after all entries are stored, so they reflect the
            // whole message.
            GameNotiManager::Inst().CheckNotiMark();
            break;
        }
        case PROTOCOL_TYPE::A_ITEMBOX_INFO: {
            std::shared_ptr<ItemPackageBoxInfo> box;
            const Net::Result result = GProtocol::OnRecv_A_ITEMBOX_INFO(reader, box);
            ItemManager& items = ItemManager::Inst();
            // The open key is cleared before the result is looked at, so a failed answer releases
            // it as well as a good one.
            items.ClearOpenKey();
            if (!result.isOK()) {
                engine::Log::Error("#Network : OnRecv_A_ITEMBOX_INFO Error {0}", result.server());
                // The failure path tells the opening screen first, then ends the item action, and
                // leaves before anything is queued.
                ItemOpenUI::OnContentsFailed();
                items.OnFinishAction();
                break;
            }
            // A repeated answer for a box on screen refreshes the record it shows.
            const auto& queued = FuncEventManager::Inst().lstEvents;
            // The search compares pointers, so a box counts as queued when the reader returned the
            // very record that is already in the list. A different record with equal contents
            // would be queued as a second event.
            if (std::find(queued.begin(), queued.end(), box) == queued.end())
                FuncEventManager::Inst().PushEvent(box);
            break;
        }
        case PROTOCOL_TYPE::A_ITEMBOX_OPENING: {
            std::shared_ptr<ItemPackageBoxInfo> box;
            const Net::Result result = GProtocol::OnRecv_A_ITEMBOX_OPENING(reader, box);
            if (!result.isOK())
                ItemOpenUI::OnOpeningFailed(result.server());
            else if (box)
                ItemOpenUI::ItemOpen(*box);
            break;
        }
        case PROTOCOL_TYPE::E_PLAYER_UNLOCK: {
            const Net::ItemMessages::Unlock unlock = GProtocol::OnRecv_E_UNLOCK(reader);
            // All cards of the message share one event, so they are revealed together and not one
            // by one.
            auto event = std::make_shared<OpenCardEventData>();
            for (int playerID : unlock.ids) {
                std::shared_ptr<PlayerBase> card = CardManager::Inst().Find(playerID);
                // A card that the manager does not find is built from its id; if that fails too,
                // the id is skipped. The open state is written to the shared card object itself,
                // so whoever else holds that card sees it.
                if (!card) card = CardManager::Inst().Build(playerID);
                if (!card) continue;
                card->openUnit.timer.Active(0);
                card->openUnit.btOpen = 1;
                event->AddList(card);
            }
            FuncEventManager::Inst().PushEvent(event);
            break;
        }
        case PROTOCOL_TYPE::E_QUEST_PROGRESS: {
            const Net::QuestMessages::QuestProgress progress = GProtocol::OnRecv_E_QUEST_PROGRESS(reader);
            std::vector<QuestProgress> list;
            // The lambda is generic so that it can take both entry lists, whatever their element
            // types. The message carries the earlier value and the gain, and the new value is
            // their sum: prev 3 and plus 2 are listed as 3, 5 and 2. Normal quests come before
            // event quests.
            auto add = [&](const auto& entries, std::uint8_t kind) {
                for (const auto& e : entries)
                    list.push_back({kind, e.questID, e.max, e.prev, e.prev + e.plus, e.plus});
            };
            add(progress.normal, QuestProgress::QuestNormal);
            add(progress.event, QuestProgress::QuestEvent);
            QuestProgressBoxUI::Open(list);
            break;
        }
        case PROTOCOL_TYPE::A_TUTORIAL_UPDATE: {
            Net::TutorialMessages::TutorialUpdateAnswer answer;
            const Net::Result result = GProtocol::OnRecv_A_TUTORIAL_UPDATE(reader, answer);
            // Success and failure are both passed on, since the manager holds the progress that
            // waits for confirmation.
            TutorialManager::Inst().OnSaveAnswer(result.isOK(),
                                                 static_cast<TutorialStateType>(answer.tutorialState));
            break;
        }
        default:
            break;
    }
}

void DataGlobalProtocol::OnSend_R_TUTORIAL_UPDATE(int tutorialID, int stepNo) {
    TutorialManager::Inst().SaveProgress(tutorialID, stepNo);
}

void DataGlobalProtocol::OnSend_R_LINEUP_COPY(std::uint8_t rosterNo,
                                              const std::vector<Net::LeagueMessages::LeaguePlayer>& lineup) {
    Net::LineupMessages::LineupCopy body{rosterNo, {}};
    // Slots are filled by member order: position, then index, then player id. Swapping two of them
    // could still compile and would send a wrong lineup. The order of the players is kept, and an
    // empty lineup gives a request without slots.
    for (const Net::LeagueMessages::LeaguePlayer& player : lineup)
        body.slots.push_back({player.position, player.index, player.playerID});
    Net::GProtocol::OnSend_R_LINEUP_COPY(body).Log();
}
