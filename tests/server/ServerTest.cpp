#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/Resources.h"
#include "engine/net/TlsConnector.h"
#include "engine/net/TlsContext.h"
#include "engine/net/TlsStream.h"
#include "net/AccountMessages.h"
#include "net/FrameCodec.h"
#include "net/Guid.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "net/TeamCreateMessages.h"
#include "server/AccountService.h"
#include "server/AccountStore.h"
#include "server/LeagueRecordService.h"
#include "server/MatchService.h"
#include "server/ProfileService.h"
#include "server/ServerCertificate.h"
#include "tables/DThrowMotionInfoTBL.h"
#include "tests/support/LocalServer.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/World.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using testsupport::LocalServer;
using testsupport::TempDataDir;

TEST(AccountStore, KeepsAccountsAndSessionsAcrossReopening) {
    TempDataDir folder;
    std::string error;
    auto file = folder.path() / "accounts.sqlite";
    int user = 0, token = 0;
    {
        auto store = AccountStore::Open(file, error);
        ASSERT_TRUE(store) << error;
        user = store->CreateAccount("device-1", "Tester").value_or(0);
        ASSERT_GT(user, 0);
        EXPECT_FALSE(store->CreateAccount("device-1", "Again"));
        token = store->OpenSession(user, 77).value_or(0);
        EXPECT_NE(token, 0);
        EXPECT_FALSE(store->OpenSession(user + 1, 77));
    }
    auto store = AccountStore::Open(file, error);
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(store->FindAccount("device-1"), user);
    std::optional<AccountStore::Session> session = store->FindSession(user);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->loginToken, token);
    EXPECT_EQ(session->gameToken, 77);
}

TEST(AccountStore, TakesOutsideTextAsDataNeverAsSql) {
    TempDataDir folder;
    std::string error;
    auto store = AccountStore::Open(folder.path() / "accounts.sqlite", error);
    ASSERT_TRUE(store) << error;
    std::string hostile = "x'); DROP TABLE accounts; --";
    std::optional<int> user = store->CreateAccount(hostile, "O'Brien");
    ASSERT_TRUE(user);
    EXPECT_EQ(store->FindAccount(hostile), user);
    EXPECT_TRUE(store->CreateAccount("device-2", "Other"));
}

TEST(AccountStore, AReconnectMovesTheSessionOnlyWithItsOwnTicket) {
    TempDataDir folder;
    std::string error;
    auto store = AccountStore::Open(folder.path() / "accounts.sqlite", error);
    ASSERT_TRUE(store) << error;
    int user = *store->CreateAccount("device-1", "Tester");
    int token = *store->OpenSession(user, 10);
    EXPECT_FALSE(store->Reconnect(user, token + 1, 10, 11));
    EXPECT_FALSE(store->Reconnect(user, token, 9, 11));
    EXPECT_FALSE(store->Reconnect(user + 1, token, 10, 11));
    EXPECT_EQ(store->FindSession(user)->gameToken, 10);
    std::optional<int> renewed = store->Reconnect(user, token, 10, 11);
    ASSERT_TRUE(renewed);
    EXPECT_NE(*renewed, token);
    EXPECT_EQ(store->FindSession(user)->gameToken, 11);
    // The old ticket is spent.
    EXPECT_FALSE(store->Reconnect(user, token, 11, 12));
}

TEST(ServerCertificate, IsMadeAtFirstStartAndKeptAfter) {
    TempDataDir folder;
    std::string error;
    ASSERT_TRUE(ServerCertificate::Ensure(folder.path(), error)) << error;
    auto cert = folder.path() / ServerCertificate::CertificateFile;
    auto key = folder.path() / ServerCertificate::KeyFile;
    struct stat info {};
    ASSERT_EQ(::stat(key.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    auto written = std::filesystem::last_write_time(cert);
    ASSERT_TRUE(ServerCertificate::Ensure(folder.path(), error));
    EXPECT_EQ(std::filesystem::last_write_time(cert), written);
    EXPECT_TRUE(engine::TlsContext::Server(cert, key, error)) << error;
}

// A client that speaks raw bytes inside TLS to the local server, to send what the game never would.
class RawClient {
  public:
    explicit RawClient(LocalServer& local) {
        std::string error;
        auto trust = engine::TlsContext::Client(local->certificateFile(), error);
        std::promise<engine::TlsConnector::Outcome> done;
        auto outcome = done.get_future();
        engine::TlsConnector connector(
            "127.0.0.1", local->lobbyPort(), trust,
            [&](engine::TlsConnector::Outcome o) { done.set_value(std::move(o)); });
        auto o = outcome.get();
        stream = std::move(o.stream);
        EXPECT_TRUE(stream) << o.error;
    }
    void Send(const Bytes& bytes) { ASSERT_EQ(stream->WriteAll(bytes, 1000), engine::TlsStream::Io::Ok); }
    void SendFrame(std::uint16_t type, const Bytes& body,
                   PACKET_ENCRYPT_TYPE cipher = PACKET_ENCRYPT_TYPE::pET_NONE) {
        Bytes frame;
        codec.Encode(type, cipher, body, frame);
        Send(frame);
    }
    // Reads until the server closes (true) or two seconds pass (false).
    bool ClosedByServer(Bytes& received) {
        for (int i = 0; i < 200; ++i) {
            pollfd wait{stream->fd(), POLLIN, 0};
            ::poll(&wait, 1, 10);
            engine::TlsStream::Io io = stream->ReadAvailable(received);
            if (io != engine::TlsStream::Io::Ok) return true;
        }
        return false;
    }
    void Handshake() {
        PacketWriter body;
        body.Serialize(*Guid::Parse(NetworkConstants::ConnectUUID));
        body.Serialize(std::uint8_t{0});
        body._Body(codec.cipher().GetKey());
        SendFrame(1, body.Bytes());
    }

    std::unique_ptr<engine::TlsStream> stream;
    FrameCodec codec{std::make_unique<com::tamsk::crypt::AESCipher>()};
};

TEST(GameServer, ClosesAConnectionThatSendsWhatNoClientMay) {
    struct Case {
        const char* name;
        std::function<void(RawClient&)> send;
        const char* logged;
    };
    std::vector<Case> cases = {
        {"garbage",
         [](RawClient& c) {
             c.Send({0xDE, 0xAD, 0xBE, 0xEF, 1, 2, 3, 4, 5});
         },
         "refused frame"},
        {"a message before the handshake", [](RawClient& c) { c.SendFrame(7001, {1}); },
         "before the connect handshake"},
        {"a frame of 8 bytes",
         [](RawClient& c) {
             c.Send({8, 0, 14, 1, 0, 0, 1, 0});
         },
         "without payload"},
        {"a wrong checksum",
         [](RawClient& c) {
             Bytes frame;
             c.codec.Encode(1, PACKET_ENCRYPT_TYPE::pET_NONE, Bytes(33), frame);
             frame[5] ^= 1;
             c.Send(frame);
         },
         "Check sum error"},
        {"a reconnect ticket in the clear",
         [](RawClient& c) {
             c.Handshake();
             c.SendFrame(3, Bytes(20));
         },
         "without AES"},
        {"a short body",
         [](RawClient& c) {
             c.Handshake();
             c.SendFrame(5, {1});
         },
         "passes the end"},
    };
    LocalServer local;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawClient client(local);
        ASSERT_TRUE(client.stream);
        c.send(client);
        Bytes received;
        EXPECT_TRUE(client.ClosedByServer(received));
        EXPECT_TRUE(local.Logged(c.logged));
    }
}

TEST(GameServer, RefusesAHandshakeWithoutTheGamesTag) {
    LocalServer local;
    RawClient client(local);
    ASSERT_TRUE(client.stream);
    client.SendFrame(1, Bytes(33, 0x11));
    Bytes received;
    EXPECT_TRUE(client.ClosedByServer(received));
    FrameCodec reader(std::make_unique<com::tamsk::crypt::AESCipher>());
    Frame answer;
    ASSERT_EQ(reader.Decode(received, answer), FrameCodec::Result::Delivered);
    EXPECT_EQ(answer.type, 2);
    PacketRead body(answer.payload);
    body.ReadInt32();
    EXPECT_FALSE(body.ReadBoolean());
}

TEST(ProfileService, AnswersNothingAndChangesNothingBeforeALogin) {
    std::unique_ptr<ProfileService> profiles;
    LocalServer local([&](GameServer& server) { profiles = std::make_unique<ProfileService>(server); });
    int key = 0;
    local->Call([&] {
        key = *local->accounts().CreateAccount("DEVICE", "Harbor Hawks", [](int) {
            PacketWriter game;
            Net::AccountMessages::GameData{}.Write(game);
            return AccountStore::Club{game.Bytes(), {0, 0, 0, 0, 0}, false};
        });
    });
    RawClient client(local);
    ASSERT_TRUE(client.stream);
    client.Handshake();
    PacketWriter name;
    name.Serialize(std::string_view("Hacked"));
    client.SendFrame(static_cast<std::uint16_t>(PROTOCOL_TYPE::R_USER_NAME), name.Bytes());
    client.SendFrame(static_cast<std::uint16_t>(PROTOCOL_TYPE::R_ACCOUNT_INFO), {0});
    PacketWriter asked;
    Net::AccountMessages::OpponentRequest{key, 0}.Write(asked);
    client.SendFrame(static_cast<std::uint16_t>(PROTOCOL_TYPE::R_OPPONENT_INFO), asked.Bytes());
    Bytes received;
    EXPECT_FALSE(client.ClosedByServer(received));
    FrameCodec reader(std::make_unique<com::tamsk::crypt::AESCipher>());
    std::vector<std::uint16_t> types;
    for (Frame frame; reader.Decode(received, frame) == FrameCodec::Result::Delivered;) {
        types.push_back(frame.type);
        received.erase(received.begin(), received.begin() + frame.size);
    }
    EXPECT_EQ(types, std::vector<std::uint16_t>{2}) << "only the handshake is answered";
    int changes = -1;
    local->Call([&] { changes = local->accounts().NameChangeCount(key); });
    EXPECT_EQ(changes, 0);
}

TEST(AccountService, LooksUpAPlatformIdOnlyForAConnectionThatHasLoggedIn) {
    std::unique_ptr<AccountService> accounts;
    LocalServer local(
        [&](GameServer& server) { accounts = std::make_unique<AccountService>(server, "127.0.0.1"); });
    local->Call([&] {
        local->accounts().CreateAccount("DEVICE", "Harbor Hawks", [](int) {
            PacketWriter game;
            Net::AccountMessages::GameData{}.Write(game);
            return AccountStore::Club{game.Bytes(), {0, 0, 0, 0, 0}, false};
        });
    });
    RawClient client(local);
    ASSERT_TRUE(client.stream);
    client.Handshake();
    PacketWriter asked;
    asked.SerializeA("DEVICE");
    client.SendFrame(static_cast<std::uint16_t>(PROTOCOL_TYPE::R_ACCOUNTID), asked.Bytes());
    Bytes received;
    EXPECT_FALSE(client.ClosedByServer(received));
    FrameCodec reader(std::make_unique<com::tamsk::crypt::AESCipher>());
    std::optional<Net::TeamCreateMessages::AccountIdAnswer> answer;
    for (Frame frame; reader.Decode(received, frame) == FrameCodec::Result::Delivered;) {
        if (frame.type == static_cast<std::uint16_t>(PROTOCOL_TYPE::A_ACCOUNTID)) {
            PacketRead body(frame.payload);
            answer = Net::TeamCreateMessages::AccountIdAnswer::Read(body);
        }
        received.erase(received.begin(), received.begin() + frame.size);
    }
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->result, 1) << "as if no game account had that id";
    EXPECT_EQ(answer->info.userName, "");
    EXPECT_EQ(answer->info.userKey, 0);
}

// Without the motion tables the defence's throws name, the match service names the one it could
// not read, on which the server program refuses to start.
TEST(MatchService, NamesTheMotionTableItCannotRead) {
    ASSERT_EQ(DThrowMotionInfoTBL::Inst().count(), 0) << "nothing in this program reads the motions first";
    testsupport::TempDataDir content, data;
    const std::filesystem::path shipped = engine::Resources::contentRoot();
    engine::Resources::SetContentRoot(content.path());
    GameServer::Options options;
    options.dataDir = data.path();
    GameServer server(options);
    LeagueRecordService records(server, nullptr);
    MatchService matches(server, records);
    engine::Resources::SetContentRoot(shipped);
    EXPECT_EQ(matches.missingTable(), DThrowMotionInfoTBL::Inst().assetName());
}

TEST(AccountService, GivesEachNewClubANameNoOtherClubBears) {
    std::unique_ptr<AccountService> accounts;
    LocalServer local(
        [&](GameServer& server) { accounts = std::make_unique<AccountService>(server, "127.0.0.1"); });
    std::vector<std::string> names;
    local->Call([&] {
        local->accounts().CreateAccount("RENAMED", "Canyon Foxes");
        for (int i = 0; i < 10; ++i) {
            names.push_back(accounts->NewClubName());
            local->accounts().CreateAccount("DEVICE" + std::to_string(i), names.back());
        }
    });
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(names[0], "Harbor Gulls");
    EXPECT_EQ(names[1], "Lakeside Herons") << "a name a club has taken is passed over";
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    EXPECT_EQ(names.back(), "Harbor Gulls 2") << "the list used up, its names come again numbered";
}

TEST(GameServer, TheProgramSaysWhatItNeeds) {
    testsupport::ProgramRun run = testsupport::ProgramRun::Of(std::string(BASEBALL_SERVER) + " 2>&1");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("--data-dir is needed"), std::string::npos) << run.output;
    testsupport::ProgramRun help = testsupport::ProgramRun::Of(std::string(BASEBALL_SERVER) + " --help");
    EXPECT_EQ(help.status, 0) << "asked for, the help is no fault";
    EXPECT_NE(help.output.find("usage: baseball-server --data-dir DIR"), std::string::npos) << help.output;
}

}  // namespace
