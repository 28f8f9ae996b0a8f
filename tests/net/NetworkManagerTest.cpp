/*
 * Drives the client's network manager against a server in the same process and checks what a game
 * would see of it. The fixture's base supplies the manager, the server, a recorder of the
 * manager's calls and helpers that step the engine loop, and network outcomes show up while that
 * loop is stepped. A test usually connects, disturbs something on either side, steps until an
 * expected call is recorded, then checks the connection state, the queues and the ticket. The
 * lobby connection can be resumed with a ticket, while losing the match connection ends in a
 * restart.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/Engine.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Time.h"
#include "net/NetworkManager.h"
#include "net/NetworkSocket.h"
#include "net/Packet.h"
#include "net/PacketRead.h"
#include "net/g_NetManager.h"
#include "server/AccountStore.h"
#include "server/ServerConnection.h"
#include "tests/support/NetClient.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using testsupport::NetClientTest;
constexpr auto G = SERVER_TYPE::GSERVER;
constexpr auto A = SERVER_TYPE::ASERVER;

// Adds login, reconnect and raw-send helpers to the shared client fixture. The key and token stay
// 0 until LogIn runs.
class NetworkManagerTest : public NetClientTest {
  protected:
    // An account with a session bound to the client's current lobby connection, and its ticket.
    void LogIn() {
        // The handshake assigns this token, so Connect(G) has to come before LogIn. The session is
        // opened for this very token, which ties it to the current connection.
        int gameToken = net().GameToken(G);
        local->Call([&] {
            userKey = *local->accounts().CreateAccount("device-1", "Tester");
            loginToken = *local->accounts().OpenSession(userKey, gameToken);
        });
        // The client keeps the same key and login token that the server just stored, and a later
        // reconnect is accepted on the strength of them.
        net().UpdateTicket(G, userKey, loginToken);
    }
    // What the popup's touch does: flag the reconnect and connect again without a callback.
    void TouchReconnect() {
        // The flag is raised before connecting so that the connect is handled as a reconnect. With
        // no callback, its outcome shows in the recorded actions instead.
        net().Reconnect(G, true);
        net().ConnectToServerEx(nullptr, G);
    }
    // Steps the loop until the call is on record, and returns false if it never comes. A call
    // recorded earlier also counts, so tests that loop over cases clear or replace the recorder
    // first.
    bool Called(const std::string& call) {
        return StepUntil([&] { return actions->Called(call); });
    }
    // Sends bytes as they are to each connection of the listener. The bytes are built per
    // connection because a valid frame depends on that connection's own codec state.
    void SendFromServer(SERVER_TYPE listener, std::function<Bytes(ServerConnection&)> bytes) {
        local->ForEachConnection(listener, [&](ServerConnection& c) { c.SendRaw(bytes(c)); });
    }
    int userKey = 0;
    int loginToken = 0;
};

// Results arrive in the order of the connects, lobby first, and each connection gets a token of
// its own. A successful connect records no action.
TEST_F(NetworkManagerTest, ConnectsAndHandshakesOnBothConnections) {
    ASSERT_TRUE(Connect(G));
    ASSERT_TRUE(Connect(A));
    ASSERT_EQ(connectResults.size(), 2u);
    EXPECT_TRUE(connectResults[0].bResult);
    EXPECT_EQ(connectResults[0].ServerType, G);
    EXPECT_EQ(connectResults[1].ServerType, A);
    EXPECT_GT(net().GameToken(G), 0);
    EXPECT_NE(net().GameToken(G), net().GameToken(A));
    EXPECT_FALSE(net().Connecting());
    EXPECT_TRUE(local.Logged("accepted, game token"));
    EXPECT_TRUE(actions->calls.empty());
}

TEST_F(NetworkManagerTest, AddressesOutliveInitializeAndAConnectWithoutOneReportsNothing) {
    net().Initialize(actions);
    ConnectAddress kept;
    EXPECT_TRUE(net().FindAddress(G, kept));
    EXPECT_EQ(kept.Port, local->lobbyPort());
    // A second Initialize left the address in place, but a fresh world does not have it. The
    // connect then logs the gap and calls neither the callback nor an action, and the second of
    // stepping leaves room for a late report to show up.
    testsupport::FreshWorld();
    net().Initialize(actions);
    engine::LogCapture log;
    net().ConnectToServerEx([this](NetworkResult r) { connectResults.push_back(r); }, G);
    StepSeconds(1);
    EXPECT_TRUE(log.Contains("#Network Connect Info Not Found GSERVER"));
    EXPECT_TRUE(connectResults.empty());
    EXPECT_TRUE(actions->calls.empty());
}

// Each case spoils one thing, the port or the trusted certificate, and both must end the same way:
// one action, one failed result and no connection.
TEST_F(NetworkManagerTest, AFailedConnectIsReportedOnTheMainThread) {
    struct Case {
        const char* name;
        std::function<void(NetworkManager&)> arrange;
    };
    std::vector<Case> cases = {
        {"nothing listening", [](NetworkManager& n) { n.UpdateAddress(G, "127.0.0.1", 1); }},
        {"a certificate the client does not trust",
         [](NetworkManager& n) {
             testsupport::LocalServer other;
             n.UpdateCertificateAuthority(other->certificateFile());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything is put back to a working setup first. Otherwise the port from the first case
        // would make the second fail for the wrong reason, and an old OnConnectFail would satisfy
        // the wait at once.
        actions->calls.clear();
        connectResults.clear();
        net().UpdateAddress(G, "127.0.0.1", local->lobbyPort());
        net().UpdateCertificateAuthority(local->certificateFile());
        c.arrange(net());
        net().ConnectToServerEx([this](NetworkResult r) { connectResults.push_back(r); }, G);
        // The connect call returns before the outcome is known, so the failure is delivered by a
        // later step and not from inside the call.
        EXPECT_TRUE(net().Connecting()) << "a program that steps the loop waits for the outcome";
        ASSERT_TRUE(Called("OnConnectFail:GSERVER"));
        ASSERT_EQ(connectResults.size(), 1u);
        EXPECT_FALSE(connectResults[0].bResult);
        EXPECT_FALSE(net().IsConnected(G));
        EXPECT_FALSE(net().Connecting());
    }
}

// The queue starts as lobby, match, lobby. The first frame sends the first lobby packet, moves the
// match packet to the back and stops, leaving lobby, match. The second frame sends the lobby
// packet and the third the match packet, so the count goes 3, 2, 1, 0.
TEST_F(NetworkManagerTest, BatchesPacketsPerServerAndHoldsOthersBehind) {
    ASSERT_TRUE(Connect(G));
    ASSERT_TRUE(Connect(A));
    auto queue = [&](SERVER_TYPE s) {
        PacketWriter w = net().PacketEx(std::uint16_t{7010});
        w.Serialize(std::uint8_t{1});
        return s == G ? w.SendPacketEx(false) : w.SendPacketAx(false);
    };
    ASSERT_TRUE(queue(G));
    ASSERT_TRUE(queue(A));
    ASSERT_TRUE(queue(G));
    // Sends are compared with a starting count because the handshake may already have raised it.
    int lobbySent = net().SocketNetwork(G)->SendCount();
    net().frameUpdate();
    EXPECT_EQ(net().SendQCount(), 2);  // the match packet went behind the second lobby packet
    EXPECT_EQ(net().SocketNetwork(G)->SendCount(), lobbySent + 1);
    net().frameUpdate();
    EXPECT_EQ(net().SendQCount(), 1);
    EXPECT_EQ(net().SocketNetwork(G)->SendCount(), lobbySent + 2);
    int matchSent = net().SocketNetwork(A)->SendCount();
    net().frameUpdate();
    EXPECT_EQ(net().SendQCount(), 0);
    EXPECT_EQ(net().SocketNetwork(A)->SendCount(), matchSent + 1);
}

// A packet queued before the connection exists is neither dropped nor refused. After the connect
// the queue drains, and the server's complaint about a message without a handler proves that the
// packet arrived.
TEST_F(NetworkManagerTest, APacketForAServerNotConnectedWaitsForIt) {
    PacketWriter w = net().PacketEx(std::uint16_t{7010});
    w.Serialize(std::uint8_t{1});
    ASSERT_TRUE(w.SendPacketEx(false));
    StepSeconds(0.5);
    EXPECT_EQ(net().SendQCount(), 1);
    ASSERT_TRUE(Connect(G));
    EXPECT_TRUE(StepUntil([&] { return net().SendQCount() == 0; }));
    EXPECT_TRUE(StepUntil([&] { return local.Logged("no handler for message 7010"); }));
}

// One entry per server goes into the send queue and one per server into the system queue.
// Resetting the match server takes its entry out of both, so each count drops from 2 to 1. Nothing
// is connected or stepped, so no entry can leave by being sent.
TEST_F(NetworkManagerTest, ResetOfTheMatchQueueKeepsTheLobbyEntries) {
    auto queue = [&](SERVER_TYPE s, bool system) {
        PacketWriter w = net().PacketEx(std::uint16_t{7010});
        w.Serialize(std::uint8_t{1});
        return s == G ? w.SendPacketEx(system) : w.SendPacketAx(system);
    };
    queue(G, false);
    queue(A, false);
    queue(G, true);
    queue(A, true);
    net().ResetQ(A);
    EXPECT_EQ(net().SendQCount(), 1);
    EXPECT_EQ(net().SystemQCount(), 1);
}

// The send call itself returns false and logs the error, and nothing is queued that a later frame
// would stumble over.
TEST_F(NetworkManagerTest, ABodyTooLongForAFrameIsRefusedAtOnce) {
    engine::LogCapture log;
    PacketWriter w = net().PacketEx(std::uint16_t{7001}, PACKET_ENCRYPT_TYPE::pET_AES);
    w._Body(Bytes(65520));
    EXPECT_FALSE(w.SendPacketEx(false));
    EXPECT_EQ(net().SendQCount(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "does not fit one pET_AES frame"));
}

TEST_F(NetworkManagerTest, HeartBeatsStartTenSecondsAfterConnectAndMeasureLatency) {
    // The loop's clock stands for the wall clock, so that ten seconds need not pass.
    net().SetHeartBeatClock([] { return engine::Time::realtimeSinceStartup(); });
    const float before = static_cast<float>(engine::Time::realtimeSinceStartup());
    ASSERT_TRUE(Connect(G));
    NetworkSocket* socket = net().SocketNetwork(G);
    const float connected = static_cast<float>(engine::Time::realtimeSinceStartup());
    // Armed once the socket is up, which is before the handshake ends (later on a loaded machine).
    EXPECT_GE(socket->fHeartBeat, before + 10.0f);
    EXPECT_LE(socket->fHeartBeat, connected + 10.0f);
    // Steps to half a second before the beat is due, where a check time of 0 still means no
    // answer. The next 0.6 s pass the due time by 0.1 s, so the beat goes out and its answer sets
    // the check time.
    StepSeconds(socket->fHeartBeat - connected - 0.5f);
    EXPECT_EQ(socket->fLatencyCheckTime, 0.0f);
    StepSeconds(0.6);
    ASSERT_TRUE(StepUntil([&] { return socket->fLatencyCheckTime > 0; }));
    // The first answer measures from time 0: how much later than 10 s it came.
    EXPECT_EQ(socket->rLatency, std::max(0, static_cast<int>((socket->fLatencyCheckTime - 10.0f) * 1000.0f)));
    // Latency is the time since the last answer less the ten seconds between beats: 30.25 - 20 -
    // 10 = 0.25 s, which is 250 ms.
    socket->fLatencyCheckTime = 20.0f;
    net().SetHeartBeatClock([] { return 30.25; });
    net().UpdateLatency(G, 0);
    EXPECT_EQ(net().recvLatency(G), 250);
}

// The clock is left alone here. Eleven stepped seconds pass in far less real time, so the due time
// must not move and no answer may be recorded.
TEST_F(NetworkManagerTest, HeartBeatsGoByTheWallClockHoweverFastTheLoopRuns) {
    ASSERT_TRUE(Connect(G));
    NetworkSocket* socket = net().SocketNetwork(G);
    const float due = socket->fHeartBeat;
    StepSeconds(11);
    EXPECT_EQ(socket->fHeartBeat, due) << "eleven seconds of the loop took well under ten of the wall";
    EXPECT_EQ(socket->fLatencyCheckTime, 0.0f);
}

TEST_F(NetworkManagerTest, AServerCutIsRestoredByAReconnectWithTheTicket) {
    ASSERT_TRUE(Connect(G));
    // The login must precede the cut, because it binds the session to the game token of the live
    // connection.
    LogIn();
    local->CutConnections(G);
    ASSERT_TRUE(Called("OnDisconnect:GSERVER"));
    EXPECT_FALSE(net().IsConnected(G));
    // Queued while the connection is down, this packet must survive the reconnect.
    PacketWriter held = net().PacketEx(std::uint16_t{7012});
    held.Serialize(std::uint8_t{1});
    held.SendPacketEx(false);

    TouchReconnect();
    // Waits for the last of the three calls, so the whole sequence is on record when the exact
    // order is compared.
    ASSERT_TRUE(Called("OnBreakGamePlay"));
    EXPECT_EQ(actions->calls,
              (std::vector<std::string>{"OnDisconnect:GSERVER", "OnReconnected", "OnBreakGamePlay"}));
    EXPECT_FALSE(net().IsReconnect(G));
    ReconnectTicket ticket;
    ASSERT_TRUE(net().FindTicket(G, ticket));
    // The account stays the same, but the reconnect replaces the login token and takes the game
    // token of the new connection. A further reconnect therefore has to use the updated ticket.
    EXPECT_EQ(ticket.TokenKey, userKey);
    EXPECT_NE(ticket.LoginToken, loginToken);
    EXPECT_EQ(ticket.GameToken, net().GameToken(G));
    // The packet held while reconnecting goes out now.
    EXPECT_TRUE(StepUntil([&] { return local.Logged("no handler for message 7012"); }));
}

// A ticket for an account and session the server never issued and a missing ticket both end in
// OnReStart, without OnReconnected.
TEST_F(NetworkManagerTest, ARefusedOrMissingTicketRestartsTheLogin) {
    for (bool withTicket : {true, false}) {
        SCOPED_TRACE(withTicket ? "refused ticket" : "no ticket");
        // Each pass starts from a fresh world, since the ticket set in the first pass would
        // otherwise still be there in the second. The certificate and address then have to be
        // given again, while the server keeps running.
        testsupport::FreshWorld();
        actions = std::make_shared<testsupport::RecordingNetworkAction>();
        net().Initialize(actions);
        net().UpdateCertificateAuthority(local->certificateFile());
        net().UpdateAddress(G, "127.0.0.1", local->lobbyPort());
        ASSERT_TRUE(Connect(G));
        if (withTicket) net().UpdateTicket(G, 999, 12345);
        local->CutConnections(G);
        ASSERT_TRUE(Called("OnDisconnect:GSERVER"));
        TouchReconnect();
        ASSERT_TRUE(Called("OnReStart"));
        EXPECT_FALSE(actions->Called("OnReconnected"));
        EXPECT_FALSE(net().IsConnected(G));
    }
}

// Unlike the lobby, the match connection gets no popup or ticket: the cut alone leads to
// OnReStart.
TEST_F(NetworkManagerTest, LosingTheMatchConnectionRestarts) {
    ASSERT_TRUE(Connect(A));
    local->CutConnections(A);
    ASSERT_TRUE(Called("OnReStart"));
    EXPECT_FALSE(net().IsConnected(A));
}

TEST_F(NetworkManagerTest, AnUnansweredResumeCheckClosesBothConnectionsAfterFiveSeconds) {
    ASSERT_TRUE(Connect(G));
    ASSERT_TRUE(Connect(A));
    // The server is silenced before the pause, because the check starts on resume and would
    // otherwise be answered.
    local->SetAnswerResumeChecks(false);
    engine::Engine::Pause(true);
    engine::Engine::Pause(false);
    ASSERT_TRUE(net().driver()->bOnResumeConnectionStatus);
    // Brackets the five-second limit: nothing at 4.9 s, and the restart by 5.1 s.
    StepSeconds(4.9);
    EXPECT_FALSE(actions->Called("OnReStart"));
    StepSeconds(0.2);
    EXPECT_TRUE(actions->Called("OnReStart"));
    EXPECT_FALSE(net().IsConnected(G));
    EXPECT_FALSE(net().IsConnected(A));
}

TEST_F(NetworkManagerTest, AnAnsweredResumeCheckChangesNothing) {
    ASSERT_TRUE(Connect(G));
    engine::Engine::Pause(true);
    engine::Engine::Pause(false);
    ASSERT_TRUE(StepUntil([&] { return !net().driver()->bOnResumeConnectionStatus; }));
    EXPECT_FALSE(net().GetResumeConnectionState(G));
    // Six seconds go past the five-second limit, which shows that the answer really cancelled the
    // timeout.
    StepSeconds(6);
    EXPECT_TRUE(actions->calls.empty());
    EXPECT_TRUE(net().IsConnected(G));
}

// The server has no handler for 7010, so no answer releases the lock. At 9.5 s it is too early,
// and 9.5 + 1.6 = 11.1 s lies beyond the latest possible check at 11 s. The timeout also releases
// the lock, so the same request can be made again.
TEST_F(NetworkManagerTest, AStuckRequestRaisesTheNetworkDelayAfterTenSeconds) {
    ASSERT_TRUE(Connect(G));
    ASSERT_TRUE(Packet::Lock(std::uint16_t{7010}));
    PacketWriter w = net().PacketEx(std::uint16_t{7010});
    w.Serialize(std::uint8_t{1});
    w.SendPacketEx(false);
    StepSeconds(9.5);
    EXPECT_FALSE(actions->Called("OnPacketLock"));
    // Checks run once a second: the first at least 10 s after the lock comes within the next one.
    StepSeconds(1.6);
    EXPECT_TRUE(actions->Called("OnPacketLock"));
    EXPECT_FALSE(Packet::IsLock(std::uint16_t{7010}));
}

TEST_F(NetworkManagerTest, ABadFrameFromTheServerClosesAndReports) {
    struct Case {
        const char* name;
        std::function<Bytes(ServerConnection&)> bytes;
    };
    std::vector<Case> cases = {
        {"garbage",
         [](ServerConnection&) { return Bytes{0xDE, 0xAD, 0xBE, 0xEF, 0x00, 0x11, 0x22, 0x33, 0x44}; }},
        {"a frame of 8 bytes",
         [](ServerConnection& c) {
             // The frame carries the next send count and the codec is advanced to match, so the
             // count is not the reason for the refusal.
             Bytes f{8, 0, 14, static_cast<std::uint8_t>(c.codec.SendCount() + 1), 0, 0, 0x5A, 0x1B};
             c.codec.IncSendCount();
             return f;
         }},
        {"a wrong checksum",
         [](ServerConnection& c) {
             Bytes f;
             c.codec.Encode(7002, PACKET_ENCRYPT_TYPE::pET_NONE, Bytes{1, 2, 3}, f);
             // Flipping one bit after encoding leaves an otherwise well-formed frame whose
             // checksum no longer agrees.
             f[4] ^= 0x40;
             return f;
         }},
        {"a size below the header",
         [](ServerConnection&) {
             return Bytes{2, 0};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        actions->calls.clear();
        // The previous bad frame closed the connection, so each case needs a new one. The log
        // capture is also new per case, so an earlier error cannot satisfy the check.
        ASSERT_TRUE(Connect(G));
        engine::LogCapture log;
        SendFromServer(G, c.bytes);
        ASSERT_TRUE(Called("OnDisconnect:GSERVER"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the refused frame closes the connection"));
        EXPECT_FALSE(net().IsConnected(G));
    }
}

// The socket does connect here and the refusal comes in the handshake. It is therefore reported as
// OnDisconnect, not OnConnectFail, and the connect callback is never called.
TEST_F(NetworkManagerTest, ARefusedHandshakeIsADisconnect) {
    // Declared before the server so that it is destroyed after it, and the data folder outlives
    // its user.
    testsupport::TempDataDir folder;
    GameServer refusing({.dataDir = folder.path(), .log = [](std::string_view) {}});
    refusing.Handle(G, static_cast<std::uint16_t>(PROTOCOL_SYSTEM::NET_CONNECT),
                    [](ServerConnection& c, const Frame&, PacketRead&) {
                        c.Send(PROTOCOL_SYSTEM::NETCONNECT_RESULT, Bytes{0, 0, 0, 0, 0});
                    });
    std::string error;
    ASSERT_TRUE(refusing.Start(error)) << error;
    // This server has its own certificate and port, so both must be switched for the client to
    // reach the handshake at all.
    net().UpdateCertificateAuthority(refusing.certificateFile());
    net().UpdateAddress(G, "127.0.0.1", refusing.lobbyPort());
    net().ConnectToServerEx([this](NetworkResult r) { connectResults.push_back(r); }, G);
    ASSERT_TRUE(Called("OnDisconnect:GSERVER"));
    EXPECT_TRUE(connectResults.empty());
    EXPECT_FALSE(net().IsConnected(G));
}

TEST_F(NetworkManagerTest, MessagesReachTheirCallbackOneStepAtATime) {
    ASSERT_TRUE(Connect(G));
    std::vector<std::uint16_t> received;
    net().CallBackRecv([&](std::uint16_t type, PacketRead& r) {
        received.push_back(type);
        r.ReadByte();
    });
    SendFromServer(G, [](ServerConnection& c) {
        // Encode appends, so three frames leave in one send. The client has to split them and keep
        // their order.
        Bytes both;
        c.codec.Encode(7002, PACKET_ENCRYPT_TYPE::pET_XOR, Bytes{1}, both);
        c.codec.Encode(static_cast<std::uint16_t>(PROTOCOL_SYSTEM::HEART_BEAT), PACKET_ENCRYPT_TYPE::pET_NONE,
                       Bytes{0, 0, 0, 0}, both);
        c.codec.Encode(7004, PACKET_ENCRYPT_TYPE::pET_AES, Bytes{1}, both);
        return both;
    });
    // Depending on timing, the three messages are either all seen queued or the first has already
    // been handed out, and both are accepted.
    ASSERT_TRUE(StepUntil([&] { return net().ActionQCount() == 3 || !received.empty(); }));
    ASSERT_TRUE(StepUntil([&] { return received.size() == 2; }));
    // The heartbeat answer went to the system handler, not the lobby callback.
    EXPECT_EQ(received, (std::vector<std::uint16_t>{7002, 7004}));
}

// A host that woke behind its clock steps the frames before what came with reads held: nothing
// that came, read or still queued, reaches its handler until the hold ends.
TEST_F(NetworkManagerTest, HeldStepsHandOutNothingThatCameUntilReleased) {
    ASSERT_TRUE(Connect(G));
    std::vector<std::uint16_t> received;
    net().CallBackRecv([&](std::uint16_t type, PacketRead& r) {
        received.push_back(type);
        r.ReadByte();
    });
    auto send = [&](std::uint16_t type) {
        SendFromServer(G, [type](ServerConnection& c) {
            Bytes frame;
            c.codec.Encode(type, PACKET_ENCRYPT_TYPE::pET_XOR, Bytes{1}, frame);
            return frame;
        });
    };
    send(7002);
    send(7004);
    // The first handed out; the second queued or still on its way.
    ASSERT_TRUE(StepUntil([&] { return !received.empty(); }));
    // A step hands out one message at most, so the second must still be waiting at this point.
    ASSERT_EQ(received.size(), 1u);
    send(7006);
    // Makes sure that something has come in before the hold begins; otherwise the twenty steps
    // could pass with nothing to hold back.
    ASSERT_TRUE(net().WaitForNetwork(2000));
    net().HoldReads(true);
    for (int step = 0; step < 20; ++step) engine::Engine::Step(engine::Time::fixedDeltaTime());
    EXPECT_EQ(received.size(), 1u);
    net().HoldReads(false);
    // Released messages come out in the order they were sent, with none lost or repeated.
    ASSERT_TRUE(StepUntil([&] { return received.size() == 3; }));
    EXPECT_EQ(received, (std::vector<std::uint16_t>{7002, 7004, 7006}));
}

TEST_F(NetworkManagerTest, AHandlerErrorIsShownAndLoggedAndTheLoopGoesOn) {
    // Gives the run a data folder of its own, where the error log is looked for below.
    testsupport::TempDataDir data;
    ASSERT_TRUE(Connect(G));
    // Reading four bytes from a one-byte body throws PacketReadError inside the handler. The error
    // is shown once as an action and written to the log file, and the connection stays up.
    net().CallBackRecv([](std::uint16_t, PacketRead& r) { r.ReadInt32(); });
    SendFromServer(G, [](ServerConnection& c) {
        Bytes f;
        c.codec.Encode(7002, PACKET_ENCRYPT_TYPE::pET_NONE, Bytes{1}, f);
        return f;
    });
    ASSERT_TRUE(StepUntil([&] { return !actions->calls.empty(); }));
    ASSERT_EQ(actions->calls.size(), 1u);
    EXPECT_NE(actions->calls[0].find("Exception Type : PacketReadError"), std::string::npos)
        << actions->calls[0];
    EXPECT_TRUE(std::filesystem::exists(data.path() / "GameLog.txt"));
    EXPECT_TRUE(net().IsConnected(G));
}

}  // namespace
