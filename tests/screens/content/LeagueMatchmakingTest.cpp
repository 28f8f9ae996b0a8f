#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "foundation/EnumNames.h"
#include "foundation/SingletonRegistry.h"
#include "match/characters/FieldType.h"
#include "match/fielding/PacketHandler.h"
#include "match/flow/BoxScoreTally.h"
#include "match/flow/Change.h"
#include "match/flow/DataManager.h"
#include "match/flow/GameData.h"
#include "match/flow/GameLoader.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameModule.h"
#include "match/flow/HeadlessMatch.h"
#include "match/flow/MatchProtocol.h"
#include "match/flow/MatchReport.h"
#include "match/flow/MatchResult.h"
#include "match/flow/NetPlayModule.h"
#include "match/situation/GameInfo.h"
#include "match/situation/GameScoreboard.h"
#include "match/situation/GameStateType.h"
#include "match/situation/HitResult.h"
#include "match/situation/InningType.h"
#include "match/situation/MatchStatus.h"
#include "net/Config.h"
#include "net/EventMessages.h"
#include "net/GProtocol.h"
#include "net/LeagueInfo.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PROTOCOL_TYPE_AX.h"
#include "net/Packet.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "screens/content/LeagueManager.h"
#include "screens/content/LeagueSceneProtocol.h"
#include "screens/match/MatchScenes.h"
#include "server/AccountService.h"
#include "server/AccountStore.h"
#include "server/EventService.h"
#include "server/LeagueRecordService.h"
#include "server/LeagueService.h"
#include "server/MatchService.h"
#include "tables/ItemTBL.h"
#include "tables/PlayerTypes.h"
#include "tables/StadiumTBL.h"
#include "tests/match/core/ShippedTablesSuite.h"
#include "tests/support/LocalServer.h"
#include "tests/support/NetClient.h"
#include "ui/AppMaster.h"
#include "ui/MatchSetup.h"

namespace {

using State = LeagueSceneProtocol::SearchState;
using testsupport::LocalServer;
using AX = PROTOCOL_TYPE_AX;
using Bytes = std::vector<std::uint8_t>;

// One game client on a thread of its own (its own world, network client and managers), logged in
// to the lobby as a new account of its guest id, with the league's matchmaking registered.
class LeagueClient {
  public:
    LeagueClient(LocalServer& local, std::string guest) : local(local), guest(std::move(guest)) {}

    // Runs `script` on the client's thread after the login; the thread's world and singletons go
    // with it.
    void Run(std::function<void(LeagueClient&)> script) {
        thread = std::thread([this, script = std::move(script)] {
            engine::Engine::Reset();
            {
                engine::LogCapture capture;
                if (Login()) script(*this);
                lines = capture.lines();
            }
            protocol.reset();
            NetworkManager::Inst().Release();
            // The world first: its scenes' teardown still reaches the thread's singletons.
            engine::World::Release();
            SingletonRegistry::DropThread();
        });
    }
    void Join() { thread.join(); }

    // Steps physics steps until `done`, waiting for the network between them; false after
    // `maxSteps`.
    bool StepUntil(const std::function<bool()>& done, int maxSteps = 3000) {
        for (int step = 0; step < maxSteps; ++step) {
            if (done()) return true;
            NetworkManager::Inst().WaitForNetwork(5);
            engine::Engine::Step(engine::Time::fixedDeltaTime());
        }
        return done();
    }
    bool WaitFor(State state) {
        return StepUntil([&] { return protocol->state() == state; });
    }
    bool Logged(std::string_view text) const {
        for (const engine::LogLine& line : lines)
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }

    // Logs in to the match server as `userID`, without the matchmaking; the answer's code, -1
    // for none.
    int MatchLogin(const std::string& userID, int matchUID) {
        NetworkManager& net = NetworkManager::Inst();
        int result = -1;
        net.CallBackRecvAx([&](std::uint16_t type, PacketRead& reader) {
            if (type == static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::A_ACCOUNT_LOGIN))
                result = Net::GProtocol::OnRecv_A_ACCOUNT_LOGIN_AX(reader).server();
        });
        net.UpdateAddress(SERVER_TYPE::ASERVER, "127.0.0.1", local->matchPort());
        net.ConnectToServerEx([](NetworkResult) {}, SERVER_TYPE::ASERVER);
        if (!StepUntil([&] { return net.IsAuthenticated(SERVER_TYPE::ASERVER); })) return -1;
        Net::AccountMessages::AccountLogin as = login;
        as.userID = userID;
        Net::GProtocol::OnSend_R_ACCOUNT_LOGIN(as, matchUID);
        StepUntil([&] { return result >= 0; });
        net.Disconnect(SERVER_TYPE::ASERVER);
        return result;
    }

    Net::AccountMessages::AccountLogin login;
    std::shared_ptr<LeagueSceneProtocol> protocol;
    bool loggedIn = false;
    bool gameStarted = false;
    Net::LeagueMessages::MatchData data;
    int awayPlayers = 0, homePlayers = 0;
    int stadiumTID = 0;  // the park the set-up plays in
    // The user codes of the server's record the set-up carries (both 0 without one).
    std::pair<int, int> resumeUsers;
    int resultAwayScore = -1;
    bool awayIsUser = false;
    std::vector<engine::LogLine> lines;
    std::vector<NetworkResult> connects;

  private:
    bool Login() {
        NetworkManager& net = NetworkManager::Inst();
        net.Initialize(std::make_shared<testsupport::RecordingNetworkAction>());
        net.UpdateCertificateAuthority(local->certificateFile());
        net.UpdateAddress(SERVER_TYPE::GSERVER, "127.0.0.1", local->lobbyPort());
        LeagueManager::Inst().Initialize();
        login.userID = guest;
        login.version = "1.0.0";
        login.deviceName = "test";
        int loginResult = -1, created = -1, cards = 0;
        net.CallBackRecv([&](std::uint16_t type, PacketRead& reader) {
            switch (static_cast<PROTOCOL_TYPE>(type)) {
                case PROTOCOL_TYPE::A_ACCOUNT_LOGIN: {
                    Net::AccountMessages::LoginAnswer answer;
                    loginResult = Net::GProtocol::OnRecv_A_ACCOUNT_LOGIN(reader, answer).server();
                    break;
                }
                case PROTOCOL_TYPE::A_ACCOUNT_CREATE:
                    created = Net::GProtocol::OnRecv_A_ACCOUNT_CREATE(reader).server();
                    break;
                case PROTOCOL_TYPE::E_LOAD_CARDDATA:
                    ++cards;
                    break;
                default:
                    break;
            }
        });
        net.ConnectToServerEx([this](NetworkResult r) { connects.push_back(r); }, SERVER_TYPE::GSERVER);
        if (!StepUntil([&] { return net.IsAuthenticated(SERVER_TYPE::GSERVER); })) return false;
        Net::GProtocol::OnSend_R_ACCOUNT_LOGIN(login);
        if (!StepUntil([&] { return loginResult >= 0; })) return false;
        if (loginResult == 4) {
            Net::GProtocol::OnSend_R_ACCOUNT_CREATE(1);
            if (!StepUntil([&] { return created >= 0 && cards > 0; }) || created != 0) return false;
        } else if (loginResult != 0 || !StepUntil([&] { return cards > 0; })) {
            return false;
        }
        protocol = LeagueSceneProtocol::Create(login);
        protocol->onGameStart = [this](std::shared_ptr<const MatchSetup> setup) {
            gameStarted = true;
            // The match scene is handed what the lobby made of the match data.
            data = setup->matchData;
            const std::shared_ptr<DataManager>& mgr = setup->dataMgr;
            awayPlayers =
                static_cast<int>(mgr->teamMgr.awayTeam() ? mgr->teamMgr.awayTeam()->players.size() : 0);
            homePlayers =
                static_cast<int>(mgr->teamMgr.homeTeam() ? mgr->teamMgr.homeTeam()->players.size() : 0);
            stadiumTID = mgr->setInfo.stadiumTID;
            if (const auto& resume = mgr->gameLoader; resume && resume->isNetMode)
                resumeUsers = {resume->awayTeamInfo.userID, resume->homeTeamInfo.userID};
            // The match the set-up builds gets the league's login and result record.
            if (mgr->onNetMatch) {
                Match::MatchProtocol matchProtocol(nullptr);
                mgr->onNetMatch(matchProtocol);
                Match::MatchProtocol::MatchEnd end;
                end.awayScore = 7;
                if (matchProtocol.sendLogin && matchProtocol.onMatchEnd) {
                    matchProtocol.onMatchEnd(end);
                    resultAwayScore = LeagueManager::Inst().matchResultInfo.awayScore;
                }
            }
        };
        protocol->Register();
        loggedIn = true;
        return true;
    }

    LocalServer& local;
    std::string guest;
    std::thread thread;
};

class LeagueMatchmakingTest : public ShippedTablesSuite<> {
  protected:
    LeagueMatchmakingTest()
        : local([this](GameServer& server) {
              accounts = std::make_unique<AccountService>(server, "127.0.0.1");
              records = std::make_unique<LeagueRecordService>(server, nullptr);
              matches = std::make_unique<MatchService>(server, *records);
              league = std::make_unique<LeagueService>(server, *matches, "127.0.0.1");
              events = std::make_unique<EventService>(server, nullptr);
              events->PlayMatchesOn(*matches, "127.0.0.1");
              records->isPlaying = [this](int key) { return matches->Playing(key); };
              matches->onStats = [this](int key, const MatchRecord::Stats& stats, bool shutOut) {
                  std::lock_guard lock(statsMutex);
                  ended[key] = {stats, shutOut};
              };
          }) {}

    // Each account's counts of its last ended match, as the match service told them.
    std::map<int, std::pair<MatchRecord::Stats, bool>> Ended() {
        std::lock_guard lock(statsMutex);
        return ended;
    }

    std::mutex statsMutex;
    std::map<int, std::pair<MatchRecord::Stats, bool>> ended;
    std::unique_ptr<AccountService> accounts;
    std::unique_ptr<LeagueRecordService> records;
    std::unique_ptr<MatchService> matches;
    std::unique_ptr<LeagueService> league;
    std::unique_ptr<EventService> events;
    LocalServer local;
};

// Both clients search; each is handed over to the match server and ends with both teams built.
auto SearchUntilStarting = [](LeagueClient& c) {
    c.protocol->SearchStart();
    c.WaitFor(State::Starting);
};

TEST_F(LeagueMatchmakingTest, TwoSearchingAccountsAreHandedOverToOneMatchWithBothTeams) {
    LeagueClient first(local, "GUEST-FIRST"), second(local, "GUEST-SECOND");
    first.Run(SearchUntilStarting);
    second.Run(SearchUntilStarting);
    first.Join();
    second.Join();
    for (LeagueClient* c : {&first, &second}) {
        ASSERT_TRUE(c->loggedIn);
        EXPECT_TRUE(c->gameStarted);
        EXPECT_TRUE(c->Logged("#Network Arena Login Success!!"));
        EXPECT_GE(c->awayPlayers, 9);
        EXPECT_GE(c->homePlayers, 9);
        EXPECT_EQ(c->resultAwayScore, 7);
        // The fielders stand where the park's formation puts them: a park of no row has none.
        const StadiumData* park = StadiumTBL::GetDicData().Find(c->stadiumTID);
        EXPECT_TRUE(park && park->isUsed) << "stadium " << c->stadiumTID;
        EXPECT_EQ(c->resumeUsers, std::pair(c->data.away.userKey, c->data.home.userKey))
            << "the set-up carries the server's record, which the game state fills on a rejoin";
    }
    // One match, seen from its two sides.
    EXPECT_EQ(first.data.away.userKey, second.data.away.userKey);
    EXPECT_EQ(first.data.home.userKey, second.data.home.userKey);
    EXPECT_NE(first.data.away.userKey, first.data.home.userKey);
    EXPECT_NE(first.data.awayIsUser, second.data.awayIsUser);
    EXPECT_NE(first.data.awayIsUser, first.data.homeIsUser);
}

TEST_F(LeagueMatchmakingTest, ALoneSearcherIsPairedAfterTheLoneWaitWithAnAbsentCopyOfHisClub) {
    league->SetLoneWait(std::chrono::milliseconds(300));
    LeagueClient alone(local, "GUEST-ALONE");
    alone.Run(SearchUntilStarting);
    alone.Join();
    league->SetLoneWait(std::chrono::milliseconds(0));
    ASSERT_TRUE(alone.loggedIn);
    EXPECT_TRUE(alone.gameStarted);
    EXPECT_TRUE(local.Logged("a lone player paired with an absent opponent"));
    EXPECT_TRUE(alone.data.awayIsUser);
    EXPECT_FALSE(alone.data.homeIsUser);
    EXPECT_EQ(alone.data.home.userName, LeagueService::kStandInName);
    EXPECT_NE(alone.data.home.userKey, alone.data.away.userKey);
    EXPECT_EQ(alone.homePlayers, alone.awayPlayers);
    // Nobody can log in to the absent side.
    std::optional<int> standIn;
    local->Call([&] { standIn = local->accounts().FindAccount(LeagueService::kStandInDevice); });
    ASSERT_TRUE(standIn);
    EXPECT_EQ(*standIn, alone.data.home.userKey);
}

TEST_F(LeagueMatchmakingTest, ASearchThatRunsOutAfterTheHandOverTellsTheLobbyAndTheMatchStillStarts) {
    bool sent = false;
    LeagueClient first(local, "GUEST-FIRST"), second(local, "GUEST-SECOND");
    first.Run([&](LeagueClient& c) {
        c.protocol->SearchStart();
        ASSERT_TRUE(c.WaitFor(State::Found));
        c.protocol->SearchStop();  // as the panel's countdown does when it ends
        sent = Packet::IsLock(PROTOCOL_TYPE::R_LEAGUE_Q_EXIT);
        c.WaitFor(State::Starting);
    });
    second.Run(SearchUntilStarting);
    first.Join();
    second.Join();
    EXPECT_TRUE(sent);
    EXPECT_TRUE(first.gameStarted);
    EXPECT_TRUE(second.gameStarted);
}

// Match data naming a park the client has none of would have nobody stand on the field: the
// client does not start that match, and its search ends.
TEST_F(LeagueMatchmakingTest, MatchDataOfAnUnknownParkEndsTheSearch) {
    LeagueClient first(local, "GUEST-FIRST"), second(local, "GUEST-SECOND");
    State last = State::Found;
    first.Run([&last](LeagueClient& c) {
        c.protocol->SearchStart();
        ASSERT_TRUE(c.WaitFor(State::Found));
        NetworkManager::Inst().CallBackRecvAx([&c](std::uint16_t type, PacketRead& reader) {
            if (static_cast<AX>(type) != AX::E_MATCH_DATA) return c.protocol->OnRecvMessageAX(type, reader);
            Net::LeagueMessages::MatchData data;
            Net::GProtocol::OnRecv_E_MATCH_DATA(reader, data);
            data.matchStadiumID = 9999;
            PacketWriter w;
            data.Write(w);
            PacketRead changed(w.Bytes());
            c.protocol->OnRecvMessageAX(type, changed);
        });
        c.StepUntil([&] { return c.gameStarted || c.protocol->state() == State::Idle; });
        last = c.protocol->state();
    });
    second.Run(SearchUntilStarting);
    first.Join();
    second.Join();
    EXPECT_FALSE(first.gameStarted);
    EXPECT_EQ(last, State::Idle);
    EXPECT_TRUE(first.Logged("E_MATCH_DATA with stadium 9999, which is none of ours: the search ends"));
}

// A match login refused with code 4 (the match is gone) asks the lobby for the league again; any
// other refusal only ends the search.
TEST_F(LeagueMatchmakingTest, AMatchLoginRefusedWithCodeFourAsksForTheLeagueAgain) {
    for (const std::uint8_t code : {std::uint8_t{4}, std::uint8_t{1}}) {
        bool asked = false;
        State last = State::Found;
        LeagueClient first(local, "GUEST-FIRST"), second(local, "GUEST-SECOND");
        first.Run([&](LeagueClient& c) {
            c.protocol->SearchStart();
            ASSERT_TRUE(c.WaitFor(State::Found));
            NetworkManager::Inst().CallBackRecvAx([&](std::uint16_t type, PacketRead& reader) {
                if (static_cast<AX>(type) != AX::A_ACCOUNT_LOGIN)
                    return c.protocol->OnRecvMessageAX(type, reader);
                PacketWriter w;
                w.Serialize(code);
                PacketRead refused(w.Bytes());
                c.protocol->OnRecvMessageAX(type, refused);
                asked = Packet::IsLock(PROTOCOL_TYPE::R_LEAGUE);
                last = c.protocol->state();
            });
            c.StepUntil([&] { return last != State::Found || c.gameStarted; });
        });
        second.Run([](LeagueClient& c) {
            c.protocol->SearchStart();
            c.StepUntil([&] { return c.protocol->state() == State::Starting; }, 2000);
        });
        first.Join();
        second.Join();
        EXPECT_EQ(asked, code == 4) << int(code);
        EXPECT_EQ(last, State::Stopping) << "the search is given up: " << int(code);
    }
}

TEST_F(LeagueMatchmakingTest, ALeagueAskedForWhileTheMatchIsUnderWayIsPlaying) {
    std::atomic<bool> done{false};
    Net::LeagueMessages::LeagueState asked = Net::LeagueMessages::LeagueState::Invalid;
    LeagueClient first(local, "GUEST-FIRST"), second(local, "GUEST-SECOND");
    first.Run([&](LeagueClient& c) {
        c.protocol->SearchStart();
        ASSERT_TRUE(c.WaitFor(State::Starting));
        Net::GProtocol::OnSend_R_LEAGUE();
        c.StepUntil([] { return !Packet::IsLock(PROTOCOL_TYPE::R_LEAGUE); }, 3000);
        asked = LeagueManager::Inst().leagueState();
        done = true;
    });
    second.Run([&](LeagueClient& c) {
        SearchUntilStarting(c);
        c.StepUntil([&] { return done.load(); }, 100000);
    });
    first.Join();
    second.Join();
    EXPECT_EQ(asked, Net::LeagueMessages::LeagueState::NeedPlaying);
}

TEST_F(LeagueMatchmakingTest, TheMatchServerAdmitsOnlyThePairedAccountsEachOnce) {
    std::promise<int> matchId;
    std::shared_future<int> found = matchId.get_future().share();
    std::atomic<bool> done{false};
    auto searchAndStay = [&](LeagueClient& c) {
        c.protocol->SearchStart();
        c.WaitFor(State::Starting);
        if (c.data.awayIsUser) matchId.set_value(LeagueManager::Inst().svrInfo.matchUID);
        c.StepUntil([&] { return done.load(); }, 100000);
    };
    LeagueClient first(local, "GUEST-FIRST"), second(local, "GUEST-SECOND"), third(local, "GUEST-THIRD");
    first.Run(searchAndStay);
    second.Run(searchAndStay);
    ASSERT_EQ(found.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    int stranger = -1, again = -1, unknown = -1;
    third.Run([&](LeagueClient& c) {
        stranger = c.MatchLogin("GUEST-THIRD", found.get());
        again = c.MatchLogin("GUEST-FIRST", found.get());
        unknown = c.MatchLogin("GUEST-THIRD", found.get() + 1);
    });
    third.Join();
    done = true;
    first.Join();
    second.Join();
    EXPECT_EQ(stranger, 1);
    EXPECT_EQ(again, 1);
    EXPECT_EQ(unknown, 1);
    EXPECT_TRUE(local.Logged("match login refused: the account is not a player of the match"));
    EXPECT_TRUE(local.Logged("match login refused: the player is logged in to the match already"));
    EXPECT_TRUE(local.Logged("match login refused: no such match"));
    for (const std::string& line : local.lines()) {
        EXPECT_EQ(line.find(std::to_string(found.get())), std::string::npos) << line;
        EXPECT_EQ(line.find("GUEST-"), std::string::npos) << line;
    }
}

TEST_F(LeagueMatchmakingTest, AFailedMatchServerConnectEndsTheSearch) {
    // A lobby that names a match server that cannot be reached.
    std::unique_ptr<AccountService> lobbyAccounts;
    std::unique_ptr<LeagueRecordService> lobbyRecords;
    std::unique_ptr<MatchService> lobbyMatches;
    std::unique_ptr<LeagueService> lobbyLeague;
    LocalServer unreachable([&](GameServer& server) {
        lobbyAccounts = std::make_unique<AccountService>(server, "127.0.0.1");
        lobbyRecords = std::make_unique<LeagueRecordService>(server, nullptr);
        lobbyMatches = std::make_unique<MatchService>(server, *lobbyRecords);
        lobbyLeague = std::make_unique<LeagueService>(server, *lobbyMatches, "no-such-host.invalid");
    });
    std::array<std::vector<State>, 2> states;
    auto search = [](std::vector<State>& seen) {
        return [&seen](LeagueClient& c) {
            c.protocol->SearchStart();
            c.StepUntil([&] {
                if (seen.empty() || seen.back() != c.protocol->state()) seen.push_back(c.protocol->state());
                return seen.back() == State::Idle && seen.size() > 1;
            });
        };
    };
    LeagueClient first(unreachable, "GUEST-FIRST"), second(unreachable, "GUEST-SECOND");
    first.Run(search(states[0]));
    second.Run(search(states[1]));
    first.Join();
    second.Join();
    for (int c = 0; c < 2; ++c) {
        // A client may see its queue answer and the hand-over in one step.
        std::vector<State> seen = states[c];
        std::erase(seen, State::Searching);
        EXPECT_EQ(seen, (std::vector<State>{State::Requested, State::Found, State::Stopping, State::Idle}));
        EXPECT_TRUE((c == 0 ? first : second).Logged("#Network Arena Connect Failed!!"));
    }
}

// Among the E_USER_STATUS bodies, one with a player disconnected and a later one with none.
bool GoneThenBack(const std::vector<Bytes>& statuses) {
    const auto gone = static_cast<std::uint8_t>(MatchPlayerStatus::Disconnect);
    auto hasGone = [&](const Bytes& b) { return b[0] == gone || b[1] == gone; };
    auto first = std::find_if(statuses.begin(), statuses.end(), hasGone);
    return first != statuses.end() &&
           std::any_of(first, statuses.end(), [&](const Bytes& b) { return !hasGone(b); });
}

TEST_F(LeagueMatchmakingTest, APlayerWhoseConnectionWentMayLogInToTheMatchAgain) {
    std::promise<int> matchId;
    std::shared_future<int> found = matchId.get_future().share();
    std::atomic<bool> cut{false};
    int userKey = 0, rejoined = -1;
    LeagueClient away(local, "GUEST-AWAY"), home(local, "GUEST-HOME");
    std::vector<Bytes> statuses;
    away.Run([&](LeagueClient& c) {
        c.protocol->SearchStart();
        c.WaitFor(State::Starting);
        NetworkManager::Inst().CallBackRecvAx([&](std::uint16_t type, PacketRead& reader) {
            if (type == static_cast<std::uint16_t>(AX::E_USER_STATUS))
                statuses.push_back(reader.ReadBytes(2));
        });
        c.StepUntil([&] { return GoneThenBack(statuses); }, 100000);
    });
    home.Run([&](LeagueClient& c) {
        c.protocol->SearchStart();
        c.WaitFor(State::Starting);
        userKey = c.data.homeIsUser ? c.data.home.userKey : c.data.away.userKey;
        matchId.set_value(LeagueManager::Inst().svrInfo.matchUID);
        NetworkManager::Inst().Disconnect(SERVER_TYPE::ASERVER);
        c.StepUntil([&] { return cut.load(); }, 100000);
        rejoined = c.MatchLogin(c.login.userID, found.get());
    });
    ASSERT_EQ(found.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    MatchPlayerStatus status = MatchPlayerStatus::Max;
    for (int i = 0; i < 400 && status != MatchPlayerStatus::Disconnect; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        status = matches->Status(found.get(), userKey);
    }
    EXPECT_EQ(status, MatchPlayerStatus::Disconnect);
    cut = true;
    home.Join();
    away.Join();
    EXPECT_EQ(rejoined, 0);
    EXPECT_TRUE(GoneThenBack(statuses))
        << "the player who stayed is told that the other has gone, and that he is back";
}

// Only notices that read, of the side their sender decides, reach the other player; a flood of
// others in one step changes nothing, nor do a status and a sync out of range.
TEST_F(LeagueMatchmakingTest, ThePlayersNoticesReachTheOtherPlayerOnlyWhenTheyReadAndAreHisToDecide) {
    auto notice = [](AX type, const Bytes& body) {
        PacketWriter w = NetworkManager::Inst().PacketEx(type, PACKET_ENCRYPT_TYPE::pET_NONE);
        w._Body(body);
        w.SendPacketAx(false);
    };
    PacketWriter valid;
    Zelt::Mechanism::PacketHandler::Write(
        valid, Zelt::Mechanism::EventFormationBehav{6, 3, 0.5f, 1.5f, 3.0f, 20.0f});
    Bytes throwEnd(22, 0);
    throwEnd[0] = static_cast<std::uint8_t>(HitResult::Strike);
    std::vector<std::uint16_t> received;
    std::atomic<bool> done{false};
    bool senderFields = false;
    LeagueClient sender(local, "GUEST-SENDER"), receiver(local, "GUEST-RECEIVER");
    sender.Run([&](LeagueClient& c) {
        c.protocol->SearchStart();
        c.WaitFor(State::Starting);
        // The home side fields the first half inning.
        senderFields = c.data.homeIsUser;
        notice(AX::N_MATCH_FORMATION_BEHAV, {6, 3});                               // short
        notice(AX::N_MATCH_DEFENDER_BASE_REACH, {7, 0, 1, 0});                     // no such runner
        notice(AX::N_MATCH_FORMATION_BEHAV, Bytes(valid.Bytes().size(), 0xFF));    // out of range
        for (int i = 0; i < 1000; ++i) notice(AX::N_MATCH_PREPARE_PITCH, {1, 2});  // a flood of bad ones
        notice(AX::N_USER_STATUS, {static_cast<std::uint8_t>(MatchPlayerStatus::Max)});
        notice(AX::N_MATCH_SYNC, {static_cast<std::uint8_t>(MatchStatus::Max)});
        // The other side's decisions, which he may not make.
        for (int i = 0; i < 500; ++i) {
            if (senderFields)
                notice(AX::N_MATCH_THROWEND, throwEnd);
            else
                notice(AX::N_MATCH_FORMATION_BEHAV, valid.Bytes());
        }
        if (senderFields) {
            notice(AX::N_MATCH_FORMATION_BEHAV, valid.Bytes());
            notice(AX::N_MATCH_DEFENDER_BASE_REACH, {2, 6, 1, 0});
        } else {
            notice(AX::N_MATCH_PREPARE_SWING, {1});
            notice(AX::N_MATCH_THROWEND, throwEnd);
        }
        c.StepUntil([&] { return NetworkManager::Inst().SendQCount() == 0; });
        c.StepUntil([&] { return done.load(); }, 100000);
    });
    receiver.Run([&](LeagueClient& c) {
        c.protocol->SearchStart();
        c.WaitFor(State::Starting);
        NetworkManager::Inst().CallBackRecvAx([&](std::uint16_t type, PacketRead&) {
            if (type != static_cast<std::uint16_t>(AX::E_USER_STATUS)) received.push_back(type);
        });
        c.StepUntil([&] { return received.size() >= 2; }, 5000);
        done = true;
    });
    receiver.Join();
    sender.Join();
    const std::vector<AX> expected =
        senderFields ? std::vector<AX>{AX::E_MATCH_FORMATION_BEHAV, AX::E_MATCH_DEFENDER_BASE_REACH}
                     : std::vector<AX>{AX::E_MATCH_PREPARE_SWING, AX::E_MATCH_THROWEND};
    ASSERT_EQ(received.size(), expected.size());
    for (std::size_t n = 0; n < expected.size(); ++n)
        EXPECT_EQ(received[n], static_cast<std::uint16_t>(expected[n])) << n;
    EXPECT_TRUE(local.Logged("N_MATCH_FORMATION_BEHAV that does not read as a notice: dropped"));
    EXPECT_TRUE(local.Logged("N_MATCH_DEFENDER_BASE_REACH that does not read as a notice: dropped"));
    EXPECT_TRUE(local.Logged("N_USER_STATUS with an unknown status: dropped"));
    EXPECT_TRUE(local.Logged("N_MATCH_SYNC with an unknown status: dropped"));
    EXPECT_TRUE(local.Logged(senderFields
                                 ? "N_MATCH_THROWEND from the side that does not decide it: dropped"
                                 : "N_MATCH_FORMATION_BEHAV from the side that does not decide it: dropped"));
}

// A player who follows the match server's phases as the net play module does, deciding its
// side's pitches by a script: in the first at-bat of the match the away batter hits a home run,
// every other at-bat ends in a strikeout.
struct ScriptedPlayer {
    bool away = false;
    bool awayBats = true;
    bool homerHit = false;
    int pitches = 0, inningChanges = 0;
    Bytes end;
    bool over = false;
    // The result had come when the end did.
    bool resultFirst = false;
    // Whether the other player is away or not back in the match yet (this one then decides for
    // his side too).
    bool otherGone = false;
    // Drops the match connection at the first pitch after this many inning changes; -1 never.
    int dropAfterChanges = -1;
    bool dropNow = false;
    // The inning and half of the game state resent on the rejoin; -1 before.
    int rejoinInning = -1, rejoinHalf = -1;
    // The match data of the rejoin, after which it reports Play only when `holdPlay` is false.
    Net::LeagueMessages::MatchData rejoinData;
    bool holdPlay = false;
    // Asks for a pitching change at the first pitch its side fields.
    bool askChange = false, changeAsked = false;
    // The pitching changes the server made (side, out, in), and the pitcher of every pitch.
    std::vector<std::array<int, 3>> changes;
    std::vector<int> pitchers;

    static void Send(AX type, const Bytes& body) {
        PacketWriter w = NetworkManager::Inst().PacketEx(type, PACKET_ENCRYPT_TYPE::pET_NONE);
        w._Body(body);
        w.SendPacketAx(false);
    }
    static void Sync(MatchStatus status) { Send(AX::N_MATCH_SYNC, {static_cast<std::uint8_t>(status)}); }
    void OnEvent(std::uint16_t type, PacketRead& reader) {
        switch (static_cast<AX>(type)) {
            case AX::E_MATCH_STATUS:
                switch (static_cast<MatchStatus>(reader.ReadByte())) {
                    case MatchStatus::Intro:
                        return Sync(MatchStatus::Intro);
                    case MatchStatus::PitcherAdmission:
                        return Sync(MatchStatus::PitcherAdmission);
                    case MatchStatus::TurnEnd:
                        return Sync(MatchStatus::TurnEnd);
                    case MatchStatus::End:
                        over = true;
                        resultFirst = !end.empty();
                        return;
                    default:
                        return;
                }
            case AX::E_MATCH_BATTER_ADMISSION:
                return Sync(MatchStatus::BatterAdmission);
            case AX::E_MATCH_PREPARE2THROW:
                if (inningChanges == dropAfterChanges && rejoinInning < 0) {
                    dropNow = true;
                    return;
                }
                ++pitches;
                reader.ReadBytes(18);  // the batting side
                reader.ReadBytes(2);
                pitchers.push_back(reader.ReadInt32());
                if (askChange && !changeAsked && away != awayBats) {
                    changeAsked = true;
                    Send(AX::N_MATCH_PLAYER_CHANGE, {0});
                }
                if (away == awayBats || otherGone) Bat();
                return Sync(MatchStatus::TurnEnd);
            case AX::E_MATCH_PLAYER_CHANGE: {
                const int side = reader.ReadByte();
                const int out = reader.ReadInt32();
                changes.push_back({side, out, reader.ReadInt32()});
                return Sync(MatchStatus::PlayerChange);
            }
            case AX::E_USER_STATUS: {
                const std::uint8_t awayStatus = reader.ReadByte(), homeStatus = reader.ReadByte();
                otherGone =
                    (away ? homeStatus : awayStatus) != static_cast<std::uint8_t>(MatchPlayerStatus::Play);
                return;
            }
            case AX::E_MATCH_DATA:
                if (dropNow) Net::GProtocol::OnRecv_E_MATCH_DATA(reader, rejoinData);
                Sync(MatchStatus::Load);
                if (dropNow && holdPlay) return;
                return Send(AX::N_USER_STATUS, {static_cast<std::uint8_t>(MatchPlayerStatus::Play)});
            case AX::E_MATCH_INFO:
                reader.ReadBytes(6);
                rejoinHalf = reader.ReadByte();
                rejoinInning = reader.ReadByte();
                awayBats = rejoinHalf == 0;
                inningChanges = (rejoinInning - 1) * 2 + rejoinHalf;
                return;
            case AX::E_MATCH_INNING_CHANGE:
                ++inningChanges;
                awayBats = !awayBats;
                return Sync(MatchStatus::ChangeInning);
            case AX::E_MATCH_END:
                end = reader.ReadBytes(static_cast<int>(reader.Remaining()));
                return;
            default:
                return;
        }
    }
    void Bat() {
        if (awayBats && !homerHit) {
            homerHit = true;
            Bytes swing(43, 0);
            swing[41] = static_cast<std::uint8_t>(HitResult::Homerun);
            return Send(AX::N_MATCH_SWING, swing);
        }
        Bytes strikeOut(22, 0);
        strikeOut[0] = static_cast<std::uint8_t>(HitResult::StrikeOut);
        Send(AX::N_MATCH_THROWEND, strikeOut);
    }
};

// The account's league history as the lobby answers it; empty when no answer came.
std::vector<Net::LeagueMessages::LeagueMatchHistory> LeagueHistory(LeagueClient& c) {
    std::vector<Net::LeagueMessages::LeagueMatchHistory> history;
    bool answered = false;
    NetworkManager::Inst().CallBackRecv([&](std::uint16_t type, PacketRead& reader) {
        if (static_cast<PROTOCOL_TYPE>(type) != PROTOCOL_TYPE::A_LEAGUE_MATCHHISTORY) return;
        Net::GProtocol::OnRecv_A_LEAGUE_MATCHHISTORY(reader, history);
        answered = true;
    });
    Net::GProtocol::OnSend_R_LEAGUE_MATCHHISTORY();
    c.StepUntil([&] { return answered; });
    return history;
}

TEST_F(LeagueMatchmakingTest, TheServerLeadsAWholeMatchAndStoresItsResultOnBothAccounts) {
    std::array<ScriptedPlayer, 2> players;
    std::array<int, 2> keys{};
    std::array<std::vector<Net::LeagueMessages::LeagueMatchHistory>, 2> histories;
    LeagueClient first(local, "GUEST-FIRST"), second(local, "GUEST-SECOND");
    auto play = [&](int index) {
        return [&, index](LeagueClient& c) {
            c.protocol->SearchStart();
            c.WaitFor(State::Starting);
            ScriptedPlayer& player = players[static_cast<std::size_t>(index)];
            player.away = c.data.awayIsUser;
            keys[static_cast<std::size_t>(index)] = player.away ? c.data.away.userKey : c.data.home.userKey;
            NetworkManager::Inst().CallBackRecvAx(
                [&player](std::uint16_t type, PacketRead& reader) { player.OnEvent(type, reader); });
            ScriptedPlayer::Sync(MatchStatus::Load);
            ScriptedPlayer::Send(AX::N_USER_STATUS, {static_cast<std::uint8_t>(MatchPlayerStatus::Play)});
            c.StepUntil([&] { return player.over && !player.end.empty(); }, 20000);
            histories[static_cast<std::size_t>(index)] = LeagueHistory(c);
        };
    };
    first.Run(play(0));
    second.Run(play(1));
    first.Join();
    second.Join();
    std::array<int, 2> endPoints{};
    for (std::size_t i = 0; i < players.size(); ++i) {
        const ScriptedPlayer& p = players[i];
        ASSERT_TRUE(p.over);
        EXPECT_TRUE(p.resultFirst) << "the end screens show the result the end message brought";
        // Nine innings of three strikeouts a half, and the home run.
        EXPECT_EQ(p.pitches, 9 * 2 * 3 + 1);
        EXPECT_EQ(p.inningChanges, 17);
        ASSERT_GE(p.end.size(), 18u);
        PacketRead end(p.end);
        EXPECT_EQ(end.ReadByte(), p.away ? 0 : 1) << "won from the away side, lost from the home side";
        EXPECT_EQ(end.ReadByte(), 0) << "the good play is the winning away side's";
        EXPECT_EQ(end.ReadInt32(), 1);
        EXPECT_EQ(end.ReadInt32(), 0);
        // The clubs' league pays 300 for the win and 80 for the good play, 120 for the loss.
        EXPECT_EQ(end.ReadInt32(), p.away ? 300 : 120);
        EXPECT_EQ(end.ReadInt32(), p.away ? 80 : 0);
        endPoints[i] = end.ReadInt32();
        EXPECT_EQ(p.away, endPoints[i] > 0) << "the winner gains points, the loser loses them";
        // Counted against the league's limit of 3,000 a day, nothing paid before in the day.
        EXPECT_EQ(end.ReadInt32(), 3000);
        EXPECT_EQ(end.ReadInt32(), 0);
        EXPECT_NEAR(end.ReadInt32(), 86400, 60);
    }
    // The lobby's league answers read the recorded match: one each, the score and the points the
    // end told.
    for (std::size_t i = 0; i < players.size(); ++i) {
        ASSERT_EQ(histories[i].size(), 1u);
        const Net::LeagueMessages::LeagueMatchHistory& match = histories[i][0];
        EXPECT_EQ(match.matchResult, players[i].away ? 0 : 1);
        EXPECT_EQ(match.GetScore(keys[i]), players[i].away ? 1 : 0);
        EXPECT_EQ(match.obtainLeaguePoint, endPoints[i]);
        ASSERT_NE(match.GetDestTeam(keys[i]), nullptr);
        EXPECT_EQ(match.GetDestTeam(keys[i])->userKey, keys[1 - i]);
    }
    // The counts the quests follow: each side's pitchers struck out 27, the away side's home run
    // won without the home side scoring.
    const std::map<int, std::pair<MatchRecord::Stats, bool>> counts = Ended();
    for (std::size_t i = 0; i < players.size(); ++i) {
        ASSERT_TRUE(counts.contains(keys[i]));
        const auto& [stats, shutOut] = counts.at(keys[i]);
        EXPECT_EQ(stats.strikeOuts, 27);
        EXPECT_EQ(stats.homeRuns, players[i].away ? 1 : 0);
        EXPECT_EQ(stats.hits, players[i].away ? 1 : 0);
        EXPECT_EQ(shutOut, players[i].away);
    }
}

// A match nobody scores in ends drawn for both, and neither side has earned the good play.
// Over, recorded and left by both players, the match is forgotten: the server keeps no finished one.
TEST_F(LeagueMatchmakingTest, ADrawnMatchEndsWithTheGoodPlayForNeitherSide) {
    std::array<ScriptedPlayer, 2> players;
    std::atomic<int> matchUID = 0, awayKey = 0;
    auto play = [&](int index) {
        return [&, index](LeagueClient& c) {
            c.protocol->SearchStart();
            c.WaitFor(State::Starting);
            matchUID = LeagueManager::Inst().svrInfo.matchUID;
            awayKey = c.data.away.userKey;
            ScriptedPlayer& player = players[static_cast<std::size_t>(index)];
            player.away = c.data.awayIsUser;
            player.homerHit = true;  // every at-bat a strikeout
            NetworkManager::Inst().CallBackRecvAx(
                [&player](std::uint16_t type, PacketRead& reader) { player.OnEvent(type, reader); });
            ScriptedPlayer::Sync(MatchStatus::Load);
            ScriptedPlayer::Send(AX::N_USER_STATUS, {static_cast<std::uint8_t>(MatchPlayerStatus::Play)});
            c.StepUntil([&] { return player.over && !player.end.empty(); }, 20000);
        };
    };
    LeagueClient first(local, "GUEST-FIRST"), second(local, "GUEST-SECOND");
    first.Run(play(0));
    second.Run(play(1));
    first.Join();
    second.Join();
    for (const ScriptedPlayer& p : players) {
        ASSERT_TRUE(p.over);
        PacketRead end(p.end);
        EXPECT_EQ(end.ReadByte(), static_cast<std::uint8_t>(MatchResult::Draw));
        EXPECT_EQ(end.ReadByte(), static_cast<std::uint8_t>(FieldType::Max)) << "the good play's side";
        EXPECT_EQ(end.ReadInt32(), 0);
        EXPECT_EQ(end.ReadInt32(), 0);
    }
    MatchPlayerStatus status = MatchPlayerStatus::Play;
    for (int i = 0; i < 400 && status != MatchPlayerStatus::Max; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        status = matches->Status(matchUID, awayKey);
    }
    EXPECT_EQ(status, MatchPlayerStatus::Max) << "the match is still kept";
}

// Two accounts search a match of the shipped victory event 101: paired by the lobby, they play it
// on the match server, and its end is the event's: settled once, it counts the away side's win.
TEST_F(LeagueMatchmakingTest, AnEventMatchIsPlayedOnTheMatchServerAndSettledAsTheEvents) {
    constexpr int kVictory = 101;
    std::array<ScriptedPlayer, 2> players;
    std::array<Net::EventMessages::MatchOverAnswer, 2> settled;
    auto play = [&](int index) {
        return [&, index](LeagueClient& c) {
            ScriptedPlayer& player = players[static_cast<std::size_t>(index)];
            Net::EventMessages::MatchOverAnswer& over = settled[static_cast<std::size_t>(index)];
            NetworkManager& net = NetworkManager::Inst();
            Net::LeagueMessages::MatchSvrInfo info;
            bool handed = false, answered = false;
            net.CallBackRecv([&](std::uint16_t type, PacketRead& reader) {
                switch (static_cast<PROTOCOL_TYPE>(type)) {
                    case PROTOCOL_TYPE::A_EVENT_JOIN:
                        Net::GProtocol::OnSend_R_EVENT_MATCH_ENTER();
                        return;
                    case PROTOCOL_TYPE::E_MATCH_SERVER:
                        Net::GProtocol::OnRecv_E_MATCH_SERVER(reader, info);
                        handed = true;
                        return;
                    case PROTOCOL_TYPE::A_EVENT_MATCHOVER:
                        Net::GProtocol::OnRecv_A_EVENT_MATCHOVER(reader, over);
                        answered = true;
                        return;
                    default:
                        return;
                }
            });
            Net::GProtocol::OnSend_R_EVENT_JOIN(kVictory);
            ASSERT_TRUE(c.StepUntil([&] { return handed; }, 6000));
            EXPECT_EQ(info.matchMode, static_cast<std::uint8_t>(GameMode::Event));
            net.CallBackRecvAx([&player](std::uint16_t type, PacketRead& reader) {
                if (static_cast<AX>(type) != AX::E_MATCH_DATA) return player.OnEvent(type, reader);
                Net::LeagueMessages::MatchData data;
                Net::GProtocol::OnRecv_E_MATCH_DATA(reader, data);
                player.away = data.awayIsUser;
                ScriptedPlayer::Sync(MatchStatus::Load);
                ScriptedPlayer::Send(AX::N_USER_STATUS, {static_cast<std::uint8_t>(MatchPlayerStatus::Play)});
            });
            net.UpdateAddress(SERVER_TYPE::ASERVER, info.matchSvrAdress, info.matchSvrPort);
            net.ConnectToServerEx([](NetworkResult) {}, SERVER_TYPE::ASERVER);
            ASSERT_TRUE(c.StepUntil([&] { return net.IsAuthenticated(SERVER_TYPE::ASERVER); }));
            Net::GProtocol::OnSend_R_ACCOUNT_LOGIN(c.login, info.matchUID);
            ASSERT_TRUE(c.StepUntil([&] { return player.over && !player.end.empty(); }, 20000));
            Net::GProtocol::OnSend_R_EVENT_MATCHOVER(kVictory);
            c.StepUntil([&] { return answered; });
        };
    };
    LeagueClient first(local, "GUEST-FIRST"), second(local, "GUEST-SECOND");
    first.Run(play(0));
    second.Run(play(1));
    first.Join();
    second.Join();
    for (std::size_t i = 0; i < players.size(); ++i) {
        const ScriptedPlayer& p = players[i];
        ASSERT_TRUE(p.over);
        PacketRead end(p.end);
        EXPECT_EQ(end.ReadByte(), p.away ? 0 : 1) << "won from the away side, lost from the home side";
        EXPECT_EQ(settled[i].result, 0);
        EXPECT_EQ(settled[i].currCount, p.away ? 1 : 0) << "the event's wins";
        EXPECT_EQ(settled[i].challengeRemainCount, 2) << "one challenge used";
    }
    EXPECT_NE(players[0].away, players[1].away);
    // An event match is no league match: neither account has a league result.
    for (const char* guest : {"GUEST-FIRST", "GUEST-SECOND"}) {
        std::optional<int> key;
        local->Call([&] { key = local->accounts().FindAccount(guest); });
        ASSERT_TRUE(key.has_value());
        EXPECT_FALSE(records->Tier(*key).has_value()) << guest;
    }
}

// The fielding player asks for a pitching change: before his side's next pitch both players get
// it, and his relief pitcher throws every pitch after it.
TEST_F(LeagueMatchmakingTest, APitchingChangeIsMadeForBothPlayersBeforeTheNextPitch) {
    std::array<ScriptedPlayer, 2> players;
    LeagueClient first(local, "GUEST-FIRST"), second(local, "GUEST-SECOND");
    auto play = [&](int index) {
        return [&, index](LeagueClient& c) {
            c.protocol->SearchStart();
            c.WaitFor(State::Starting);
            ScriptedPlayer& player = players[static_cast<std::size_t>(index)];
            player.away = c.data.awayIsUser;
            player.askChange = !player.away;
            NetworkManager::Inst().CallBackRecvAx(
                [&player](std::uint16_t type, PacketRead& reader) { player.OnEvent(type, reader); });
            ScriptedPlayer::Sync(MatchStatus::Load);
            ScriptedPlayer::Send(AX::N_USER_STATUS, {static_cast<std::uint8_t>(MatchPlayerStatus::Play)});
            c.StepUntil([&] { return player.over; }, 20000);
        };
    };
    first.Run(play(0));
    second.Run(play(1));
    first.Join();
    second.Join();
    for (const ScriptedPlayer& p : players) {
        ASSERT_TRUE(p.over);
        ASSERT_EQ(p.changes.size(), 1u);
        EXPECT_EQ(p.changes[0][0], 1) << "the home side fields first";
        ASSERT_GE(p.pitchers.size(), 3u);
        EXPECT_EQ(p.changes[0][1], p.pitchers[0]) << "the starter went out";
        EXPECT_EQ(p.pitchers[1], p.changes[0][2]) << "the relief pitcher throws the next pitch";
        EXPECT_EQ(p.changes, players[0].changes);
    }
}

TEST_F(LeagueMatchmakingTest, APlayerCutOffInTheFourthRejoinsWhereTheMatchStandsAndBothSeeTheSameEnd) {
    std::array<ScriptedPlayer, 2> players;
    LeagueClient first(local, "GUEST-FIRST"), second(local, "GUEST-SECOND");
    auto play = [&](int index) {
        return [&, index](LeagueClient& c) {
            c.protocol->SearchStart();
            c.WaitFor(State::Starting);
            ScriptedPlayer& player = players[static_cast<std::size_t>(index)];
            player.away = c.data.awayIsUser;
            // The home player changes his pitcher in the first inning and is cut off at the first
            // pitch of the fourth.
            if (!player.away) player.dropAfterChanges = 6;
            player.askChange = !player.away;
            NetworkManager& net = NetworkManager::Inst();
            net.CallBackRecvAx(
                [&player](std::uint16_t type, PacketRead& reader) { player.OnEvent(type, reader); });
            ScriptedPlayer::Sync(MatchStatus::Load);
            ScriptedPlayer::Send(AX::N_USER_STATUS, {static_cast<std::uint8_t>(MatchPlayerStatus::Play)});
            auto done = [&] { return player.over && !player.end.empty(); };
            if (player.dropAfterChanges >= 0) {
                ASSERT_TRUE(c.StepUntil([&] { return player.dropNow; }, 20000));
                const int matchUID = LeagueManager::Inst().svrInfo.matchUID;
                const int key = c.data.home.userKey;
                net.Disconnect(SERVER_TYPE::ASERVER);
                ASSERT_TRUE(c.StepUntil(
                    [&] { return matches->Status(matchUID, key) == MatchPlayerStatus::Disconnect; }, 2000));
                net.ConnectToServerEx([](NetworkResult) {}, SERVER_TYPE::ASERVER);
                ASSERT_TRUE(c.StepUntil([&] { return net.IsAuthenticated(SERVER_TYPE::ASERVER); }));
                Net::GProtocol::OnSend_R_ACCOUNT_LOGIN(c.login, matchUID);
            }
            c.StepUntil(done, 20000);
        };
    };
    first.Run(play(0));
    second.Run(play(1));
    first.Join();
    second.Join();
    const ScriptedPlayer& home = players[0].away ? players[1] : players[0];
    EXPECT_EQ(home.rejoinInning, 4);
    // He is cut off in the top half; on a busy machine the other side, striking out his batters
    // as fast as it can, may have finished that half before he is back.
    EXPECT_TRUE(home.rejoinHalf == 0 || home.rejoinHalf == 1) << home.rejoinHalf;
    ASSERT_EQ(home.changes.size(), 1u);
    auto positionOf = [&](int playerID) {
        for (const Net::LeagueMessages::MatchPlayer& p : home.rejoinData.home.listPlayer)
            if (p.playerID == playerID) return static_cast<PlayerPosition>(p.position);
        return PlayerPosition::Max;
    };
    EXPECT_EQ(positionOf(home.changes[0][2]), PlayerPosition::ePP_P) << "the rejoin's data has the relief on";
    EXPECT_EQ(positionOf(home.changes[0][1]), PlayerPosition::ePP_SubP);
    for (const ScriptedPlayer& p : players) {
        ASSERT_TRUE(p.over);
        ASSERT_GE(p.end.size(), 10u);
        PacketRead end(p.end);
        end.ReadBytes(2);
        EXPECT_EQ(end.ReadInt32(), 1);
        EXPECT_EQ(end.ReadInt32(), 0);
    }
    EXPECT_GT(players[0].pitches + players[1].pitches, 9 * 2 * 3)
        << "both played, one of them not throughout";
}

// A player back in the match who has loaded it but not yet said he plays is not in it: no game
// state, phase or play reaches him, and the other goes on playing his side, however many pitches
// pass; once he plays he joins at the next phase.
TEST_F(LeagueMatchmakingTest, APlayerBackInTheMatchJoinsItOnlyOnceHePlays) {
    std::array<ScriptedPlayer, 2> players;
    int beforePlay = -1;
    std::atomic<int> awayPitches{0};
    auto play = [&](int index) {
        return [&, index](LeagueClient& c) {
            c.protocol->SearchStart();
            c.WaitFor(State::Starting);
            ScriptedPlayer& player = players[static_cast<std::size_t>(index)];
            player.away = c.data.awayIsUser;
            if (!player.away) player.dropAfterChanges = 2;
            player.holdPlay = true;
            NetworkManager& net = NetworkManager::Inst();
            net.CallBackRecvAx([&](std::uint16_t type, PacketRead& reader) {
                player.OnEvent(type, reader);
                if (player.away) awayPitches = player.pitches;
            });
            ScriptedPlayer::Sync(MatchStatus::Load);
            ScriptedPlayer::Send(AX::N_USER_STATUS, {static_cast<std::uint8_t>(MatchPlayerStatus::Play)});
            auto done = [&] { return player.over && !player.end.empty(); };
            if (player.dropAfterChanges >= 0) {
                ASSERT_TRUE(c.StepUntil([&] { return player.dropNow; }, 20000));
                const int matchUID = LeagueManager::Inst().svrInfo.matchUID;
                net.Disconnect(SERVER_TYPE::ASERVER);
                ASSERT_TRUE(c.StepUntil(
                    [&] {
                        return matches->Status(matchUID, c.data.home.userKey) ==
                               MatchPlayerStatus::Disconnect;
                    },
                    2000));
                net.ConnectToServerEx([](NetworkResult) {}, SERVER_TYPE::ASERVER);
                ASSERT_TRUE(c.StepUntil([&] { return net.IsAuthenticated(SERVER_TYPE::ASERVER); }));
                Net::GProtocol::OnSend_R_ACCOUNT_LOGIN(c.login, matchUID);
                ASSERT_TRUE(c.StepUntil([&] { return !player.rejoinData.home.listPlayer.empty(); }));
                const int loadedAt = awayPitches;
                ASSERT_TRUE(c.StepUntil([&] { return awayPitches >= loadedAt + 3; }, 20000));
                beforePlay = player.rejoinInning;
                ScriptedPlayer::Send(AX::N_USER_STATUS, {static_cast<std::uint8_t>(MatchPlayerStatus::Play)});
            }
            c.StepUntil(done, 20000);
        };
    };
    LeagueClient first(local, "GUEST-FIRST"), second(local, "GUEST-SECOND");
    first.Run(play(0));
    second.Run(play(1));
    first.Join();
    second.Join();
    const ScriptedPlayer& home = players[0].away ? players[1] : players[0];
    EXPECT_EQ(beforePlay, -1) << "no game state before he plays";
    EXPECT_GE(home.rejoinInning, 2) << "he joined once he played";
    for (const ScriptedPlayer& p : players) EXPECT_TRUE(p.over);
}

// Both players go, the home player first; the home player logs in again to the match nobody plays
// now: he is set up, joins it where it stands and plays it on alone to its end, deciding for both
// sides.
TEST_F(LeagueMatchmakingTest, APlayerBackInAMatchTheOtherHasLeftPlaysItOnAlone) {
    std::array<ScriptedPlayer, 2> players;
    bool bothGone = false;
    auto play = [&](int index) {
        return [&, index](LeagueClient& c) {
            c.protocol->SearchStart();
            c.WaitFor(State::Starting);
            ScriptedPlayer& player = players[static_cast<std::size_t>(index)];
            player.away = c.data.awayIsUser;
            if (!player.away) player.dropAfterChanges = 2;
            NetworkManager& net = NetworkManager::Inst();
            net.CallBackRecvAx(
                [&player](std::uint16_t type, PacketRead& reader) { player.OnEvent(type, reader); });
            ScriptedPlayer::Sync(MatchStatus::Load);
            ScriptedPlayer::Send(AX::N_USER_STATUS, {static_cast<std::uint8_t>(MatchPlayerStatus::Play)});
            const int matchUID = LeagueManager::Inst().svrInfo.matchUID;
            auto gone = [&](int key) {
                return matches->Status(matchUID, key) == MatchPlayerStatus::Disconnect;
            };
            if (player.away) {
                // The away player leaves once the home player has, before he is back.
                ASSERT_TRUE(c.StepUntil([&] { return gone(c.data.home.userKey); }, 20000));
                net.Disconnect(SERVER_TYPE::ASERVER);
                return;
            }
            ASSERT_TRUE(c.StepUntil([&] { return player.dropNow; }, 20000));
            net.Disconnect(SERVER_TYPE::ASERVER);
            bothGone =
                c.StepUntil([&] { return gone(c.data.home.userKey) && gone(c.data.away.userKey); }, 4000);
            // The away side's home run is in; deciding for that side too, he strikes it out.
            player.homerHit = true;
            net.ConnectToServerEx([](NetworkResult) {}, SERVER_TYPE::ASERVER);
            ASSERT_TRUE(c.StepUntil([&] { return net.IsAuthenticated(SERVER_TYPE::ASERVER); }));
            Net::GProtocol::OnSend_R_ACCOUNT_LOGIN(c.login, matchUID);
            c.StepUntil([&] { return player.over && !player.end.empty(); }, 20000);
        };
    };
    LeagueClient first(local, "GUEST-FIRST"), second(local, "GUEST-SECOND");
    first.Run(play(0));
    second.Run(play(1));
    first.Join();
    second.Join();
    ASSERT_TRUE(bothGone);
    const ScriptedPlayer& home = players[0].away ? players[1] : players[0];
    EXPECT_FALSE(home.rejoinData.home.listPlayer.empty()) << "he is set up with the match data";
    EXPECT_EQ(home.rejoinInning, 2) << "and joins where the match stands";
    EXPECT_TRUE(home.over);
    ASSERT_GE(home.end.size(), 10u);
    PacketRead end(home.end);
    end.ReadBytes(2);
    EXPECT_EQ(end.ReadInt32(), 1) << "the away side's home run, then strikeouts to the end";
    EXPECT_EQ(end.ReadInt32(), 0);
}

TEST(LeagueMatchResult, TheEndMessageFillsTheResultAndTellsItsListener) {
    // A reward names an item of the shipped item table; one the table does not know is dropped.
    ASSERT_TRUE(ItemTBL::Inst().Initialize());
    LeagueManager& league = LeagueManager::Inst();
    league.matchResultInfo.lstItems.push_back({1, 1});
    int refreshed = 0;
    league.matchResultInfo.onRefresh = [&] { ++refreshed; };
    Match::MatchProtocol::MatchEnd end;
    end.awayScore = 4;
    end.homeScore = 2;
    end.matchRewardGold = 100;
    end.furtherGold = 20;
    end.goodplayRewardGold = 30;
    end.maxGold = 900;
    end.expireSeconds = 60;
    end.rewards = {{100003, 2}, {0, 5}, {7, 0}};
    league.OnMatchEnd(end);
    const LeagueMatchResultInfo& info = league.matchResultInfo;
    EXPECT_EQ(info.limitGold, 150);
    EXPECT_EQ(info.maxLimitGold, 900);
    EXPECT_EQ(info.awayScore, 4);
    ASSERT_EQ(info.lstItems.size(), 1u) << "the earlier items are gone, and empty rewards are not kept";
    EXPECT_EQ(info.lstItems[0].itemID, 100003);
    EXPECT_FALSE(info.expireTimer.isExpire());
    EXPECT_EQ(refreshed, 1);
    SingletonRegistry::DropThread();
    ItemTBL::Inst().Destroy();
}

TEST_F(LeagueMatchmakingTest, TheMatchMovesOnOnceBothPlayersReachedItsPhase) {
    auto sync = [](MatchStatus status) {
        PacketWriter w = NetworkManager::Inst().PacketEx(AX::N_MATCH_SYNC, PACKET_ENCRYPT_TYPE::pET_NONE);
        w.Serialize(static_cast<std::uint8_t>(status));
        w.SendPacketAx(false);
    };
    std::atomic<bool> firstLoaded{false};
    std::array<std::vector<int>, 2> seen;
    std::array<int, 2> beforeBoth{-1, -1};
    auto play = [&](int me) {
        return [&, me](LeagueClient& c) {
            c.protocol->SearchStart();
            c.WaitFor(State::Starting);
            NetworkManager::Inst().CallBackRecvAx([&, me](std::uint16_t type, PacketRead& reader) {
                if (type == static_cast<std::uint16_t>(AX::E_MATCH_STATUS))
                    seen[me].push_back(reader.ReadByte());
            });
            if (me == 1) c.StepUntil([&] { return firstLoaded.load(); }, 100000);
            sync(MatchStatus::Load);
            if (me == 0) {
                c.StepUntil([] { return false; }, 50);
                beforeBoth[0] = static_cast<int>(seen[0].size());
                firstLoaded = true;
            }
            c.StepUntil([&] { return !seen[me].empty(); });
            sync(MatchStatus::Intro);
            c.StepUntil([&] { return seen[me].size() >= 2; });
        };
    };
    LeagueClient first(local, "GUEST-FIRST"), second(local, "GUEST-SECOND");
    first.Run(play(0));
    second.Run(play(1));
    first.Join();
    second.Join();
    EXPECT_EQ(beforeBoth[0], 0) << "one player's load moves nothing";
    const std::vector<int> flow{static_cast<int>(MatchStatus::Intro),
                                static_cast<int>(MatchStatus::PitcherAdmission)};
    EXPECT_EQ(seen[0], flow);
    EXPECT_EQ(seen[1], flow);
}

}  // namespace

namespace {

// What a client saw of its match.
struct Played {
    bool started = false, over = false;
    int awayScore = -1, homeScore = -1, frames = 0;
    int endAwayScore = -1, endHomeScore = -1;
    std::string stuck;
    int userKey = 0, opponentKey = 0;
    std::vector<Net::LeagueMessages::LeagueMatchHistory> history;
    // Every batting and pitching line of the box score.
    std::vector<std::string> box;

    void TakeScore(const GameManager& gm) {
        awayScore = gm.gameInfo->awayScore();
        homeScore = gm.gameInfo->homeScore();
    }
    // The end message's score and, for a match played out, the lobby's record of it.
    void TakeEnd(LeagueClient& c) {
        const LeagueMatchResultInfo& end = LeagueManager::Inst().matchResultInfo;
        endAwayScore = end.awayScore;
        endHomeScore = end.homeScore;
        if (over) history = LeagueHistory(c);
    }
};

// The box score's lines of a match that has ended, as `baseball` prints them.
std::vector<std::string> BoxLines(const GameManager& gm, const Match::BoxScoreTally& tally) {
    Match::MatchReport report = Match::MatchReport::Gather(gm, 0);
    tally.Fill(report);
    std::vector<std::string> lines;
    for (const Match::MatchReport::Side* side : {&report.away, &report.home}) {
        for (const Match::MatchReport::Batter& b : side->batters)
            lines.push_back(fmt::format("{} {} AB{} R{} H{} HR{} RBI{} BB{} SO{}", b.name, b.position, b.AB,
                                        b.R, b.H, b.HR, b.RBI, b.BB, b.SO));
        for (const Match::MatchReport::Pitcher& p : side->pitchers)
            lines.push_back(fmt::format("{} outs{} H{} R{} BB{} SO{} P{} S{} BF{}", p.name, p.outs, p.H, p.R,
                                        p.BB, p.SO, p.pitches, p.strikes, p.BF));
    }
    return lines;
}

// Holds two clients' match clocks within a few frames of each other, as two devices playing in
// real time are: a client that runs ahead waits for the other's progress, never for a wall time.
class Pace {
  public:
    static constexpr int kLead = 5;

    // Frame `frame` of client `me` may be stepped.
    void Await(int me, int frame) {
        std::atomic<int>& other = frames[static_cast<std::size_t>(1 - me)];
        for (int seen = other.load(); seen != kDone && seen + kLead < frame; seen = other.load())
            other.wait(seen);
    }
    void Stepped(int me, int frame) { Publish(me, frame); }
    void Done(int me) { Publish(me, kDone); }
    // The last frame the client stepped; 0 once it is done.
    int Frame(int who) const { return std::max(0, frames[static_cast<std::size_t>(who)].load()); }

  private:
    static constexpr int kDone = -1;
    void Publish(int me, int value) {
        std::atomic<int>& mine = frames[static_cast<std::size_t>(me)];
        mine.store(value);
        mine.notify_all();
    }
    std::array<std::atomic<int>, 2> frames{};
};

// The client's lines of its connections and logins, to tell where a reconnect stopped.
std::string NetworkLines(const LeagueClient& c) {
    std::string text;
    for (const engine::LogLine& line : c.lines)
        if (line.text.find("Network") != std::string::npos || line.text.find("league:") != std::string::npos)
            text += line.text + "\n";
    return text;
}

// The client's lines of the match's course and its last lines, to tell where a stalled match
// stood.
std::string LastLines(const LeagueClient& c) {
    std::string text;
    const std::size_t last = c.lines.size() > 40 ? c.lines.size() - 40 : 0;
    for (std::size_t n = 0; n < c.lines.size(); ++n) {
        const std::string& line = c.lines[n].text;
        const bool course = line.find("STATUS") != std::string::npos ||
                            line.find("INNING") != std::string::npos ||
                            line.find("BATTER_ADMISSION") != std::string::npos;
        if (n >= last || course) text += line + "\n";
    }
    return text;
}

// Steps one client's match to its exit, paced with the other from `firstFrame` on, or until
// `goOn` (asked after every frame) says no, when the other is held where it is; stops early once
// the match has stayed in one state for far longer than any state of a match lasts. A state that
// lasts waits for the server between its frames: the server's writes (the match's end into the
// league records, under load half a second and more) take wall time, which frames stepped as fast
// as the machine allows would count as a stall long before the answer came.
void PlayPaced(Match::HeadlessMatch& match, Pace& pace, int me, Played& p,
               const std::function<bool(GameManager&)>& goOn = {}, int firstFrame = 1) {
    constexpr int kStuckFrames = 50 * 120;
    constexpr int kLongStateFrames = 50 * 20;
    constexpr int kWaitMs = 5;
    NetworkManager& net = NetworkManager::Inst();
    GameStateType last = GameStateType::None;
    int since = 0;
    for (int frame = firstFrame;; ++frame) {
        pace.Await(me, frame);
        if (!match.Step()) break;
        pace.Stepped(me, frame);
        net.WaitForNetwork(since > kLongStateFrames ? kWaitMs : 0);
        GameManager* gm = match.gameMgr();
        if (gm && goOn && !goOn(*gm)) return;
        const GameStateType now = gm ? gm->GetGameState() : GameStateType::None;
        since = now == last ? since + 1 : 0;
        last = now;
        if (since > kStuckFrames) {
            p.stuck = fmt::format("{0}", now);
            break;
        }
    }
    pace.Done(me);
}

}  // namespace

// Two game clients with nobody at them play a whole league match against each other through the
// match server, each in the match scene, whose protocol hands the match server's events to the
// match: each decides its own side by the computer and replays the other's; both end with the
// score the server recorded for both accounts.
TEST_F(LeagueMatchmakingTest, TwoClientsWithNobodyAtThemPlayAWholeMatchToTheSameScore) {
    MatchScenes::Register();
    // The suite has loaded the tables, which the two client threads share.
    auto ensureData = std::exchange(AppMaster::ensureData, nullptr);
    const int innings = Config::gameMaxInning;
    Config::gameMaxInning = 2;
    std::array<Played, 2> played;
    Pace pace;
    auto play = [&](int index) {
        return [&, index](LeagueClient& c) {
            Played& p = played[static_cast<std::size_t>(index)];
            c.protocol->SearchStart();
            c.WaitFor(State::Starting);
            p.userKey = c.data.awayIsUser ? c.data.away.userKey : c.data.home.userKey;
            p.opponentKey = c.data.awayIsUser ? c.data.home.userKey : c.data.away.userKey;
            GameModule::Register(PlayModuleType::NetPlay,
                                 [] { return std::make_unique<Match::NetPlayModule>(true); });
            Match::HeadlessMatch match;
            Match::BoxScoreTally tally;
            p.started = match.Start(GameData::matchDataMgr(), 7 + static_cast<std::uint32_t>(index));
            if (p.started)
                PlayPaced(match, pace, index, p, [&](GameManager& gm) { return tally.Observe(gm), true; });
            else
                pace.Done(index);
            p.over = match.isOver();
            if (GameManager* gm = match.gameMgr()) {
                p.TakeScore(*gm);
                if (p.over) p.box = BoxLines(*gm, tally);
            }
            p.frames = match.frames;
            match.Stop();
            p.TakeEnd(c);
        };
    };
    LeagueClient first(local, "GUEST-FIRST"), second(local, "GUEST-SECOND");
    first.Run(play(0));
    second.Run(play(1));
    first.Join();
    second.Join();
    Config::gameMaxInning = innings;
    AppMaster::ensureData = ensureData;
    for (const Played& p : played) {
        ASSERT_TRUE(p.started);
        ASSERT_TRUE(p.over) << "stuck in " << p.stuck << " after " << p.frames << " frames; the other in "
                            << played[&p == &played[0] ? 1 : 0].stuck << "\nthe first client's last lines:\n"
                            << LastLines(first) << "the second's:\n"
                            << LastLines(second) << "the server's:\n"
                            << fmt::format("{}", fmt::join(local.lines(), "\n"));
        EXPECT_EQ(p.awayScore, played[0].awayScore);
        EXPECT_EQ(p.homeScore, played[0].homeScore);
        EXPECT_GE(p.box.size(), 18u) << "eight batters and a pitcher a side at least";
        EXPECT_EQ(p.box, played[0].box) << "both clients' box scores; the first client's last lines:\n"
                                        << LastLines(first) << "the second's:\n"
                                        << LastLines(second);
        EXPECT_EQ(p.endAwayScore, p.awayScore) << "the end message's score is the client's";
        EXPECT_EQ(p.endHomeScore, p.homeScore);
        ASSERT_EQ(p.history.size(), 1u);
        const Net::LeagueMessages::LeagueUser* opponent = p.history[0].GetDestTeam(p.userKey);
        ASSERT_NE(opponent, nullptr);
        EXPECT_EQ(opponent->userKey, p.opponentKey) << "the recorded match names the other client";
        EXPECT_EQ(p.history[0].GetScore(p.userKey) + p.history[0].GetScore(p.opponentKey),
                  p.awayScore + p.homeScore);
    }
}

namespace {

// The game as a pitch begins: inning, half, outs, strikes, balls and the runners on first, second
// and third.
using PitchState = std::array<int, 8>;

// A client's pitches, each with whether the home side was played by the computer here.
struct Pitches {
    std::vector<PitchState> states;
    std::vector<bool> homeByComputer;
    // In any frame, not only as a pitch began.
    bool homeEverByComputer = false;
    GameStateType last = GameStateType::None;

    // Called after every frame; true on the frame a pitch begins.
    bool Observe(GameManager& gm) {
        homeEverByComputer |= gm.homeTeam->isAI();
        const GameStateType now = gm.GetGameState();
        const bool begins = now == GameStateType::Ready2Hit && last != now;
        last = now;
        if (!begins) return false;
        const Match::GameInfo& info = *gm.gameInfo;
        const std::array<int, 3> runners = Match::Change::RunnerIDs();
        states.push_back({info.inning(), static_cast<int>(info.inningType()), info.outCount, info.strikeCount,
                          info.ballCount, runners[0], runners[1], runners[2]});
        homeByComputer.push_back(gm.homeTeam->isAI());
        return true;
    }
};

// A pitch a line: inning, half, outs, strikes, balls and the runners on first, second and third.
std::string Listed(std::span<const PitchState> states) {
    std::string text;
    for (const PitchState& s : states) text += fmt::format("  {}\n", fmt::join(s, " "));
    return text;
}

// Every inning's runs of both halves.
std::vector<int> LineScore(const GameManager& gm) {
    std::vector<int> runs;
    for (int n = 1; n <= Config::gameMaxInning; ++n)
        for (InningType half : {InningType::Top, InningType::Bottom})
            runs.push_back(gm.gameInfo->gameScore->GetInningScore(n, half));
    return runs;
}

}  // namespace

namespace {

// How the home client leaves the match as the fourth inning's first pitch begins.
enum class Leave {
    // Its match connection is cut and its match stopped: it logs in to the match again and sets
    // it up afresh from the match data.
    CutOff,
    // The app goes to the background: the match is interrupted, drops its connection and, once
    // the interruption has lasted its time, connects and logs in again with the match still set up.
    SentAway,
};

// The away client, now the main client, plays the home side by the computer while the home client
// is away; the home client joins the match where it stands, from the server's game state, and
// from then on both see every pitch in the same inning, count and runners, and the same end.
void LeaveInTheFourthAndComeBack(LocalServer& local, MatchService& matches, Leave leave) {
    MatchScenes::Register();
    auto ensureData = std::exchange(AppMaster::ensureData, nullptr);
    const int innings = Config::gameMaxInning;
    Config::gameMaxInning = 5;
    std::array<Played, 2> played;
    std::array<Pitches, 2> pitches;
    std::array<std::vector<int>, 2> lines;
    bool cut = false, rejoined = false;
    Pace pace;
    auto start = [](Match::HeadlessMatch& match, std::uint32_t seed) {
        GameModule::Register(PlayModuleType::NetPlay,
                             [] { return std::make_unique<Match::NetPlayModule>(true); });
        return match.Start(GameData::matchDataMgr(), seed);
    };
    auto play = [&](int index) {
        return [&, index](LeagueClient& c) {
            Played& p = played[static_cast<std::size_t>(index)];
            Pitches& seen = pitches[static_cast<std::size_t>(index)];
            c.protocol->SearchStart();
            c.WaitFor(State::Starting);
            const bool home = c.data.homeIsUser;
            p.userKey = home ? c.data.home.userKey : c.data.away.userKey;
            Match::HeadlessMatch match;
            p.started = start(match, 7 + static_cast<std::uint32_t>(index));
            auto untilTheFourth = [&](GameManager& gm) {
                return !seen.Observe(gm) || seen.states.back()[0] < 4;
            };
            auto observe = [&](GameManager& gm) { return seen.Observe(gm), true; };
            if (p.started && home && leave == Leave::CutOff) {
                PlayPaced(match, pace, index, p, untilTheFourth);
                // The other plays on alone for a minute of the match at most, so the match is
                // still on when this client is back, however long its connect takes.
                pace.Stepped(index, pace.Frame(index) + 50 * 60);
                match.Stop();
                const int matchUID = LeagueManager::Inst().svrInfo.matchUID;
                NetworkManager::Inst().Disconnect(SERVER_TYPE::ASERVER);
                cut = c.StepUntil(
                    [&] { return matches.Status(matchUID, p.userKey) == MatchPlayerStatus::Disconnect; },
                    2000);
                seen.states.clear();
                seen.homeByComputer.clear();
                rejoined = cut && c.protocol->Rejoin() && c.WaitFor(State::Starting) &&
                           start(match, 70 + static_cast<std::uint32_t>(index));
                if (rejoined)
                    PlayPaced(match, pace, index, p, observe, pace.Frame(1 - index) + 1);
                else
                    pace.Done(index);
            } else if (p.started && home) {
                PlayPaced(match, pace, index, p, untilTheFourth);
                engine::Engine::Pause(true);
                engine::Engine::Pause(false);
                cut = match.gameMgr() && match.gameMgr()->GetGameState() == GameStateType::Interrupt;
                seen.states.clear();
                seen.homeByComputer.clear();
                PlayPaced(match, pace, index, p, observe, pace.Frame(index) + 1);
                rejoined = !seen.states.empty();
            } else if (p.started) {
                PlayPaced(match, pace, index, p, observe);
            } else {
                pace.Done(index);
            }
            if (GameManager* gm = match.gameMgr()) {
                p.TakeScore(*gm);
                lines[static_cast<std::size_t>(index)] = LineScore(*gm);
            }
            p.over = match.isOver();
            match.Stop();
            p.TakeEnd(c);
        };
    };
    LeagueClient first(local, "GUEST-FIRST"), second(local, "GUEST-SECOND");
    first.Run(play(0));
    second.Run(play(1));
    first.Join();
    second.Join();
    Config::gameMaxInning = innings;
    AppMaster::ensureData = ensureData;
    const LeagueClient& homeClient = first.data.homeIsUser ? first : second;
    ASSERT_TRUE(cut) << (leave == Leave::CutOff ? "the server saw the home client go"
                                                : "the home client's match was interrupted");
    ASSERT_TRUE(rejoined) << "the home client's connections:\n"
                          << NetworkLines(homeClient) << "the server's:\n"
                          << fmt::format("{}", fmt::join(local.lines(), "\n"));
    const bool firstIsHome = first.data.homeIsUser;
    const Pitches& home = pitches[firstIsHome ? 0 : 1];
    const Pitches& away = pitches[firstIsHome ? 1 : 0];
    for (const Played& p : played) {
        ASSERT_TRUE(p.over) << "stuck in " << p.stuck << "; the other in "
                            << played[&p == &played[0] ? 1 : 0].stuck << "\nthe line scores: "
                            << fmt::format("{} and {}", fmt::join(lines[0], " "), fmt::join(lines[1], " "))
                            << "; the home client came back at inning "
                            << (home.states.empty() ? 0 : home.states.front()[0])
                            << "\nthe first client's last lines:\n"
                            << LastLines(first) << "the second's:\n"
                            << LastLines(second);
        EXPECT_EQ(p.awayScore, played[0].awayScore);
        EXPECT_EQ(p.homeScore, played[0].homeScore);
        EXPECT_EQ(p.endAwayScore, p.awayScore);
        EXPECT_EQ(p.endHomeScore, p.homeScore);
        ASSERT_EQ(p.history.size(), 1u);
        EXPECT_EQ(p.history[0].GetScore(p.userKey),
                  &p == &played[firstIsHome ? 0 : 1] ? p.homeScore : p.awayScore);
    }
    EXPECT_EQ(lines[0], lines[1]) << "the rejoined client's line score is the server's";
    ASSERT_FALSE(home.states.empty()) << "the home client pitched again after it rejoined";
    EXPECT_GE(home.states.front()[0], 4);
    // From the pitch it rejoined at on, the home client saw the match as the away client did.
    auto from = std::find_end(away.states.begin(), away.states.end(), home.states.begin(), home.states.end());
    EXPECT_TRUE(from != away.states.end() && away.states.end() - from == std::ssize(home.states))
        << "the rejoined client's pitches are the last " << home.states.size()
        << " of the other's\nthe rejoined's:\n"
        << Listed(home.states) << "the other's last:\n"
        << Listed(std::span(away.states).last(std::min(away.states.size(), home.states.size() + 2)));
    EXPECT_TRUE(away.homeEverByComputer) << "the away client played the home side while it was gone";
    EXPECT_FALSE(away.homeByComputer.back()) << "and handed it back";
}

}  // namespace

TEST_F(LeagueMatchmakingTest, AClientCutOffInTheFourthIsPlayedForAndRejoinsWhereTheMatchStands) {
    LeaveInTheFourthAndComeBack(local, *matches, Leave::CutOff);
}

TEST_F(LeagueMatchmakingTest, AClientSentAwayInTheFourthIsPlayedForAndComesBackWhereTheMatchStands) {
    LeaveInTheFourthAndComeBack(local, *matches, Leave::SentAway);
}
