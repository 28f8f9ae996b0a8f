/*
 * Tests the server from outside and from within: its SQLite store, group commit and certificate on
 * real files, the running server over loopback TLS, and the server program as a process of its
 * own. The tests keep their data in temporary folders, mostly one to a test, with a server started
 * on it and clubs seeded straight into its store. RawClient then shakes hands, logs in and sends
 * frames by hand, and the test checks the answers, the log lines and, through Call, what the store
 * holds. The services attach to a GameServer before its clients connect, and a login must follow
 * the handshake, which carries the AES key. Two tests fork, so that a lowered descriptor limit or
 * a sudden end hits a child and not the test program.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/Resources.h"
#include "engine/net/TlsConnector.h"
#include "engine/net/TlsContext.h"
#include "engine/net/TlsStream.h"
#include "net/AccountMessages.h"
#include "net/FrameCodec.h"
#include "net/Guid.h"
#include "net/LeagueMessages.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PROTOCOL_TYPE_AX.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "net/TeamCreateMessages.h"
#include "server/AccountService.h"
#include "server/AccountStore.h"
#include "server/GroupCommit.h"
#include "server/ItemService.h"
#include "server/LeagueRecordService.h"
#include "server/MatchService.h"
#include "server/ProfileService.h"
#include "server/ServerCertificate.h"
#include "server/ServerConnection.h"
#include "tables/DThrowMotionInfoTBL.h"
#include "tests/support/LocalServer.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/SeededClub.h"
#include "tests/support/World.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using testsupport::LocalServer;
using testsupport::TempDataDir;

// The first store lives in the inner block and is destroyed at its end, so the second Open has to
// find the account and its session in the file rather than in memory.
TEST(AccountStore, KeepsAccountsAndSessionsAcrossReopening) {
    TempDataDir folder;
    std::string error;
    auto file = folder.path() / "accounts.sqlite";
    int user = 0, token = 0;
    {
        auto store = AccountStore::Open(file, error);
        ASSERT_TRUE(store) << error;
        // An empty optional becomes 0, which the check below reports as a plain failure;
        // dereferencing it would be undefined behaviour. The same goes for the token.
        user = store->CreateAccount("device-1", "Tester").value_or(0);
        ASSERT_GT(user, 0);
        EXPECT_FALSE(store->CreateAccount("device-1", "Again"));
        token = store->OpenSession(user, 77).value_or(0);
        EXPECT_NE(token, 0);
        // The store holds one account here, so user + 1 is an id that belongs to nobody and no
        // session may be opened for it.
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
    // Pasted into a statement, the quote would end the text literal and the rest would run as SQL
    // and drop the accounts table. Bound as a value it is merely an odd device id, which
    // FindAccount must find again unchanged. The last CreateAccount shows that the table is still
    // there.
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
    // Three tries, each with one wrong part: the login token, then the game token (9 for 10), then
    // the user. All must be refused and leave the game token at 10. Then the right three trade 10
    // for 11 and bring a new login token. The final try names the current game token 11, so its
    // refusal rests on the spent login token alone.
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

TEST(AccountStore, TheDataFolderAndTheStoreAreTheOwnersOnlyNewOrOfAnOlderServer) {
    for (bool older : {false, true}) {
        SCOPED_TRACE(older ? "an older server's world-readable files" : "a fresh folder");
        TempDataDir folder;
        const std::filesystem::path data = folder.path() / "server";
        const std::filesystem::path file = data / "accounts.sqlite";
        // Opening the store once and dropping it leaves a real database behind, whose folder and
        // file are then opened up to everybody. Start has to tighten what it finds, not just
        // create new files with the right mode.
        if (older) {
            std::filesystem::create_directories(data);
            std::string error;
            ASSERT_TRUE(AccountStore::Open(file, error)) << error;
            ::chmod(data.c_str(), 0755);
            ::chmod(file.c_str(), 0644);
        }
        GameServer server({.dataDir = data, .log = [](std::string_view) {}});
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        // The write also gives the store a -wal file, which the loop below expects to find beside
        // the database.
        server.Call([&] { server.accounts().CreateAccount("DEVICE", "Harbor Hawks"); });
        for (const std::filesystem::path& path :
             {data, file, std::filesystem::path(file.string() + "-wal"), data / ServerCertificate::KeyFile}) {
            struct stat info {};
            ASSERT_EQ(::stat(path.c_str(), &info), 0) << path;
            // The mask keeps the bits of the group and of others: a file left at 0644 would give
            // 044 here and a folder at 0755 would give 055, while 0600 and 0700 both give 0.
            EXPECT_EQ(info.st_mode & 077, 0u) << path << " is open to others";
        }
    }
}

// Whether the database file holds the device's account by itself, its log left out: what a sync
// has put there; none when the file cannot be read.
std::optional<bool> InTheFileAlone(const std::filesystem::path& file, const std::string& deviceId) {
    // SQLite finds a database's log by the database's own name. The copy has another name, so the
    // log of the original is not read with it, and a commit that is still waiting there stays out
    // of sight.
    const std::filesystem::path copy = file.parent_path() / (deviceId + ".sqlite");
    std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
    sqlite3* db = nullptr;
    std::optional<bool> found;
    // Opened for writing, so that SQLite may make the copy a log of its own, empty.
    if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        // The statement lives inside this block so that it is gone before sqlite3_close, which
        // refuses to close a connection that still has unfinalized statements.
        AccountStore::Statement row(db, "SELECT 1 FROM accounts WHERE device_id = ?1");
        const int step = row.Bind(1, deviceId).Step();
        // A row means true and a finished query without one means false. An error, such as a table
        // the copy does not have, leaves the result empty, which equals neither true nor false in
        // the callers' comparisons.
        if (step == SQLITE_ROW || step == SQLITE_DONE) found = step == SQLITE_ROW;
    }
    // Needed after a failed open too, as SQLite usually hands out a handle even then; closing a
    // null handle does nothing.
    sqlite3_close(db);
    // Removing a file that does not exist is no error, so it does not matter whether SQLite made
    // the copy a log.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(copy.string() + suffix);
    return found;
}

// Commits reach the database file only through the group they were asked durable in: one sync
// takes every commit made before its request, and what is asked before the end is synced then.
TEST(GroupCommit, MakesEveryCommitBeforeARequestDurableInOneSync) {
    TempDataDir folder;
    const auto file = folder.path() / "accounts.sqlite";
    std::string error;
    auto store = AccountStore::Open(file, error);
    ASSERT_TRUE(store) << error;
    // Moves the creation of the tables from the log into the database file. Without it the copy
    // would have no accounts table, and the check before the first request would get an empty
    // result instead of false.
    ASSERT_TRUE(store->Exec("PRAGMA wal_checkpoint(TRUNCATE)", error)) << "the tables in the file: " << error;
    // Declared ahead of the commit object, so both outlive it: its callback still uses them while
    // it ends.
    std::mutex mutex;
    std::condition_variable woken;
    // The callback takes the mutex the waiter holds while it tests its condition. A wake-up
    // therefore cannot slip in between the waiter's look at durable() and its going to sleep,
    // which would cost it the full ten seconds.
    auto commit = GroupCommit::Start(
        *store,
        [&] {
            std::lock_guard lock(mutex);
            woken.notify_all();
        },
        [](std::string_view) {}, error);
    ASSERT_TRUE(commit) << error;
    auto durableBy = [&](std::uint64_t group) {
        std::unique_lock lock(mutex);
        return woken.wait_for(lock, std::chrono::seconds(10), [&] { return commit->durable() >= group; });
    };

    for (int n = 0; n < 20; ++n) ASSERT_TRUE(store->CreateAccount("device-" + std::to_string(n), "Club"));
    // Shows that the check can tell the two states apart: the account is committed, yet without a
    // request it is not in the database file.
    EXPECT_EQ(InTheFileAlone(file, "device-19"), false) << "the commits wait in the log";
    commit->Request(1);
    ASSERT_TRUE(durableBy(1));
    for (int n = 0; n < 20; ++n) EXPECT_EQ(InTheFileAlone(file, "device-" + std::to_string(n)), true) << n;
    // Twenty commits and one request make one sync. A count of 20 would mean that commits are
    // synced one by one.
    EXPECT_EQ(commit->syncs(), 1);

    ASSERT_TRUE(store->CreateAccount("device-last", "Club"));
    commit->Request(2);
    // Destroys the object straight after the request, without waiting for durable() to reach 2, so
    // the destructor itself has to carry out what is still asked.
    commit.reset();
    EXPECT_EQ(InTheFileAlone(file, "device-last"), true) << "asked before the end, synced at it";
}

TEST(ServerCertificate, IsMadeAtFirstStartAndKeptAfter) {
    TempDataDir folder;
    std::string error;
    ASSERT_TRUE(ServerCertificate::Ensure(folder.path(), error)) << error;
    auto cert = folder.path() / ServerCertificate::CertificateFile;
    auto key = folder.path() / ServerCertificate::KeyFile;
    struct stat info {};
    ASSERT_EQ(::stat(key.c_str(), &info), 0);
    // The whole mode is compared, so a key its owner could not read would fail here as well as one
    // that is open to others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // The second Ensure must leave the files alone: clients trust this very certificate, and a new
    // one would turn them away. An unchanged write time shows that it was not written again, and
    // loading the pair shows that certificate and key belong together.
    auto written = std::filesystem::last_write_time(cert);
    ASSERT_TRUE(ServerCertificate::Ensure(folder.path(), error));
    EXPECT_EQ(std::filesystem::last_write_time(cert), written);
    EXPECT_TRUE(engine::TlsContext::Server(cert, key, error)) << error;
}

// A client that speaks raw bytes inside TLS to the local server, to send what the game never would.
class RawClient {
  public:
    explicit RawClient(LocalServer& local) : RawClient(local.server()) {}
    explicit RawClient(GameServer& local) : RawClient(local.certificateFile(), local.lobbyPort()) {}
    // Connects and blocks until the outcome is known. The connector reports through a callback,
    // which the promise turns into a value this constructor can wait for. A constructor cannot
    // hold a fatal assertion, so a failed connection leaves `stream` null, and tests check it
    // before they go on.
    RawClient(const std::filesystem::path& certificate, std::uint16_t port) {
        std::string error;
        auto trust = engine::TlsContext::Client(certificate, error);
        std::promise<engine::TlsConnector::Outcome> done;
        auto outcome = done.get_future();
        engine::TlsConnector connector(
            "127.0.0.1", port, trust, [&](engine::TlsConnector::Outcome o) { done.set_value(std::move(o)); });
        auto o = outcome.get();
        stream = std::move(o.stream);
        EXPECT_TRUE(stream) << o.error;
    }
    // The fatal assertion leaves just this method: the test is marked as failed but carries on
    // with its next line.
    void Send(const Bytes& bytes) { ASSERT_EQ(stream->WriteAll(bytes, 1000), engine::TlsStream::Io::Ok); }
    // Encodes with `codec`, the one whose key Handshake sends, so a frame sent with pET_AES can be
    // read by the server once it has the handshake.
    void SendFrame(std::uint16_t type, const Bytes& body,
                   PACKET_ENCRYPT_TYPE cipher = PACKET_ENCRYPT_TYPE::pET_NONE) {
        Bytes frame;
        codec.Encode(type, cipher, body, frame);
        Send(frame);
    }
    // Reads until the server closes (true) or two seconds pass (false).
    bool ClosedByServer(Bytes& received) {
        // 200 rounds of at most 10 ms. A round ends early when bytes arrive, so two seconds is the
        // longest wait, and a test that expects the connection to stay open spends about that long
        // here. What comes in meanwhile is left in `received` for the caller to decode.
        for (int i = 0; i < 200; ++i) {
            pollfd wait{stream->fd(), POLLIN, 0};
            ::poll(&wait, 1, 10);
            engine::TlsStream::Io io = stream->ReadAvailable(received);
            // Anything but Ok counts as closed, a connection that broke off as well as one that
            // ended in order.
            if (io != engine::TlsStream::Io::Ok) return true;
        }
        return false;
    }
    // Reads until a frame of `type` has come (true) or two seconds pass; every frame decoded on the
    // way is kept in `frames`. A beating client sends a heartbeat every 100 ms of the wait and
    // waits up to ten seconds, as an answer held for a slow disk's commit may take that long.
    bool ReadUntil(std::uint16_t type, bool beating = false) {
        for (int i = 0; i < (beating ? 1000 : 200); ++i) {
            if (beating && i % 10 == 0) HeartBeat();
            pollfd wait{stream->fd(), POLLIN, 0};
            ::poll(&wait, 1, 10);
            if (stream->ReadAvailable(pending) != engine::TlsStream::Io::Ok) return false;
            bool found = false;
            // Takes out all the whole frames that have come, `frame.size` bytes at a time. A frame
            // that is still incomplete stays at the front of `pending` for the next round. The
            // loop does not stop at the wanted type, so frames behind it are kept too. Just the
            // frames decoded during this call are matched: one that an earlier call already put
            // into `frames` does not end the wait.
            for (Frame frame; reader.Decode(pending, frame) == FrameCodec::Result::Delivered;) {
                pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(frame.size));
                found |= frame.type == type;
                frames.push_back(std::move(frame));
            }
            if (found) return true;
        }
        return false;
    }
    // Takes the message enums of the lobby and of the match connection alike. An argument that is
    // exactly a std::uint16_t goes to the overload above, which is also the one that can beat.
    template <typename E>
    bool ReadUntil(E type) {
        return ReadUntil(static_cast<std::uint16_t>(type));
    }
    // Searches from the back, so the newest frame of the type is found, or null. The pointer
    // points into `frames`, and a later ReadUntil may move that vector's storage, so use it before
    // reading on.
    const Frame* Last(std::uint16_t type) const {
        for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame)
            if (frame->type == type) return &*frame;
        return nullptr;
    }
    // Handshakes and logs in with `userID`; the login's result code, or -1 without an answer.
    // `beating`: heartbeats go out while the answer is awaited (see ReadUntil).
    int LogIn(const std::string& userID, bool beating = false) {
        // Goes first because it carries the key: the login behind it is sent with AES, which the
        // server could not decrypt without it.
        Handshake();
        Net::AccountMessages::AccountLogin login;
        login.userID = userID;
        login.version = "1.0.0";
        PacketWriter body;
        login.Write(body);
        SendFrame(static_cast<std::uint16_t>(PROTOCOL_TYPE::R_ACCOUNT_LOGIN), body.Bytes(),
                  PACKET_ENCRYPT_TYPE::pET_AES);
        if (!ReadUntil(static_cast<std::uint16_t>(PROTOCOL_TYPE::A_ACCOUNT_LOGIN), beating)) return -1;
        PacketRead answer(Last(static_cast<std::uint16_t>(PROTOCOL_TYPE::A_ACCOUNT_LOGIN))->payload);
        return Net::AccountMessages::LoginAnswer::Read(answer).result;
    }
    void HeartBeat() {
        PacketWriter body;
        body.Serialize(std::int32_t{0});
        SendFrame(static_cast<std::uint16_t>(PROTOCOL_SYSTEM::HEART_BEAT), body.Bytes());
    }
    // Sends message type 1: the tag that marks a client of this game, one zero byte, and the AES
    // key of `codec`. The server answers with type 2. It is sent without a cipher, as the server
    // has no key yet.
    void Handshake() {
        PacketWriter body;
        body.Serialize(*Guid::Parse(NetworkConstants::ConnectUUID));
        body.Serialize(std::uint8_t{0});
        body._Body(codec.cipher().GetKey());
        SendFrame(1, body.Bytes());
    }

    std::unique_ptr<engine::TlsStream> stream;
    FrameCodec codec{std::make_unique<com::tamsk::crypt::AESCipher>()};
    FrameCodec reader{std::make_unique<com::tamsk::crypt::AESCipher>()};
    Bytes pending;
    std::vector<Frame> frames;
};

TEST(GameServer, ClosesAConnectionThatSendsWhatNoClientMay) {
    struct Case {
        const char* name;
        std::function<void(RawClient&)> send;
        const char* logged;
    };
    // Each row sends one thing the server must refuse and names the words its log must then hold.
    // The words differ from row to row, so a connection closed for another row's reason does not
    // pass.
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
             // The frame is encoded correctly and then has one bit flipped, so its contents no
             // longer agree with the checksum Encode gave it.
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
             // The handshake comes first, so that the frame gets past the check for it and is
             // refused for its one-byte body.
             c.Handshake();
             c.SendFrame(5, {1});
         },
         "passes the end"},
    };
    LocalServer local;
    // One server takes the cases in turn, so closing one client must also leave it able to accept
    // the next.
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

// A plain TCP connection to the port, no TLS spoken; -1 when it cannot be made.
int PlainConnection(std::uint16_t port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The kernel completes a TCP connection from the listen queue, so success here does not mean
    // that the server has accepted it yet.
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

// Whether the peer closes the plain connection within `ms`.
bool ClosedWithin(int fd, int ms) {
    // A closed peer makes the socket readable, and recv then gives 0, or -1 after a reset. A byte
    // of data or a quiet wait gives false. So does a descriptor of -1, which poll ignores.
    pollfd wait{fd, POLLIN, 0};
    char byte = 0;
    return ::poll(&wait, 1, ms) == 1 && ::recv(fd, &byte, 1, 0) <= 0;
}

TEST(GameServer, ClosesAConnectionWhoseHandshakeLoginOrHeartbeatIsOverdue) {
    TempDataDir folder;
    // Filled by the server's log callback and declared before the server, so both are still there
    // while it shuts down. The mutex is needed because lines may come in while the test searches
    // them.
    std::mutex mutex;
    std::vector<std::string> lines;
    // The three limits are staggered, so each case below runs into its own: without a handshake at
    // 300 ms, with one but no login at 600 ms, and logged in but silent at 900 ms.
    GameServer server({.dataDir = folder.path(),
                       .log =
                           [&](std::string_view line) {
                               std::lock_guard lock(mutex);
                               lines.emplace_back(line);
                           },
                       .handshakeTimeout = std::chrono::milliseconds(300),
                       .loginTimeout = std::chrono::milliseconds(600),
                       .heartBeatTimeout = std::chrono::milliseconds(900)});
    AccountService accounts(server, "127.0.0.1");
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    // Without a club for this device a login would be answered with 4, the offer of a new account,
    // and not with 0.
    testsupport::SeedClub(server, "DEVICE", "Harbor Hawks", accounts.newGameData, accounts.newCardData);
    auto logged = [&](const char* text) {
        std::lock_guard lock(mutex);
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };

    const int silent = PlainConnection(server.lobbyPort());
    ASSERT_GE(silent, 0);
    EXPECT_TRUE(ClosedWithin(silent, 2000)) << "a peer that speaks no TLS";
    ::close(silent);

    struct Case {
        const char* name;
        std::function<void(RawClient&)> act;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"no connect handshake", [](RawClient&) {}, "no connect handshake within"},
        {"no login", [](RawClient& c) { c.Handshake(); }, "no login within"},
        // The server's heartbeat clock runs from the connect handshake, and the login's answer waits
        // for its commit: beating until it has come, the silence after it is the only overdue beat.
        {"no heartbeat", [](RawClient& c) { EXPECT_EQ(c.LogIn("DEVICE", true), 0); }, "no heartbeat for"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawClient client(server);
        ASSERT_TRUE(client.stream);
        c.act(client);
        Bytes received;
        EXPECT_TRUE(client.ClosedByServer(received));
        EXPECT_TRUE(logged(c.logged));
    }

    // One that beats on time stays, well past every time-out.
    RawClient steady(server);
    ASSERT_TRUE(steady.stream);
    ASSERT_EQ(steady.LogIn("DEVICE", true), 0);
    // Eight beats 200 ms apart make 1.6 seconds, longer than the longest limit of 900 ms, while
    // the gap between two beats stays far below it.
    for (int beat = 0; beat < 8; ++beat) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        steady.HeartBeat();
    }
    int open = 0;
    // Counts the connections that have a user. The earlier clients are closed by now, so just the
    // steady one may be left.
    server.ForEachConnection(SERVER_TYPE::GSERVER, [&](ServerConnection& c) { open += c.userKey != 0; });
    EXPECT_EQ(open, 1);
}

TEST(GameServer, KeepsServingAtItsDescriptorLimit) {
    TempDataDir folder;
    // The pipe carries the port from the child to this process, as the port is known only after
    // the child's server has started.
    int ports[2];
    ASSERT_EQ(::pipe(ports), 0);
    // fork copies output that is still buffered, and the child could print it a second time, so
    // the buffers are emptied first.
    std::fflush(nullptr);
    // The descriptor limit holds for a whole process. Set in a child, it cannot starve the test
    // program, and the child's CPU time can be measured by itself.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        GameServer server({.dataDir = folder.path(), .log = [](std::string_view) {}});
        std::string error;
        // _exit ends the child at once, without the exit handlers and buffers it inherited from
        // the test program. The different codes tell apart which step failed.
        if (!server.Start(error)) ::_exit(1);
        // Room for two more connections beyond what the server holds open now.
        int open = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
            ++open;
        // Both the soft and the hard limit are lowered, since a process may raise its soft limit
        // again up to the hard one.
        rlimit limit{static_cast<rlim_t>(open + 2), static_cast<rlim_t>(open + 2)};
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) ::_exit(2);
        const std::uint16_t port = server.lobbyPort();
        // Written after the limit is set, so once the parent has read the port the limit is in
        // force.
        if (::write(ports[1], &port, sizeof port) != sizeof port) ::_exit(3);
        for (;;) ::pause();
    }
    ::close(ports[1]);
    // This process has closed its own writing end by now. If the child ends early, no writer is
    // left and the read returns 0 bytes instead of waiting forever.
    std::uint16_t port = 0;
    ASSERT_EQ(::read(ports[0], &port, sizeof port), static_cast<ssize_t>(sizeof port));
    ::close(ports[0]);
    // The CPU time the child has used, from its stat file in /proc. The second field is the
    // program's name in parentheses and may hold spaces, so the split starts behind the last ')':
    // skipping two characters lands on field 3. Fields 14 and 15 are the user and the system time
    // in clock ticks, and their sum is returned.
    auto cpuTicks = [&] {
        std::ifstream stat("/proc/" + std::to_string(child) + "/stat");
        std::string line;
        std::getline(stat, line);
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::string field;
        long ticks = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i)
            if (i >= 14) ticks += std::stol(field);
        return ticks;
    };

    // Connects before the others and so holds one of the few free descriptors. It is the
    // connection that must still be answered at the end.
    RawClient served(folder.path() / ServerCertificate::CertificateFile, port);
    ASSERT_TRUE(served.stream);
    std::vector<int> extra;
    for (int i = 0; i < 6; ++i) extra.push_back(PlainConnection(port));
    // Those past the limit are closed at once, not left waiting while the server spins.
    EXPECT_TRUE(ClosedWithin(extra.back(), 2000));
    const long before = cpuTicks();
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    const long spent = cpuTicks() - before;
    // At the usual 100 ticks a second, less than 50 may be spent in the one second slept. A loop
    // that keeps retrying a failing accept would use close to 100.
    EXPECT_LT(spent, ::sysconf(_SC_CLK_TCK) / 2) << "the server is busy at its limit";
    served.Handshake();
    EXPECT_TRUE(served.ReadUntil(std::uint16_t{2})) << "a connection it holds is still answered";
    for (int fd : extra)
        if (fd >= 0) ::close(fd);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
}

TEST(GameServer, AnswersThatPileUpUnreadCloseTheirConnectionAndDelayNoOneElse) {
    std::unique_ptr<AccountService> accounts;
    std::unique_ptr<ProfileService> profiles;
    LocalServer local([&](GameServer& server) {
        accounts = std::make_unique<AccountService>(server, "127.0.0.1");
        profiles = std::make_unique<ProfileService>(server);
    });
    const int key = testsupport::SeedClub(local.server(), "READER", "Harbor Hawks", accounts->newGameData,
                                          accounts->newCardData);
    RawClient reader(local);
    ASSERT_TRUE(reader.stream);
    // This client logs in before the floods start and measures whether they hold it up. Its first
    // answer also gives the size from which the length of a flood is worked out.
    ASSERT_EQ(reader.LogIn("READER"), 0);
    PacketWriter asked;
    Net::AccountMessages::OpponentRequest{key, 0}.Write(asked);
    reader.SendFrame(static_cast<std::uint16_t>(PROTOCOL_TYPE::R_OPPONENT_INFO), asked.Bytes());
    ASSERT_TRUE(reader.ReadUntil(PROTOCOL_TYPE::A_OPPONENT_INFO));
    // Answers enough to fill the sockets' buffers (the sender's may grow to 4 MiB) and the server's.
    const std::size_t answer = reader.Last(static_cast<std::uint16_t>(PROTOCOL_TYPE::A_OPPONENT_INFO))->size;
    // How many requests bring more answers than can be held on the way: the server's own limit
    // plus 6 MiB, divided by the size of one answer and rounded up. With answers of 1,024 bytes
    // the 6 MiB alone would take 6,144 requests.
    const std::size_t requests = (ServerConnection::kMaxUnsent + (6u << 20)) / answer + 1;
    std::vector<std::unique_ptr<RawClient>> stallers;
    for (int i = 0; i < 2; ++i) {
        const std::string device = "STALLER" + std::to_string(i);
        testsupport::SeedClub(local.server(), device, "Ridge Owls", accounts->newGameData,
                              accounts->newCardData);
        stallers.push_back(std::make_unique<RawClient>(local));
        ASSERT_TRUE(stallers.back()->stream);
        // A small receive buffer on the client's side makes the unread answers pile up at the
        // server sooner.
        const int small = 4096;
        ::setsockopt(stallers.back()->stream->fd(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        ASSERT_EQ(stallers.back()->LogIn(device), 0);
    }
    // Each floods from a thread of its own and never reads an answer.
    std::vector<std::thread> floods;
    // The client pointer is captured by value because the loop's reference changes with each
    // round. The rest is captured by reference and has to live, unchanged, until the threads are
    // joined below.
    for (auto& staller : stallers)
        floods.emplace_back([&, client = staller.get()] {
            Bytes flood;
            for (std::size_t request = 0; request < requests; ++request) {
                Bytes frame;
                client->codec.Encode(static_cast<std::uint16_t>(PROTOCOL_TYPE::R_OPPONENT_INFO),
                                     PACKET_ENCRYPT_TYPE::pET_NONE, asked.Bytes(), frame);
                flood.insert(flood.end(), frame.begin(), frame.end());
            }
            // Some of it may meet a connection the server has closed already.
            client->stream->WriteAll(flood, 60000);
        });
    // Gives the floods time to get going, so that the request timed next competes with them.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto asking = std::chrono::steady_clock::now();
    reader.SendFrame(static_cast<std::uint16_t>(PROTOCOL_TYPE::R_OPPONENT_INFO), asked.Bytes());
    EXPECT_TRUE(reader.ReadUntil(PROTOCOL_TYPE::A_OPPONENT_INFO));
    EXPECT_LT(std::chrono::steady_clock::now() - asking, std::chrono::seconds(1));
    for (std::thread& flood : floods) flood.join();
    // Waits up to 30 seconds (600 times 50 ms) for the line, as a connection is given up only
    // after its answers have piled up.
    for (int wait = 0; wait < 600 && !local.Logged("reads too slowly"); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(local.Logged("reads too slowly"));
}

TEST(GameServer, LogsTheFirstMessageWithoutAHandlerCountsTheRestAndClosesAClientThatKeepsSendingThem) {
    LocalServer local;
    RawClient client(local);
    ASSERT_TRUE(client.stream);
    client.Handshake();
    Bytes flood;
    // A thousand frames of a type nobody handles, sent in one go. The write's result is left
    // unchecked, since the server may close the connection before it has taken them all.
    for (int i = 0; i < 1000; ++i) {
        Bytes frame;
        client.codec.Encode(9999, PACKET_ENCRYPT_TYPE::pET_NONE, Bytes{1, 2, 3}, frame);
        flood.insert(flood.end(), frame.begin(), frame.end());
    }
    client.stream->WriteAll(flood, 5000);
    Bytes received;
    EXPECT_TRUE(client.ClosedByServer(received));
    const std::vector<std::string> lines = local.lines();
    // One line for the whole flood: a client cannot fill the log by repeating a message the server
    // does not know.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("no handler for message") != std::string::npos;
                            }),
              1);
    EXPECT_TRUE(local.Logged("64 messages without a handler"));
}

TEST(GameServer, RefusesAHandshakeWithoutTheGamesTag) {
    LocalServer local;
    RawClient client(local);
    ASSERT_TRUE(client.stream);
    // A handshake message whose bytes are 0x11 throughout, so the tag at its front is not the
    // game's. The server has to answer it with type 2 and a false flag before it closes, which is
    // why the collected bytes are decoded afterwards.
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

// A client is told of his new account only once it is in the database file itself, not only in
// the log a crash of the machine could lose.
TEST(GameServer, AnswersAChangeOnlyOnceItIsDurable) {
    std::unique_ptr<AccountService> accounts;
    LocalServer local(
        [&](GameServer& server) { accounts = std::make_unique<AccountService>(server, "127.0.0.1"); });
    const std::filesystem::path file = local.dataDir() / "accounts.sqlite";
    // Four rounds with a new device each: an answer sent too early could still find the sync
    // finished by chance in one of them.
    for (int n = 0; n < 4; ++n) {
        const std::string device = "DEVICE-" + std::to_string(n);
        RawClient client(local);
        ASSERT_TRUE(client.stream);
        ASSERT_EQ(client.LogIn(device), 4) << "a new account is offered";
        PacketWriter nation;
        nation.Serialize(std::int32_t{1});
        // The body holds just the nation. The server knows which device the account is for from
        // the login sent before on the same connection.
        client.SendFrame(static_cast<std::uint16_t>(PROTOCOL_TYPE::R_ACCOUNT_CREATE), nation.Bytes(),
                         PACKET_ENCRYPT_TYPE::pET_AES);
        ASSERT_TRUE(client.ReadUntil(PROTOCOL_TYPE::A_ACCOUNT_CREATE));
        // Looked up right after the answer, without a wait, so the sync must have come before the
        // answer.
        EXPECT_EQ(InTheFileAlone(file, device), true) << device;
    }
}

TEST(ProfileService, AnswersNothingAndChangesNothingBeforeALogin) {
    std::unique_ptr<ProfileService> profiles;
    LocalServer local([&](GameServer& server) { profiles = std::make_unique<ProfileService>(server); });
    int key = 0;
    // Puts an account straight into the store. The club really exists, so the silence that follows
    // cannot come from an unknown key.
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
    // The connection must stay open. The two seconds this takes also collect whatever the server
    // answers, so an answer to one of the three requests would show up in `types`.
    EXPECT_FALSE(client.ClosedByServer(received));
    FrameCodec reader(std::make_unique<com::tamsk::crypt::AESCipher>());
    std::vector<std::uint16_t> types;
    for (Frame frame; reader.Decode(received, frame) == FrameCodec::Result::Delivered;) {
        types.push_back(frame.type);
        received.erase(received.begin(), received.begin() + frame.size);
    }
    EXPECT_EQ(types, std::vector<std::uint16_t>{2}) << "only the handshake is answered";
    // Starts at -1 so that a Call that did not run, or did not set it, cannot pass for zero
    // changes.
    int changes = -1;
    local->Call([&] { changes = local->accounts().NameChangeCount(key); });
    EXPECT_EQ(changes, 0);
}

TEST(AccountService, LooksUpAPlatformIdOnlyForAConnectionThatHasLoggedIn) {
    std::unique_ptr<AccountService> accounts;
    LocalServer local(
        [&](GameServer& server) { accounts = std::make_unique<AccountService>(server, "127.0.0.1"); });
    // The device asked for does have an account, so the answer below is owed to the lookup coming
    // before a login and not to an unknown id.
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
    // Stays empty when no such answer comes, which the assertion below tells apart from an answer
    // that carries a refusal.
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
    // The table is one instance for the whole process and keeps what it has read. Had another test
    // filled it before, an empty content folder would prove nothing.
    ASSERT_EQ(DThrowMotionInfoTBL::Inst().count(), 0) << "nothing in this program reads the motions first";
    testsupport::TempDataDir content, data;
    // The content root is shared by the whole process, so it points to an empty folder just while
    // the services are built and is put back before the check, whose failure thus cannot affect
    // later tests.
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

// A match nobody is connected to waits the abandon time-out for a player to come back, then is
// forgotten: so is one nobody came to.
TEST(MatchService, ForgetsAMatchOnlyOnceNobodyHasBeenConnectedToItForItsTimeOut) {
    constexpr std::chrono::milliseconds kTimeout{1000};
    std::unique_ptr<AccountService> accounts;
    std::unique_ptr<LeagueRecordService> records;
    std::unique_ptr<MatchService> matches;
    testsupport::TempDataDir noContent;
    LocalServer local([&](GameServer& server) {
        accounts = std::make_unique<AccountService>(server, "127.0.0.1");
        records = std::make_unique<LeagueRecordService>(server, nullptr);
        // No play is made here: the motion tables stay unread, as the process keeps what it reads.
        const std::filesystem::path shipped = engine::Resources::contentRoot();
        engine::Resources::SetContentRoot(noContent.path());
        matches = std::make_unique<MatchService>(server, *records);
        engine::Resources::SetContentRoot(shipped);
        matches->SetAbandonTimeout(kTimeout);
    });
    const int away = testsupport::SeedClub(local.server(), "AWAY", "Harbor Hawks", accounts->newGameData,
                                           accounts->newCardData);
    const int home = testsupport::SeedClub(local.server(), "HOME", "Ridge Owls", accounts->newGameData,
                                           accounts->newCardData);
    std::optional<int> played, unjoined;
    local->Call([&] {
        // Two matches between the same clubs: one is joined, left and joined again, while the
        // other is left alone from the start.
        played = matches->Open(away, home);
        unjoined = matches->Open(away, home);
    });
    ASSERT_TRUE(played && unjoined);
    // Kept open to the end of the test, because the match logins lean on this client's lobby
    // session.
    RawClient lobby(local);
    ASSERT_TRUE(lobby.stream);
    ASSERT_EQ(lobby.LogIn("AWAY"), 0) << "a match login needs a lobby session";
    // Logs in to the joined match over a new connection to the match port. Gives the answer's
    // result byte, or -1 without one, together with the client: whoever holds the client keeps the
    // connection open, and destroying it is how the test leaves the match.
    auto join = [&] {
        auto player = std::make_unique<RawClient>(local->certificateFile(), local->matchPort());
        player->Handshake();
        Net::LeagueMessages::MatchLogin login;
        login.account.userID = "AWAY";
        login.account.version = "1.0.0";
        login.matchUID = *played;
        PacketWriter body;
        login.Write(body);
        player->SendFrame(static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::R_ACCOUNT_LOGIN), body.Bytes());
        const Frame* answer =
            player->ReadUntil(PROTOCOL_TYPE_AX::A_ACCOUNT_LOGIN)
                ? player->Last(static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::A_ACCOUNT_LOGIN))
                : nullptr;
        EXPECT_TRUE(answer && answer->payload.size() == 1);
        const int result = answer && !answer->payload.empty() ? answer->payload[0] : -1;
        return std::pair{result, std::move(player)};
    };
    // Asks for the status every 10 ms until it is the wanted one, for at most the time-out plus
    // three seconds, four seconds in all.
    auto statusBecomes = [&](int match, MatchPlayerStatus status) {
        for (const auto until = std::chrono::steady_clock::now() + kTimeout + std::chrono::seconds(3);
             std::chrono::steady_clock::now() < until;
             std::this_thread::sleep_for(std::chrono::milliseconds(10)))
            if (matches->Status(match, away) == status) return true;
        return false;
    };

    auto [first, player] = join();
    EXPECT_EQ(first, 0);
    player.reset();
    // Waits until the server has noticed the player's leaving, so that the second join really is a
    // return. It has to come within the one-second time-out that is running now.
    ASSERT_TRUE(statusBecomes(*played, MatchPlayerStatus::Disconnect));
    auto [back, again] = join();
    EXPECT_EQ(back, 0) << "a player back within the time-out plays on";
    // Taken before the client is dropped, so the measured span includes the server's whole wait.
    // Taken afterwards, it could come out a little short of the time-out although the server had
    // waited long enough.
    const auto left = std::chrono::steady_clock::now();
    again.reset();
    ASSERT_TRUE(statusBecomes(*played, MatchPlayerStatus::Max)) << "never forgotten";
    EXPECT_GE(std::chrono::steady_clock::now() - left, kTimeout) << "forgotten before its time-out";
    EXPECT_EQ(matches->Status(*unjoined, away), MatchPlayerStatus::Max) << "nobody came to it";
    // The same login that gave 0 twice is refused with 1 once the match is forgotten.
    EXPECT_EQ(join().first, 1);
    EXPECT_TRUE(local.Logged("match login refused: no such match"));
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
            // Each name is given to an account before the next is asked for, so NewClubName finds
            // it taken and has to move on.
            local->accounts().CreateAccount("DEVICE" + std::to_string(i), names.back());
        }
    });
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(names[0], "Harbor Gulls");
    EXPECT_EQ(names[1], "Lakeside Herons") << "a name a club has taken is passed over";
    // A set drops duplicates, so equal sizes mean that the ten names all differ.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    EXPECT_EQ(names.back(), "Harbor Gulls 2") << "the list used up, its names come again numbered";
    EXPECT_EQ(accounts->newGameData.emblems, (std::array<int, 3>{1001, 2001, 3001}))
        << "a new club wears the starting emblem of each layer";
}

TEST(ProfileService, NoAnswerToAnotherClientCarriesTheIdThatLogsIn) {
    std::unique_ptr<AccountService> accounts;
    std::unique_ptr<ProfileService> profiles;
    LocalServer local([&](GameServer& server) {
        accounts = std::make_unique<AccountService>(server, "127.0.0.1");
        profiles = std::make_unique<ProfileService>(server);
    });
    const std::string secret = "5EC2E7000000000000000000000000A1";
    const int victim = testsupport::SeedClub(local.server(), secret, "Harbor Hawks", accounts->newGameData,
                                             accounts->newCardData);
    testsupport::SeedClub(local.server(), "PROBER", "Ridge Owls", accounts->newGameData,
                          accounts->newCardData);
    RawClient owner(local), prober(local);
    ASSERT_TRUE(owner.stream && prober.stream);
    ASSERT_EQ(owner.LogIn(secret), 0);
    ASSERT_EQ(prober.LogIn("PROBER"), 0);

    PacketWriter asked;
    Net::AccountMessages::OpponentRequest{victim, 0}.Write(asked);
    prober.SendFrame(static_cast<std::uint16_t>(PROTOCOL_TYPE::R_OPPONENT_INFO), asked.Bytes());
    ASSERT_TRUE(prober.ReadUntil(PROTOCOL_TYPE::A_OPPONENT_INFO));
    PacketRead body(prober.Last(static_cast<std::uint16_t>(PROTOCOL_TYPE::A_OPPONENT_INFO))->payload);
    const Net::AccountMessages::OpponentInfo profile = Net::AccountMessages::OpponentInfo::Read(body);
    EXPECT_EQ(profile.userKey, victim);
    EXPECT_EQ(profile.userID.size(), secret.size()) << "a stable id of the same shape is shown";
    // Searches all the frames this client has received, its own login answers included, for the
    // owner's id. std::search gives the end of the payload when the id is not in it.
    for (const Frame& frame : prober.frames)
        EXPECT_EQ(std::search(frame.payload.begin(), frame.payload.end(), secret.begin(), secret.end()),
                  frame.payload.end())
            << "message " << frame.type;

    // The id shown logs nobody in: it is an unknown device, and the owner stays logged in.
    RawClient thief(local);
    ASSERT_TRUE(thief.stream);
    EXPECT_EQ(thief.LogIn(profile.userID), 4);
    // A second login under the owner's account would show up as a logout message to the owner. Two
    // seconds without one, and a single connection with the owner's key, show that the id led
    // nowhere.
    EXPECT_FALSE(owner.ReadUntil(PROTOCOL_TYPE::E_ACCOUNT_LOGOUT));
    int logins = 0;
    local->ForEachConnection(SERVER_TYPE::GSERVER,
                             [&](ServerConnection& c) { logins += c.userKey == victim; });
    EXPECT_EQ(logins, 1);
}

// The lobby with the league's records and boxes on a data folder that outlives it.
struct LeagueLobby {
    explicit LeagueLobby(const std::filesystem::path& folder)
        : server({.dataDir = folder, .log = [](std::string_view) {}}),
          accounts(server, "127.0.0.1"),
          items(server),
          records(server, &items) {
        std::string error;
        started = server.Start(error);
    }
    // Runs a counting query with the user's key bound to ?1. A query that gives no row counts as
    // 0, while -1 is left when the lookup did not run.
    int Count(const char* sql, int userKey) {
        int count = -1;
        server.Call([&] {
            AccountStore::Statement query(server.accounts().database(), sql);
            count = query.Bind(1, userKey).Step() == SQLITE_ROW ? query.Int(0) : 0;
        });
        return count;
    }
    // Gold is not a column of its own but part of the club's serialized game data, so that is read
    // and decoded. The early return leaves just the lambda, and a user without a club gives -1.
    int Gold(int userKey) {
        int gold = -1;
        server.Call([&] {
            std::optional<AccountStore::Club> club = server.accounts().FindClub(userKey);
            if (!club) return;
            PacketRead body(club->gameData);
            gold = Net::AccountMessages::GameData::Read(body).gold;
        });
        return gold;
    }

    // The order of these members matters: they are built from top to bottom, the services need the
    // server, and the records take the address of `items`. The services thus exist before the
    // constructor's body starts the server.
    GameServer server;
    AccountService accounts;
    ItemService items;
    LeagueRecordService records;
    bool started = false;
};

// A server killed as it grants the box of a settled win has stored nothing of the settlement: the
// next one settles the win and pays its gold and its box once.
TEST(LeagueRecordService, AKillBeforeTheWinBoxLeavesTheWholeSettlementUndone) {
    // An exit code of its own, so the parent can tell the intended end from a child that ran
    // through (0) or died in another way.
    constexpr int kKilled = 42;
    TempDataDir folder;
    int winner = 0, gold = 0;
    {
        // The block ends this lobby before the fork. fork copies just the calling thread, so a
        // server still running would be left in the child without the threads it works with.
        LeagueLobby lobby(folder.path());
        ASSERT_TRUE(lobby.started);
        winner = testsupport::SeedClub(lobby.server, "WINNER", "Harbor Hawks", lobby.accounts.newGameData,
                                       lobby.accounts.newCardData);
        const int loser = testsupport::SeedClub(lobby.server, "LOSER", "Ridge Owls",
                                                lobby.accounts.newGameData, lobby.accounts.newCardData);
        gold = lobby.Gold(winner);
        LeagueRecordService::MatchResult result;
        result.away.userKey = winner;
        result.home.userKey = loser;
        result.awayScore = 3;
        ASSERT_TRUE(lobby.records.RecordMatch(result));
    }
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        LeagueLobby lobby(folder.path());
        lobby.server.Call([&] {
            // SQLite calls this as a statement starts to run, so the child ends before the box is
            // stored. _exit runs no destructors and so neither commits nor rolls back: the
            // transaction is left open, as by a kill. The match goes by how the SQL begins; were
            // that insert worded differently, the child would run to its end and exit with 0.
            sqlite3_trace_v2(
                lobby.server.accounts().database(), SQLITE_TRACE_STMT,
                [](unsigned, void*, void* statement, void*) {
                    const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
                    if (std::string_view(sql).starts_with("INSERT INTO item_boxes")) ::_exit(kKilled);
                    return 0;
                },
                nullptr);
        });
        RawClient client(lobby.server);
        // The child's own results go unchecked, as a failed expectation here would not reach the
        // test program. Its exit status is what the parent judges by.
        client.LogIn("WINNER");
        client.SendFrame(static_cast<std::uint16_t>(PROTOCOL_TYPE::R_LEAGUE_MATCHOVER), {0});
        client.ReadUntil(PROTOCOL_TYPE::A_LEAGUE_MATCHOVER);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), kKilled) << "the server was killed as it granted the box";

    LeagueLobby lobby(folder.path());
    ASSERT_TRUE(lobby.started);
    const char* kSettled = "SELECT COUNT(*) FROM league_results WHERE user_key = ?1 AND settled = 1";
    // Neither the settled mark, which is written in the same settlement, nor the gold may have
    // survived on its own.
    EXPECT_EQ(lobby.Count(kSettled, winner), 0);
    EXPECT_EQ(lobby.Gold(winner), gold);
    RawClient client(lobby.server);
    ASSERT_EQ(client.LogIn("WINNER"), 0);
    client.SendFrame(static_cast<std::uint16_t>(PROTOCOL_TYPE::R_LEAGUE_MATCHOVER), {0});
    ASSERT_TRUE(client.ReadUntil(PROTOCOL_TYPE::A_LEAGUE_MATCHOVER));
    PacketRead body(client.Last(static_cast<std::uint16_t>(PROTOCOL_TYPE::A_LEAGUE_MATCHOVER))->payload);
    // The first byte is the result, and the settlement's data follows it. The same reader goes on
    // from there.
    ASSERT_EQ(body.ReadByte(), 0);
    const Net::LeagueMessages::LeagueMatchOver over = Net::LeagueMessages::LeagueMatchOver::Read(body);
    EXPECT_GT(over.getItemBoxKey, 0);
    // The settlement now happened in full and once: one settled result, one box, and the former
    // gold plus exactly the amount the answer names.
    EXPECT_EQ(lobby.Count(kSettled, winner), 1);
    EXPECT_EQ(lobby.Count("SELECT COUNT(*) FROM item_boxes WHERE user_key = ?1", winner), 1);
    EXPECT_EQ(lobby.Gold(winner), gold + over.getGold);
}

TEST(GameServer, TheProgramSaysWhatItNeeds) {
    // The usage error goes to standard error, which 2>&1 joins to the captured output. The help is
    // run without it, so its text must come on standard output.
    testsupport::ProgramRun run = testsupport::ProgramRun::Of(std::string(BASEBALL_SERVER) + " 2>&1");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("--data-dir is needed"), std::string::npos) << run.output;
    testsupport::ProgramRun help = testsupport::ProgramRun::Of(std::string(BASEBALL_SERVER) + " --help");
    EXPECT_EQ(help.status, 0) << "asked for, the help is no fault";
    EXPECT_NE(help.output.find("usage: baseball-server --data-dir DIR"), std::string::npos) << help.output;
}

// The order of the redirections matters: standard error goes to where the output is captured, and
// only then is standard output sent to /dev/null, so what is left is the log. timeout sends the
// interrupt after one second, and port 0 lets the system pick free ports, so the run does not
// collide with another server.
TEST(GameServer, TheProgramLogsNothingWhenNothingIsWrong) {
    TempDataDir folder;
    // Started, then stopped as Ctrl-C stops it; its own stdout line left out.
    testsupport::ProgramRun run = testsupport::ProgramRun::Of(
        "timeout -s INT 1 " + std::string(BASEBALL_SERVER) + " --data-dir " + folder.path().string() +
        " --lobby-port 0 --match-port 0 2>&1 >/dev/null");
    EXPECT_EQ(run.output, "");
}

}  // namespace
