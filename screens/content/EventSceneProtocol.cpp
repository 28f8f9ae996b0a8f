/*
 * Receives the lobby and match server messages while the event scene is up and turns them into
 * stored data and screen changes. Lobby answers follow one path: read the packet, pass the answer
 * to EventManager, test the result, then update the boxes if Main is the current sub-scene. A
 * found match starts a second path: take the address, connect, log in, receive the match data and
 * hand a MatchSetup to the scene. Callbacks that run later hold only a weak reference and look up
 * the screen and the event again by id.
 */
#include "screens/content/EventSceneProtocol.h"

#include <fmt/core.h>

#include "engine/DeviceClock.h"
#include "engine/Log.h"
#include "foundation/EnumName.h"
#include "match/characters/Team.h"
#include "match/flow/GameData.h"
#include "match/situation/MatchStatus.h"
#include "model/ItemManager.h"
#include "model/Utility.h"
#include "net/GProtocol.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PROTOCOL_TYPE_AX.h"
#include "net/PacketRead.h"
#include "screens/content/EffectSlotEventAniUI.h"
#include "screens/content/EventMainScene.h"
#include "screens/content/EventManager.h"
#include "screens/content/EventQuestBoxUI.h"
#include "screens/content/EventQuestInfo.h"
#include "screens/content/EventScene.h"
#include "screens/content/EventSceneManager.h"
#include "screens/content/EventSeasonalInfo.h"
#include "screens/content/EventSlotInfo.h"
#include "screens/content/EventVictoryBoxUI.h"
#include "screens/content/EventVictoryInfo.h"
#include "screens/content/LeagueManager.h"
#include "screens/content/LeagueSceneProtocol.h"
#include "screens/content/LeagueSearchUI.h"
#include "screens/content/SeasonalEventBoxUI.h"
#include "screens/content/SeasonalEventMenuBoxUI.h"
#include "screens/content/SlotEventBoxUI.h"
#include "screens/content/SlotRewardBoxUI.h"
#include "screens/shop/account/DataGlobalProtocol.h"
#include "ui/MainTopUI.h"
#include "ui/MainUI.h"
#include "ui/MatchSetup.h"
#include "ui/MessageNotiUI.h"

namespace {

using namespace Net::EventMessages;
using Net::GProtocol;

// The match server's refusal after which the event list is asked for afresh.
constexpr int kLoginRestart = 4;

void Notice(int stringID) { MessageNotiUI::Active(stringID, 2.0f, true, nullptr); }

// The notice of a string that shows the server's code.
void NoticeCode(int stringID, int code) {
    MessageNotiUI::Active(Manage::Utility::GetStringFormat(stringID, code), 2.0f, true, nullptr);
}

void LogError(std::string_view answer, const Net::Result& result) {
    engine::Log::Error("#Network : OnRecv_{0} Error {1}", answer, result.ToString());
}

// The notices of results 1, 2 and 3 (0 for none), else the log line.
void Failed(std::string_view answer, const Net::Result& result, int first, int second = 0, int third = 0) {
    // The server code picks its notice by position. A_EVENT_INFO_QUEST passes 908011 and 908013,
    // so code 2 shows notices[1], 908013, while code 3 finds the default 0 and is only logged.
    const int notices[] = {first, second, third};
    const int code = result.server();
    if (code >= 1 && code <= 3 && notices[code - 1] > 0) return Notice(notices[code - 1]);
    LogError(answer, result);
}

// Seasonal actions: results 1 to 5 have a notice each, with the code; any other the last one.
void SeasonFailed(const Net::Result& result) {
    // The string numbers are not consecutive, hence a table instead of an addition: code 4 shows
    // notices[3], 951010, and code 5 shows 951012.
    const int notices[] = {951007, 951008, 951009, 951010, 951012};
    const int code = result.server();
    if (code >= 1 && code <= 5) return NoticeCode(notices[code - 1], code);
    NoticeCode(951013, code);
    LogError("A_EVENT_UPDATE_SEASON", result);
}

// Slot answers: results 1 to 6 are strings 970011 to 970016, with the code; any other 970011.
void SlotFailed(std::string_view answer, const Net::Result& result) {
    // Code 3 shows 970010 + 3 = 970013. Code 7 is out of range, so it shows 970011 with the 7 in
    // its text and is logged as well.
    const int code = result.server();
    if (code >= 1 && code <= 6) return NoticeCode(970010 + code, code);
    NoticeCode(970011, code);
    LogError(answer, result);
}

}  // namespace

// The object goes straight into a shared_ptr because weak_from_this(), which the callbacks below
// rely on, yields an empty pointer for an object no shared_ptr owns.
std::shared_ptr<EventSceneProtocol> EventSceneProtocol::Create(Net::AccountMessages::AccountLogin login) {
    return std::shared_ptr<EventSceneProtocol>(new EventSceneProtocol(std::move(login)));
}

bool EventSceneProtocol::Initialize(EventScene* owner) {
    if (!owner) {
        engine::Log::Error("[PROTOCOL] Event scene object failed!");
        return false;
    }
    scene = owner;
    NetworkManager& net = NetworkManager::Inst();
    // This replaces the lobby receiver with this protocol. The weak reference keeps the network
    // manager from prolonging the protocol's life, and a message that arrives after its release is
    // dropped by the failed lock.
    net.CallBackRecv([weak = weak_from_this()](std::uint16_t type, PacketRead& reader) {
        if (auto self = weak.lock()) self->OnRecvMessage(type, reader);
    });
    // The scene starts with no match server connection. A new one is made only when E_MATCH_SERVER
    // brings an address.
    net.ResetQ(SERVER_TYPE::ASERVER);
    net.Disconnect(SERVER_TYPE::ASERVER);
    return true;
}

// Gives the lobby messages back to DataGlobalProtocol, the same handler that gets the unclaimed
// ones while the scene is up. Without this the receiver would still be the lambda of this
// protocol, which drops messages once the protocol is gone.
void EventSceneProtocol::Destroy() {
    scene = nullptr;
    NetworkManager::Inst().CallBackRecv([](std::uint16_t type, PacketRead& reader) {
        DataGlobalProtocol::Inst().OnRecvMessage(type, reader);
    });
}

// Returns null when the scene is gone, its machine is not there yet, or a sub-scene other than
// Main is current. Callers take null to mean that there is no screen to update, and the data kept
// in EventManager is updated all the same.
EventMainScene* EventSceneProtocol::mainScene() const {
    EventScene* s = scene.get();
    EventSceneManager* mgr = s ? s->sceneMgr() : nullptr;
    if (!mgr || mgr->currentScene() != EventSubSceneType::Main) return nullptr;
    return dynamic_cast<EventMainScene*>(mgr->current());
}

void EventSceneProtocol::OnRecvMessage(std::uint16_t pType, PacketRead& reader) {
    // The three handlers are tried in turn, and one that does not know the type returns false
    // before reading anything. The next handler, and DataGlobalProtocol at the end, therefore get
    // the packet unread.
    if (OnRecvEvent(pType, reader) || OnRecvSeasonal(pType, reader) || OnRecvSlot(pType, reader)) return;
    if (static_cast<PROTOCOL_TYPE>(pType) == PROTOCOL_TYPE::E_MATCH_SERVER) return OnSearchComplete(reader);
    DataGlobalProtocol::Inst().OnRecvMessage(pType, reader);
}

void EventSceneProtocol::OnSearchComplete(PacketRead& reader) {
    LeagueManager& league = LeagueManager::Inst();
    // The server info is kept in LeagueManager and not in a local, because OnConnectServerA needs
    // its matchUID later for the login.
    GProtocol::OnRecv_E_MATCH_SERVER(reader, league.svrInfo);
    // Both an address and a nonzero port are needed. A packet without them is dropped before the
    // connection is touched, though svrInfo has been overwritten by then.
    if (league.svrInfo.matchSvrAdress.empty() || league.svrInfo.matchSvrPort == 0) {
        engine::Log::Warning("event: E_MATCH_SERVER without an address: dropped");
        return;
    }
    NetworkManager& net = NetworkManager::Inst();
    net.UpdateAddress(SERVER_TYPE::ASERVER, league.svrInfo.matchSvrAdress, league.svrInfo.matchSvrPort);
    net.ConnectToServerEx(
        [weak = weak_from_this()](NetworkResult result) {
            if (auto self = weak.lock()) self->OnConnectServerA(result);
        },
        SERVER_TYPE::ASERVER);
    // The match server has a receiver of its own because its message types belong to another enum,
    // PROTOCOL_TYPE_AX, and must not run through the lobby switch.
    net.CallBackRecvAx([weak = weak_from_this()](std::uint16_t type, PacketRead& r) {
        if (auto self = weak.lock()) self->OnRecvMessageAX(type, r);
    });
    engine::Log::Output("#Network Arena Svr {0} Port {1}", league.svrInfo.matchSvrAdress,
                        league.svrInfo.matchSvrPort);
}

void EventSceneProtocol::OnConnectServerA(const NetworkResult& result) {
    if (!result.bResult) return engine::Log::Warning("#Network Arena Connect Failed!!");
    engine::Log::Output("#Network Arena Connect Success!!");
    // Works on a copy so that the stored login stays as it was, since OnMatchData uses it again.
    // Only the device time is renewed for this send.
    Net::AccountMessages::AccountLogin now = login;
    now.deviceTime = engine::DeviceClock::Now().ToOADate();
    GProtocol::OnSend_R_ACCOUNT_LOGIN(now, LeagueManager::Inst().svrInfo.matchUID).Log();
}

void EventSceneProtocol::OnRecvMessageAX(std::uint16_t pType, PacketRead& reader) {
    switch (static_cast<PROTOCOL_TYPE_AX>(pType)) {
        case PROTOCOL_TYPE_AX::A_ACCOUNT_LOGIN: {
            const Net::Result result = GProtocol::OnRecv_A_ACCOUNT_LOGIN_AX(reader);
            if (result.isServerOK()) return engine::Log::Output("#Network Arena Login Success!!");
            // A refused login ends the search and the connection whatever the code is. Only
            // kLoginRestart also enters Main again, which works although Main may already be
            // current because OnMove forces the change.
            LeagueSearchUI::Close();
            NetworkManager::Inst().Disconnect(SERVER_TYPE::ASERVER);
            if (EventScene* s = scene.get(); s && result.server() == kLoginRestart)
                s->OnMove(static_cast<int>(EventSubSceneType::Main), 0);
            return engine::Log::Warning("#Network Arena Login Failed!!");
        }
        case PROTOCOL_TYPE_AX::E_MATCH_DATA:
            return OnMatchData(reader);
        case PROTOCOL_TYPE_AX::E_USER_STATUS: {
            // The packet carries the away status first. The two declarators are evaluated from
            // left to right, so swapping them would exchange the sides.
            const std::uint8_t away = reader.ReadByte(), home = reader.ReadByte();
            auto text = [](const char* side, std::uint8_t status) {
                return fmt::format("{0} user : {1} ({2})", side,
                                   EnumToString(static_cast<MatchPlayerStatus>(status)), status);
            };
            return engine::Log::Output("#Network Arena Match User State {0} vs {1}", text("away", away),
                                       text("home", home));
        }
        case PROTOCOL_TYPE_AX::E_MATCH_STATUS:
            return engine::Log::Output("#Network Arena Match state : {0}",
                                       EnumToString(static_cast<MatchStatus>(reader.ReadByte())));
        default:
            DataGlobalProtocol::Inst().OnRecvMessageAx(pType, reader);
    }
}

void EventSceneProtocol::OnMatchData(PacketRead& reader) {
    Net::LeagueMessages::MatchData data;
    GProtocol::OnRecv_E_MATCH_DATA(reader, data);
    auto setup = std::make_shared<MatchSetup>();
    // An event match has exactly one user side, so two users or none are refused alike.
    // ApplyMatchData comes last because it fills the setup, and the short circuit skips it for
    // data that has already failed a check.
    if (data.matchMode != static_cast<std::uint8_t>(GameMode::Event) || data.awayIsUser == data.homeIsUser ||
        !LeagueSceneProtocol::ApplyMatchData(data, login, *setup)) {
        engine::Log::Warning("event: E_MATCH_DATA that makes no event match: dropped");
        LeagueSearchUI::Close();
        NetworkManager::Inst().Disconnect(SERVER_TYPE::ASERVER);
        return;
    }
    engine::Log::Output("#Network Arena Match Data away{0} vs home{1} Success!!", data.away.userName,
                        data.home.userName);
    // The connection stays open on this path, unlike the refusal above. If the scene is gone by
    // now, the setup is simply discarded.
    if (EventScene* s = scene.get()) s->OnGameStart(std::move(setup));
}

// Handles the event list, joining, the quest and victory events, and the match search. Returning
// true means the message was consumed, not that the request succeeded, so refused requests return
// true too. The answer reaches EventManager before the result is tested, so its Apply methods are
// also called for refused requests.
bool EventSceneProtocol::OnRecvEvent(std::uint16_t pType, PacketRead& reader) {
    EventManager& events = EventManager::Inst();
    EventMainScene* main = mainScene();
    switch (static_cast<PROTOCOL_TYPE>(pType)) {
        case PROTOCOL_TYPE::A_EVENT: {
            EventList list;
            GProtocol::OnRecv_A_EVENT(reader, list);
            events.isSend = false;
            events.Apply(list);
            if (main) main->Apply();
            return true;
        }
        case PROTOCOL_TYPE::A_EVENT_JOIN: {
            JoinAnswer answer;
            const Net::Result result = GProtocol::OnRecv_A_EVENT_JOIN(reader, answer);
            events.ApplyJoin(answer);
            if (!result.isOK()) {
                Failed("A_EVENT_JOIN", result, 908010, 908011, 908023);
                return true;
            }
            Notice(908012);
            if (main) {
                // The entry is refreshed before the box is opened, and the box opens through the
                // handler for a click on it, so a successful join leads straight on into the
                // event.
                main->RefreshJoin(answer.eventUID);
                main->OnClickOpenBoxUI(answer.eventUID);
            }
            return true;
        }
        case PROTOCOL_TYPE::A_EVENT_INFO_QUEST: {
            InfoAnswer answer;
            const Net::Result result = GProtocol::OnRecv_A_EVENT_INFO_QUEST(reader, answer);
            EventQuestInfo* info = events.ApplyQuestInfo(answer);
            // Failed returns nothing, so the comma operator reports the failure and still yields
            // true. A plain false would pass the already read packet on to the other handlers.
            if (!result.isOK()) return Failed("A_EVENT_INFO_QUEST", result, 908011, 908013), true;
            if (main) main->OnOpenQuestBoxUI(info);
            return true;
        }
        case PROTOCOL_TYPE::A_EVENT_INFO_VICTORY: {
            InfoAnswer answer;
            const Net::Result result = GProtocol::OnRecv_A_EVENT_INFO_VICTORY(reader, answer);
            EventVictoryInfo* info = events.ApplyVictoryInfo(answer);
            if (!result.isOK()) return Failed("A_EVENT_INFO_VICTORY", result, 908011, 908013), true;
            if (!main) return true;
            main->OnOpenVictoryBoxUI(info);
            // With isMatchOver set, this answer also sends the match-over request for the event,
            // and A_EVENT_MATCHOVER below continues from there. The request needs the event's id,
            // hence the test of info.
            if (info && events.isMatchOver) main->OnSend_MatchOver(info->eventUID);
            return true;
        }
        case PROTOCOL_TYPE::A_EVENT_MATCH_ENTER: {
            int seconds = 0;
            const Net::Result result = GProtocol::OnRecv_A_EVENT_MATCH_ENTER(reader, seconds);
            if (result.isOK()) {
                LeagueSearchUI::RefreshEvent(true, events.selectVicEventInfo(), seconds);
                return true;
            }
            // The search window is closed on a refused entry before the notice appears. A refused
            // exit further down leaves it open, because only a confirmed exit closes it.
            LeagueSearchUI::Close();
            Failed("A_EVENT_MATCH_ENTER", result, 908019, 908020, 908021);
            return true;
        }
        case PROTOCOL_TYPE::A_EVENT_MATCH_EXIT: {
            const Net::Result result = GProtocol::OnRecv_A_EVENT_MATCH_EXIT(reader);
            if (result.isOK())
                LeagueSearchUI::Close();
            else
                LogError("A_EVENT_MATCH_EXIT", result);
            return true;
        }
        case PROTOCOL_TYPE::A_EVENT_MATCHOVER: {
            MatchOverAnswer answer;
            const Net::Result result = GProtocol::OnRecv_A_EVENT_MATCHOVER(reader, answer);
            EventInfo* info = events.ApplyMatchOver(answer);
            if (!result.isOK()) return Failed("A_EVENT_MATCHOVER", result, 908020), true;
            // The callback may run much later, so it takes the id by value and no pointer to the
            // event. OnRewardFinish looks the event up again.
            const int uid = answer.uid;
            // A key of 1 or more means there is an item box to open, and the victory box is hidden
            // until OnRewardFinish shows it again. With key 0, or an unknown event, that last step
            // runs at once.
            if (info && info->itemBoxKey >= 1) {
                EventVictoryBoxUI::SetActiveUI(false);
                ItemManager::Inst().UpdateExecItemOpen(info->itemBoxKey, [weak = weak_from_this(), uid] {
                    if (auto self = weak.lock()) self->OnRewardFinish(uid);
                });
            } else {
                OnRewardFinish(uid);
            }
            return true;
        }
        case PROTOCOL_TYPE::A_EVENT_REWARD_QUEST: {
            RewardAnswer answer;
            const Net::Result result = GProtocol::OnRecv_A_EVENT_REWARD_QUEST(reader, answer);
            events.ApplyQuestReward(answer);
            if (!result.isOK()) return Failed("A_EVENT_REWARD_QUEST", result, 908020), true;
            EventQuestBoxUI::SetActiveUI(false);
            // The quest box hidden above comes back through this callback. Main is looked up when
            // the callback runs, not captured now, since the sub-scene may have changed while the
            // item box was open.
            ItemManager::Inst().UpdateExecItemOpen(
                answer.itemBoxKey, [weak = weak_from_this(), uid = answer.uid] {
                    auto self = weak.lock();
                    EventMainScene* m = self ? self->mainScene() : nullptr;
                    if (m)
                        m->OnRefrshRecvQuestBoxUI(
                            dynamic_cast<EventQuestInfo*>(EventManager::Inst().GetEventInfoByUID(uid)));
                });
            return true;
        }
        case PROTOCOL_TYPE::A_EVENT_REWARD_VICTORY: {
            RewardAnswer answer;
            const Net::Result result = GProtocol::OnRecv_A_EVENT_REWARD_VICTORY(reader, answer);
            events.ApplyVictoryReward(answer);
            if (!result.isOK()) return Failed("A_EVENT_REWARD_VICTORY", result, 908020), true;
            EventVictoryBoxUI::SetActiveUI(false);
            // The victory count of the claimed reward travels with the callback, so that
            // FindByVicCount can find the matching entry in the event as it stands then.
            ItemManager::Inst().UpdateExecItemOpen(
                answer.itemBoxKey, [weak = weak_from_this(), uid = answer.uid, count = answer.value] {
                    auto self = weak.lock();
                    EventMainScene* m = self ? self->mainScene() : nullptr;
                    auto* info = dynamic_cast<EventVictoryInfo*>(EventManager::Inst().GetEventInfoByUID(uid));
                    if (m && info) m->OnRefreshRecvVictoryBoxUI(info->FindByVicCount(count));
                });
            return true;
        }
        case PROTOCOL_TYPE::A_EVENT_COMPLETE: {
            RewardAnswer answer;
            const Net::Result result = GProtocol::OnRecv_A_EVENT_COMPLETE(reader, answer);
            events.ApplyComplete(answer);
            if (!result.isOK()) return Failed("A_EVENT_COMPLETE", result, 908020), true;
            // The final reward's box opens whenever it has a key, whichever box asked for it.
            if (answer.itemBoxKey <= 0) {
                if (main) main->RefreshComplete();
                return true;
            }
            // Must be read before the box is hidden, because afterwards IsActiveUI could no longer
            // tell that it had been open. The callback uses the remembered value to bring back the
            // quest box only if it was showing.
            const bool questBox = MainUI::IsActiveUI(UI::EventQuestBoxUI);
            if (questBox) EventQuestBoxUI::SetActiveUI(false);
            ItemManager::Inst().UpdateExecItemOpen(
                answer.itemBoxKey, [weak = weak_from_this(), uid = answer.uid, questBox] {
                    auto self = weak.lock();
                    EventMainScene* m = self ? self->mainScene() : nullptr;
                    if (!m) return;
                    m->RefreshComplete();
                    if (questBox)
                        m->OnRefrshRecvQuestBoxUI(
                            dynamic_cast<EventQuestInfo*>(EventManager::Inst().GetEventInfoByUID(uid)));
                });
            return true;
        }
        case PROTOCOL_TYPE::A_EVENT_RESET_CHALLANGE: {
            ResetAnswer answer;
            const Net::Result result = GProtocol::OnRecv_A_EVENT_RESET_CHALLANGE(reader, answer);
            EventInfo* info = events.ApplyReset(answer);
            if (!result.isOK()) {
                if (result.server() == 1) Notice(908020);
                if (result.server() == 2) Notice(922032);
                return true;
            }
            if (info) {
                MainTopUI::RefreshMoney();
                EventVictoryBoxUI::Refresh(dynamic_cast<EventVictoryInfo*>(info));
            }
            MainTopUI::RefreshMoney();
            Notice(908028);
            return true;
        }
        default:
            return false;
    }
}

// Handles the seasonal event by the same steps as OnRecvEvent, with its own boxes. Claiming a
// reward closes both boxes until the item box has finished, while a point update or an unlock
// refreshes them in place.
bool EventSceneProtocol::OnRecvSeasonal(std::uint16_t pType, PacketRead& reader) {
    EventManager& events = EventManager::Inst();
    EventMainScene* main = mainScene();
    switch (static_cast<PROTOCOL_TYPE>(pType)) {
        case PROTOCOL_TYPE::A_EVENT_INFO_SEASON: {
            SeasonInfoAnswer answer;
            const Net::Result result = GProtocol::OnRecv_A_EVENT_INFO_SEASON(reader, answer);
            EventSeasonalInfo* info = events.ApplySeasonInfo(answer);
            if (!result.isOK()) return Failed("A_EVENT_INFO_SEASON", result, 908011, 908013), true;
            if (main) main->OnOpenSeasonalEventBox(info);
            return true;
        }
        case PROTOCOL_TYPE::A_EVENT_UPDATE_SEASON: {
            SeasonUpdateAnswer answer;
            const Net::Result result = GProtocol::OnRecv_A_EVENT_UPDATE_SEASON(reader, answer);
            events.ApplySeasonUpdate(answer);
            if (!result.isOK()) return SeasonFailed(result), true;
            SeasonalEventBoxUI::RefreshAddPoint();
            MainTopUI::RefreshMoney();
            return true;
        }
        case PROTOCOL_TYPE::A_EVENT_REWARD_SEASON: {
            SeasonRewardAnswer answer;
            const Net::Result result = GProtocol::OnRecv_A_EVENT_REWARD_SEASON(reader, answer);
            events.ApplySeasonReward(answer);
            if (!result.isOK()) {
                // The flag must not outlive a refused claim. Its other reset is in
                // OnSeasonalItemOpenFinish, which runs only after a successful one, so a leftover
                // flag would refresh the menu box after some later reward.
                if (main) main->isMenuReward = false;
                return Failed("A_EVENT_REWARD_SEASON", result, 908011, 908013), true;
            }
            // Closed first: a reward without a box finishes at once and shows them again.
            SeasonalEventBoxUI::CloseBox();
            SeasonalEventMenuBoxUI::CloseBox();
            ItemManager::Inst().UpdateExecItemOpen(answer.itemBoxKey, [weak = weak_from_this()] {
                if (auto self = weak.lock()) self->OnSeasonalItemOpenFinish();
            });
            return true;
        }
        case PROTOCOL_TYPE::A_EVENT_SPECIAL_UNLOCK_SEASON: {
            SpecialUnlockAnswer answer;
            const Net::Result result = GProtocol::OnRecv_A_EVENT_SPECIAL_UNLOCK_SEASON(reader, answer);
            events.ApplySpecialUnlock(answer);
            if (!result.isOK()) return Failed("A_EVENT_SPECIAL_UNLOCK_SEASON", result, 908011, 908013), true;
            SeasonalEventBoxUI::Refresh(true);
            SeasonalEventMenuBoxUI::Refresh(true);
            return true;
        }
        default:
            return false;
    }
}

// Handles the slot event. A spin and a stack reward both end in OnSlotItemOpenFinish, but the spin
// gets there through the reel animation and the stack reward directly through the item box.
bool EventSceneProtocol::OnRecvSlot(std::uint16_t pType, PacketRead& reader) {
    EventManager& events = EventManager::Inst();
    EventMainScene* main = mainScene();
    switch (static_cast<PROTOCOL_TYPE>(pType)) {
        case PROTOCOL_TYPE::A_EVENT_INFO_SLOT: {
            SlotInfoAnswer answer;
            const Net::Result result = GProtocol::OnRecv_A_EVENT_INFO_SLOT(reader, answer);
            EventSlotInfo* info = events.ApplySlotInfo(answer);
            if (!result.isOK()) return Failed("A_EVENT_INFO_SLOT", result, 908011, 908013), true;
            if (main) main->OnOpenSlotEventBox(info);
            return true;
        }
        case PROTOCOL_TYPE::A_EVENT_UPDATE_SLOT: {
            SlotSpinAnswer answer;
            const Net::Result result = GProtocol::OnRecv_A_EVENT_UPDATE_SLOT(reader, answer);
            events.ApplySlotSpin(answer);
            if (!result.isOK()) return SlotFailed("A_EVENT_UPDATE_SLOT", result), true;
            EventSlotInfo* info = dynamic_cast<EventSlotInfo*>(events.GetEventInfoByUID(answer.uid));
            SlotEventBoxUI::Refresh(info);
            // The item box key is passed to the animation and not opened here. Open may return
            // null, in which case no finish callback is set and OnSlotItemOpenFinish does not run
            // for this spin.
            if (EffectSlotEventAniUI* reels = EffectSlotEventAniUI::Open(info, answer.itemBoxKey))
                reels->onSlotBoxOpenFinish = [weak = weak_from_this()] {
                    if (auto self = weak.lock()) self->OnSlotItemOpenFinish();
                };
            return true;
        }
        case PROTOCOL_TYPE::A_EVENT_STACKREWARD_SLOT: {
            StackRewardAnswer answer;
            const Net::Result result = GProtocol::OnRecv_A_EVENT_STACKREWARD_SLOT(reader, answer);
            events.ApplyStackReward(answer);
            if (!result.isOK()) return SlotFailed("A_EVENT_STACKREWARD_SLOT", result), true;
            SlotEventBoxUI::Refresh(dynamic_cast<EventSlotInfo*>(events.GetEventInfoByUID(answer.uid)));
            SlotEventBoxUI::Close();
            SlotRewardBoxUI::Close();
            ItemManager::Inst().UpdateExecItemOpen(answer.itemBoxKey, [weak = weak_from_this()] {
                if (auto self = weak.lock()) self->OnSlotItemOpenFinish();
            });
            return true;
        }
        default:
            return false;
    }
}

// Last step of A_EVENT_MATCHOVER, reached either directly or after the item box closes. The
// victory box is shown again even if the id no longer leads to a victory event, and only its
// refresh is skipped then.
void EventSceneProtocol::OnRewardFinish(int eventUID) {
    EventVictoryBoxUI::SetActiveUI(true);
    if (auto* info = dynamic_cast<EventVictoryInfo*>(EventManager::Inst().GetEventInfoByUID(eventUID))) {
        MainTopUI::RefreshMoney();
        EventVictoryBoxUI::Refresh(info);
    }
    MainTopUI::RefreshMoney();
}

void EventSceneProtocol::OnSeasonalItemOpenFinish() {
    MainTopUI::RefreshMoney();
    Notice(951001);
    SeasonalEventBoxUI::Refresh(true);
    EventMainScene* main = mainScene();
    // The menu box is refreshed only if the claim had set isMenuReward, and the flag is cleared
    // after this test so that the next reward starts without it. Without Main the seasonal box is
    // still refreshed, but the menu box is left alone.
    if (main && main->isMenuReward) SeasonalEventMenuBoxUI::Refresh(true);
    if (main) main->isMenuReward = false;
}

void EventSceneProtocol::OnSlotItemOpenFinish() {
    // Refreshes without naming an event, as neither of the callbacks that lead here carries an id.
    SlotEventBoxUI::Refresh();
    MainTopUI::RefreshMoney();
    Notice(951001);
}
