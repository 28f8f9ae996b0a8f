/*
 * Receives the lobby's messages while the league scene is up and carries a match search from the
 * queue to a loaded match. League answers are stored in LeagueManager and shown by refreshing the
 * scene or opening a box. A search normally runs through Idle, Requested, Searching, Found,
 * LoggedIn and Starting; Stopping waits for the queue's exit answer. The handlers compare state_
 * with the step they belong to and drop what comes at the wrong time. The match server has its own
 * connection, ASERVER, with its own receiver.
 */
#include "screens/content/LeagueSceneProtocol.h"

#include <fmt/core.h>

#include "engine/DeviceClock.h"
#include "engine/Log.h"
#include "foundation/EnumName.h"
#include "match/flow/DataLoader.h"
#include "match/flow/GameData.h"
#include "match/flow/GameLoader.h"
#include "match/flow/GameModule.h"
#include "match/flow/MatchProtocol.h"
#include "match/flow/NetPlayModule.h"
#include "net/GProtocol.h"
#include "net/LeagueInfo.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PROTOCOL_TYPE_AX.h"
#include "net/PacketRead.h"
#include "screens/content/LeagueManager.h"
#include "screens/content/LeagueRankPopupUI.h"
#include "screens/content/LeagueRankSetInfo.h"
#include "screens/content/LeagueScene.h"
#include "screens/content/LeagueSceneManager.h"
#include "screens/content/LeagueSearchUI.h"
#include "screens/content/QuestBoxUI.h"
#include "screens/content/QuestInfo.h"
#include "screens/shop/account/DataGlobalProtocol.h"
#include "tables/PlayerDataManager.h"
#include "tables/StadiumTBL.h"
#include "ui/MatchSetup.h"
#include "ui/MessageNotiUI.h"

namespace {

using Net::GProtocol;

// The queue's answer that the league must be entered afresh.
constexpr int kQueueRestart = 3;
using Net::LeagueMessages::MatchTeam;

// Position and index go into the pitcher or the batter fields by the player's table row, not by
// the message. A player without a row is still added, with id, level and costume but no position.
std::vector<xPlayerData> LoadPlayers(const MatchTeam& team) {
    std::vector<xPlayerData> players;
    players.reserve(team.listPlayer.size());
    for (const Net::LeagueMessages::MatchPlayer& p : team.listPlayer) {
        xPlayerData data;
        data.playerTID = p.playerID;
        data.level = p.playerLv;
        data.costumeID = p.costumeID;
        if (std::shared_ptr<const PlayerData> row = PlayerDataManager::Inst().GetData(p.playerID)) {
            if (row->positionType == PositionType::Pitcher) {
                data.pitcher_pos = p.position;
                data.pitcher_idx = p.index;
            } else {
                data.batter_pos = p.position;
                data.batter_idx = p.index;
            }
        }
        players.push_back(std::move(data));
    }
    return players;
}

xTeamLoadData LoadTeam(const MatchTeam& team, bool isUserTeam) {
    xTeamLoadData data;
    data.userID = team.userKey;
    data.teamName = team.userName;
    data.countryCode = team.country;
    data.isUserTeam = isUserTeam;
    data.players = LoadPlayers(team);
    return data;
}

}  // namespace

// The object has to be owned by a shared_ptr: the receivers below are made from weak_from_this,
// which gives an empty pointer otherwise, and then no message would reach this object.
std::shared_ptr<LeagueSceneProtocol> LeagueSceneProtocol::Create(Net::AccountMessages::AccountLogin login) {
    return std::shared_ptr<LeagueSceneProtocol>(new LeagueSceneProtocol(std::move(login)));
}

bool LeagueSceneProtocol::Initialize(LeagueScene* owner) {
    if (!owner) {
        engine::Log::Error("[PROTOCOL] League scene object failed!");
        return false;
    }
    scene = owner;
    // The lobby's messages come here from this call on. A match connection left from before is
    // then emptied and closed, so a new search starts without old match messages.
    Register();
    NetworkManager& net = NetworkManager::Inst();
    net.ResetQ(SERVER_TYPE::ASERVER);
    net.Disconnect(SERVER_TYPE::ASERVER);
    return true;
}

// Gives the lobby receiver back to the global protocol, so that messages are still handled once
// the league scene is gone.
void LeagueSceneProtocol::Destroy() {
    scene = nullptr;
    NetworkManager::Inst().CallBackRecv([](std::uint16_t type, PacketRead& reader) {
        DataGlobalProtocol::Inst().OnRecvMessage(type, reader);
    });
}

void LeagueSceneProtocol::Refresh() {
    if (LeagueScene* s = scene.get()) s->Refresh();
}

// Returns true for each type it knows, even when the answer reports an error, because the reader
// has been used up by then and no other handler may read it again. False means the message is
// still unread.
bool LeagueSceneProtocol::OnRecvLeague(std::uint16_t pType, PacketRead& reader) {
    LeagueManager& league = LeagueManager::Inst();
    switch (static_cast<PROTOCOL_TYPE>(pType)) {
        case PROTOCOL_TYPE::A_LEAGUE: {
            Net::LeagueMessages::LeagueInfo info;
            // A failed answer leaves the held information and the screen as they were.
            if (!GProtocol::OnRecv_A_LEAGUE(reader, info).isOK()) return true;
            league.leagueInfo = info;
            Refresh();
            return true;
        }
        case PROTOCOL_TYPE::A_LEAGUE_START: {
            const Net::Result result = GProtocol::OnRecv_A_LEAGUE_START(reader);
            // The start answer brings no league state with it, so the state is asked for; the
            // A_LEAGUE answer then stores it and refreshes the scene.
            if (result.isOK())
                GProtocol::OnSend_R_LEAGUE().Log();
            else
                engine::Log::Error("#League Start ErrorNo. {0}", result.server());
            return true;
        }
        case PROTOCOL_TYPE::A_LEAGUE_END: {
            int key = 0;
            const Net::Result result = GProtocol::OnRecv_A_LEAGUE_END(reader, key);
            if (!result.isOK()) {
                engine::Log::Error("#League End ErrorNo. {0}", result.server());
                return true;
            }
            // The result is stored before Refresh, since the sub-scene is only told to refresh and
            // gets no data passed. The cases below keep the same order.
            league.leagueEndItemBoxKey = key;
            Refresh();
            return true;
        }
        case PROTOCOL_TYPE::A_LEAGUE_MATCHOVER: {
            Net::LeagueMessages::LeagueMatchOver over;
            const Net::Result result = GProtocol::OnRecv_A_LEAGUE_MATCHOVER(reader, over);
            if (!result.isOK()) {
                engine::Log::Error("#League MatchOver ErrorNo. {0}", result.server());
                return true;
            }
            league.leagueMatchOver = over;
            Refresh();
            return true;
        }
        case PROTOCOL_TYPE::A_LEAGUE_WINREWARD: {
            Net::LeagueMessages::LeagueWinReward reward;
            const Net::Result result = GProtocol::OnRecv_A_LEAGUE_WINREWARD(reader, reward);
            if (!result.isOK()) {
                engine::Log::Error("#League WinReward ErrorNo. {0}", result.server());
                return true;
            }
            league.leagueWinReward = reward;
            Refresh();
            return true;
        }
        case PROTOCOL_TYPE::A_LEAGUE_WINGAUGE: {
            Net::LeagueMessages::LeagueWinGauge gauge;
            const Net::Result result = GProtocol::OnRecv_A_LEAGUE_WINGAUGE(reader, gauge);
            if (!result.isOK()) {
                engine::Log::Error("#League WinGauge ErrorNo. {0}", result.server());
                return true;
            }
            league.leagueWinGauge = gauge;
            Refresh();
            return true;
        }
        case PROTOCOL_TYPE::A_LEAGUE_RANKER: {
            std::uint8_t bPrev = 0;
            GProtocol::OnRecv_A_LEAGUE_RANKER(reader, bPrev, league.leagueRanker);
            auto setInfo = std::make_shared<LeagueRankSetInfo>();
            setInfo->SetRankerData(league.leagueRanker, bPrev != 0);
            if (LeagueRankPopupUI* popup = LeagueRankPopupUI::Open(setInfo)) {
                // Neither callback captures this object, so both can be used for as long as the
                // popup lives. Another page asked for here comes back as a new A_LEAGUE_RANKER and
                // runs through this case again.
                popup->onClickInfo = [](int userKey, std::uint8_t division) {
                    GProtocol::OnSend_R_OPPONENT_INFO(userKey, division).Log();
                };
                popup->onClickPrevRank = [](std::uint8_t prev, int page) {
                    GProtocol::OnSend_R_LEAGUE_RANKER(prev, page).Log();
                };
            }
            return true;
        }
        case PROTOCOL_TYPE::A_LEAGUE_MATCHHISTORY:
            // The list is read straight into the held history, which is what OnHistory opens its
            // box over.
            if (!GProtocol::OnRecv_A_LEAGUE_MATCHHISTORY(reader, league.leagueMatchHistory).isOK()) {
                MessageNotiUI::Active(911041, 2.0f, true, nullptr);
                return true;
            }
            if (LeagueScene* s = scene.get()) s->OnHistory();
            return true;
        case PROTOCOL_TYPE::A_LEAGUE_MATCHHISTORY_LINEUP: {
            Net::LeagueMessages::LeagueMatchHistoryLineup lineup;
            GProtocol::OnRecv_A_LEAGUE_MATCHHISTORY_LINEUP(reader, lineup);
            league.leagueMatchHistoryLineup = lineup;
            if (LeagueScene* s = scene.get()) s->OnHistoryLineup();
            return true;
        }
        default:
            return false;
    }
}

void LeagueSceneProtocol::Register() {
    // A shared pointer in the callback would keep this object alive after the scene has let go of
    // it; the weak one lets the message fall away instead.
    NetworkManager::Inst().CallBackRecv([weak = weak_from_this()](std::uint16_t type, PacketRead& reader) {
        if (auto self = weak.lock()) self->OnRecvMessage(type, reader);
    });
}

// Asks to enter the queue. A second press finds the state no longer Idle and sends nothing, while
// a failed send leaves it Idle, so the player can try again.
void LeagueSceneProtocol::SearchStart() {
    if (state_ != SearchState::Idle) return;
    if (GProtocol::OnSend_R_LEAGUE_Q_ENTER().isOK()) state_ = SearchState::Requested;
}

void LeagueSceneProtocol::SearchStop() {
    // A countdown that runs out after the hand-over still tells the lobby; the match goes on if
    // its data comes.
    if (state_ == SearchState::Found || state_ == SearchState::LoggedIn) {
        GProtocol::OnSend_R_LEAGUE_Q_EXIT().Log();
        return;
    }
    // Only a running search moves to Stopping, and it stays there until A_LEAGUE_Q_EXIT brings it
    // back to Idle. If the send fails the search counts as still running and can be stopped again.
    if (state_ != SearchState::Searching) return;
    if (GProtocol::OnSend_R_LEAGUE_Q_EXIT().isOK()) state_ = SearchState::Stopping;
}

// The common end of a search that fails after the match server was named. The state becomes
// Stopping whether or not the request goes out, and the exit answer brings it back to Idle. It
// closes no connection, so callers that have one open disconnect first.
void LeagueSceneProtocol::AbandonSearch() {
    state_ = SearchState::Stopping;
    GProtocol::OnSend_R_LEAGUE_Q_EXIT();
}

// Keeps the same contract as OnRecvLeague: true means the message was used up. A refresh or reward
// that fails shows the server's code for two seconds and leaves the quest box as it is.
bool LeagueSceneProtocol::OnRecvQuest(std::uint16_t pType, PacketRead& reader) {
    switch (static_cast<PROTOCOL_TYPE>(pType)) {
        case PROTOCOL_TYPE::A_QUEST: {
            Net::QuestMessages::QuestList list;
            GProtocol::OnRecv_A_QUEST(reader, list);
            QuestBoxUI::Open(QuestInfo::FromMessage(list));
            return true;
        }
        case PROTOCOL_TYPE::A_QUEST_REFRESH: {
            Net::QuestMessages::QuestRefresh answer;
            const Net::Result result = GProtocol::OnRecv_A_QUEST_REFRESH(reader, answer);
            if (!result.isOK()) {
                MessageNotiUI::Active(fmt::format("quest refresh error : {0}", result.server()), 2.0f, true,
                                      nullptr);
                return true;
            }
            QuestBoxUI::Refresh({answer.questUID, answer.questID, answer.maxValue, answer.refreshSecond});
            MessageNotiUI::Active(911071, 2.0f, true, nullptr);
            return true;
        }
        case PROTOCOL_TYPE::A_QUEST_REWARD: {
            int boxKey = 0;
            const Net::Result result = GProtocol::OnRecv_A_QUEST_REWARD(reader, boxKey);
            if (!result.isOK()) {
                MessageNotiUI::Active(fmt::format("quest reward error : {0}", result.server()), 2.0f, true,
                                      nullptr);
                return true;
            }
            QuestBoxUI::OnReward(boxKey);
            return true;
        }
        default:
            return false;
    }
}

void LeagueSceneProtocol::OnRecvMessage(std::uint16_t pType, PacketRead& reader) {
    // Both handlers leave the reader untouched when they return false, so the message can be
    // offered to one after the other and then to the queue cases.
    if (OnRecvLeague(pType, reader) || OnRecvQuest(pType, reader)) return;
    switch (static_cast<PROTOCOL_TYPE>(pType)) {
        case PROTOCOL_TYPE::A_LEAGUE_Q_ENTER: {
            // The message is read before the state is tested, and an answer that no request is
            // waiting for changes no state and opens no window. An error puts the search back to
            // Idle, ready for another SearchStart.
            const Net::Result result = GProtocol::OnRecv_A_LEAGUE_Q_ENTER(reader, searchSecond_);
            if (state_ != SearchState::Requested) return;
            state_ = result.isOK() ? SearchState::Searching : SearchState::Idle;
            if (result.isOK() && scene.get()) {
                // The search window gets a pointer into the held information, or null when none is
                // held.
                const auto& info = LeagueManager::Inst().leagueInfo;
                LeagueSearchUI::RefreshLeague(true, info ? &*info : nullptr, searchSecond_);
            }
            if (result.server() == kQueueRestart) {
                MessageNotiUI::Active(911055, 2.0f, true, nullptr);
                // The manager is tested too, because this receiver is registered before the scene
                // has made its manager.
                if (LeagueScene* s = scene.get(); s && s->sceneMgr())
                    s->sceneMgr()->Change(LeagueSubSceneType::Init, true);
            }
            return;
        }
        case PROTOCOL_TYPE::A_LEAGUE_Q_EXIT:
            if (GProtocol::OnRecv_A_LEAGUE_Q_EXIT(reader).isOK() && scene.get()) LeagueSearchUI::Close();
            // Only Stopping falls back to Idle. After a stop sent in Found or LoggedIn the state
            // stays, so the connection to the match server can still lead to the match.
            if (state_ == SearchState::Stopping) state_ = SearchState::Idle;
            return;
        case PROTOCOL_TYPE::E_MATCH_SERVER:
            return OnMatchServer(reader);
        default:
            DataGlobalProtocol::Inst().OnRecvMessage(pType, reader);
    }
}

void LeagueSceneProtocol::OnMatchServer(PacketRead& reader) {
    Net::LeagueMessages::MatchSvrInfo info;
    GProtocol::OnRecv_E_MATCH_SERVER(reader, info);
    // Stopping is accepted as well: a match can be found while the exit request is still on its
    // way, and it is then taken up. In the other states the message is dropped.
    if (state_ != SearchState::Searching && state_ != SearchState::Stopping) {
        engine::Log::Warning("league: E_MATCH_SERVER without a search: dropped");
        return;
    }
    if (info.matchSvrAdress.empty() || info.matchSvrPort == 0) {
        engine::Log::Warning("league: E_MATCH_SERVER without an address: the search ends");
        return AbandonSearch();
    }
    // Stored only after the address has been checked, so ConnectMatchServer and Rejoin can use
    // svrInfo without testing it again.
    LeagueManager::Inst().svrInfo = info;
    ConnectMatchServer();
}

// Joins the same match once more with the stored server data. It is open only in Starting, when
// match data has already been accepted once; in another state it returns false and touches
// nothing. The old connection is emptied and closed first, then connect, login and match data run
// again from Found.
bool LeagueSceneProtocol::Rejoin() {
    if (state_ != SearchState::Starting) return false;
    NetworkManager& net = NetworkManager::Inst();
    net.ResetQ(SERVER_TYPE::ASERVER);
    net.Disconnect(SERVER_TYPE::ASERVER);
    ConnectMatchServer();
    return true;
}

void LeagueSceneProtocol::ConnectMatchServer() {
    const LeagueManager& league = LeagueManager::Inst();
    // Set before connecting, because OnConnectServerA ignores a result in any state but Found. The
    // receiver is likewise in place before the connection can deliver its first message.
    state_ = SearchState::Found;
    NetworkManager& net = NetworkManager::Inst();
    net.UpdateAddress(SERVER_TYPE::ASERVER, league.svrInfo.matchSvrAdress, league.svrInfo.matchSvrPort);
    net.CallBackRecvAx([weak = weak_from_this()](std::uint16_t type, PacketRead& r) {
        if (auto self = weak.lock()) self->OnRecvMessageAX(type, r);
    });
    net.ConnectToServerEx(
        [weak = weak_from_this()](NetworkResult result) {
            if (auto self = weak.lock()) self->OnConnectServerA(result);
        },
        SERVER_TYPE::ASERVER);
    engine::Log::Output("#Network Arena Svr {0} Port {1}", league.svrInfo.matchSvrAdress,
                        league.svrInfo.matchSvrPort);
}

void LeagueSceneProtocol::OnConnectServerA(const NetworkResult& result) {
    // A result that comes after the search has left Found is ignored.
    if (state_ != SearchState::Found) return;
    if (!result.bResult) {
        engine::Log::Warning("#Network Arena Connect Failed!!");
        return AbandonSearch();
    }
    engine::Log::Output("#Network Arena Connect Success!!");
    // The login is copied, so the stored one keeps its values and each connection sends the device
    // time of its own moment. The matchUID from E_MATCH_SERVER goes along with it.
    Net::AccountMessages::AccountLogin now = login;
    now.deviceTime = engine::DeviceClock::Now().ToOADate();
    if (!GProtocol::OnSend_R_ACCOUNT_LOGIN(now, LeagueManager::Inst().svrInfo.matchUID).isOK()) {
        engine::Log::Warning("#Network Arena Login Failed!!");
        NetworkManager::Inst().Disconnect(SERVER_TYPE::ASERVER);
        AbandonSearch();
    }
}

void LeagueSceneProtocol::OnRecvMessageAX(std::uint16_t pType, PacketRead& reader) {
    switch (static_cast<PROTOCOL_TYPE_AX>(pType)) {
        case PROTOCOL_TYPE_AX::A_ACCOUNT_LOGIN: {
            const Net::Result result = GProtocol::OnRecv_A_ACCOUNT_LOGIN_AX(reader);
            // Only the login that Found is waiting for counts; success opens the way for
            // E_MATCH_DATA, which is accepted in LoggedIn alone.
            if (state_ != SearchState::Found) return;
            if (result.isServerOK()) {
                state_ = SearchState::LoggedIn;
                engine::Log::Output("#Network Arena Login Success!!");
                return;
            }
            // The window closes at once instead of waiting for the queue's exit answer, which
            // AbandonSearch asks for below.
            if (scene.get()) LeagueSearchUI::Close();
            NetworkManager::Inst().Disconnect(SERVER_TYPE::ASERVER);
            // Code 4: the match is gone; the league's own state says what comes next.
            if (result.server() == 4) GProtocol::OnSend_R_LEAGUE().Log();
            engine::Log::Warning("#Network Arena Login Failed!!");
            return AbandonSearch();
        }
        case PROTOCOL_TYPE_AX::E_MATCH_DATA:
            return OnMatchData(reader);
        // Before the match is loaded there is nothing to apply these to, so they are logged and
        // their contents stay unread.
        case PROTOCOL_TYPE_AX::E_USER_STATUS:
        case PROTOCOL_TYPE_AX::E_MATCH_STATUS:
            engine::Log::Output("league: {0} before the match",
                                EnumToString(static_cast<PROTOCOL_TYPE_AX>(pType)));
            return;
        default:
            DataGlobalProtocol::Inst().OnRecvMessageAx(pType, reader);
    }
}

void LeagueSceneProtocol::OnMatchData(PacketRead& reader) {
    Net::LeagueMessages::MatchData data;
    GProtocol::OnRecv_E_MATCH_DATA(reader, data);
    // LoggedIn is left as soon as the data is accepted, so a second E_MATCH_DATA on the same login
    // is dropped here and the match isn't started twice.
    if (state_ != SearchState::LoggedIn) {
        engine::Log::Warning("league: E_MATCH_DATA before the match login: dropped");
        return;
    }
    // The mode is checked before ApplyMatchData casts it to GameMode. Exactly one side must be the
    // user's: away true with home false passes, while both true or both false is dropped. The
    // state stays LoggedIn, so a later message can still start the match.
    if (data.matchMode > static_cast<std::uint8_t>(GameMode::Tutorial) ||
        data.awayIsUser == data.homeIsUser) {
        engine::Log::Warning("league: E_MATCH_DATA with mode {0} and user sides {1}/{2}: dropped",
                             data.matchMode, data.awayIsUser, data.homeIsUser);
        return;
    }
    if (!StadiumTBL::GetDicData().Contains(data.matchStadiumID)) {
        // Without its park the match has no formation: nobody would stand on the field.
        engine::Log::Warning("league: E_MATCH_DATA with stadium {0}, which is none of ours: the search ends",
                             data.matchStadiumID);
        NetworkManager::Inst().Disconnect(SERVER_TYPE::ASERVER);
        return AbandonSearch();
    }
    auto setup = std::make_shared<MatchSetup>();
    if (!ApplyMatchData(data, login, *setup)) {
        engine::Log::Warning("league: the match data does not make two teams: the search ends");
        NetworkManager::Inst().Disconnect(SERVER_TYPE::ASERVER);
        return AbandonSearch();
    }
    // Set before the hand-over: Rejoin works in this state only, and SearchStop sends nothing from
    // here on.
    state_ = SearchState::Starting;
    engine::Log::Output("#Network Arena Match Data away{0} vs home{1} Success!!", data.away.userKey,
                        data.home.userKey);
    if (onGameStart) onGameStart(std::move(setup));
}

// Builds both teams and fills setup for the match scene. It returns false without a data manager
// or when the loader refuses the teams; LeagueManager's match data and part of setup are written
// by then, and the caller lets that setup go.
bool LeagueSceneProtocol::ApplyMatchData(const Net::LeagueMessages::MatchData& data,
                                         const Net::AccountMessages::AccountLogin& login, MatchSetup& setup) {
    LeagueManager::Inst().matchData = data;
    GameData::OnMatchMode(static_cast<GameMode>(data.matchMode), GameSubMode::None);
    const std::shared_ptr<DataManager>& dataMgr = GameData::matchDataMgr();
    setup.dataMgr = dataMgr;
    setup.matchData = data;
    DataLoader loader;
    loader.stadiumTID = data.matchStadiumID;
    loader.awayTeamData = LoadTeam(data.away, data.awayIsUser);
    loader.homeTeamData = LoadTeam(data.home, data.homeIsUser);
    if (!dataMgr || !loader.ApplyMatchData(dataMgr.get())) return false;
    // The match server states the game itself (E_MATCH_INFO) to a player who joins it under way.
    auto resume = std::make_shared<Match::GameLoader>();
    // This loader carries only the net mode and the two user ids, no score or inning.
    resume->isNetMode = true;
    resume->awayTeamInfo.userID = data.away.userKey;
    resume->homeTeamInfo.userID = data.home.userKey;
    dataMgr->ApplyGameLoader(std::move(resume));
    dataMgr->SetModuleType(PlayModuleType::NetPlay);
    // The factory belongs to the NetPlay type chosen just above; each call makes a new module.
    GameModule::Register(PlayModuleType::NetPlay, [] { return std::make_unique<Match::NetPlayModule>(); });
    // The callbacks hold a copy of the login and not this protocol, which goes away with the
    // league scene while the match still needs them.
    dataMgr->onNetMatch = [account = login](Match::MatchProtocol& protocol) {
        protocol.sendLogin = [account] {
            // The time is taken at each call, and matchUID is read at that moment too, so a
            // repeated login sends current values.
            Net::AccountMessages::AccountLogin now = account;
            now.deviceTime = engine::DeviceClock::Now().ToOADate();
            GProtocol::OnSend_R_ACCOUNT_LOGIN(now, LeagueManager::Inst().svrInfo.matchUID);
        };
        protocol.onMatchEnd = [](const Match::MatchProtocol::MatchEnd& end) {
            LeagueManager::Inst().OnMatchEnd(end);
        };
        protocol.showNotice = [](int textID, float seconds) {
            MessageNotiUI::Active(textID, seconds, true, nullptr);
        };
    };
    return true;
}
