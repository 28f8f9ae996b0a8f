/*
 * Answers the transport's own requests, with handlers that read their body in field order and
 * reply on the same connection. The connect handshake comes first in effect: it installs the
 * cipher and sets the game token that a reconnect later hands to the account store. A successful
 * reconnect then binds the account to the connection through `userKey`.
 */
#include "server/SystemHandlers.h"

#include <fmt/format.h>

#include <chrono>

#include "net/Guid.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "server/AccountStore.h"
#include "server/GameServer.h"
#include "server/ServerConnection.h"

namespace {

using P = PROTOCOL_SYSTEM;
// A 16-byte tag, one byte that must be 0, then the AES key.
constexpr std::size_t kConnectBodySize = 16 + 1 + com::tamsk::crypt::AESCipher::KeySize;

void Answer(ServerConnection& connection, P type, const PacketWriter& body,
            PACKET_ENCRYPT_TYPE cipher = PACKET_ENCRYPT_TYPE::pET_NONE) {
    connection.Send(static_cast<std::uint16_t>(type), cipher, body.Bytes());
}

void OnConnect(GameServer& server, ServerConnection& connection, const Frame& frame, PacketRead& body) {
    static const Guid expected = *Guid::Parse(NetworkConstants::ConnectUUID);
    // The size is tested first, so the reads run only on a body of the full length. They also move
    // the reader past the tag and the zero byte, to where the key begins.
    bool wellFormed =
        frame.payload.size() == kConnectBodySize && body.ReadGuid() == expected && body.ReadByte() == 0;
    PacketWriter answer;
    if (!wellFormed) {
        answer.Serialize(static_cast<std::int32_t>(0));
        answer.Serialize(false);
        // Must come before Close: once a close reason is set, the connection refuses to queue
        // anything more.
        Answer(connection, P::NETCONNECT_RESULT, answer);
        return connection.Close("a connect handshake without this game's tag");
    }
    std::vector<std::uint8_t> key = body.ReadBytes(static_cast<int>(com::tamsk::crypt::AESCipher::KeySize));
    // The span has a fixed extent, so `key` must hold exactly KeySize bytes; the size test above
    // leaves just that many in the body. The answer below still goes out without encryption, the
    // default of Answer.
    connection.codec.SetCipher(std::make_unique<com::tamsk::crypt::AESCipher>(
        std::span<const std::uint8_t, com::tamsk::crypt::AESCipher::KeySize>(key.data(), key.size())));
    connection.authenticated = true;
    connection.gameToken = GameServer::NewGameToken();
    connection.lastHeartBeat = ServerConnection::Clock::now();
    answer.Serialize(static_cast<std::int32_t>(connection.gameToken));
    answer.Serialize(true);
    Answer(connection, P::NETCONNECT_RESULT, answer);
    server.Trace(fmt::format("connection {0} accepted, game token {1}", connection.id, connection.gameToken));
}

void OnHeartBeat(ServerConnection& connection, PacketRead& body) {
    // The value is read and not used; lateness is measured by the server's clock alone.
    body.ReadInt32();
    auto now = ServerConnection::Clock::now();
    // Only the time beyond ten seconds counts as late. A beat 12,500 ms after the last gives
    // 2,500, one after 9,000 ms gives -1,000 and is answered as 0.
    auto late =
        std::chrono::duration_cast<std::chrono::milliseconds>(now - connection.lastHeartBeat).count() -
        10'000;
    connection.lastHeartBeat = now;
    PacketWriter answer;
    answer.Serialize(static_cast<std::int32_t>(late > 0 ? late : 0));
    Answer(connection, P::HEART_BEAT, answer);
}

void OnReconnect(GameServer& server, ServerConnection& connection, const Frame& frame, PacketRead& body) {
    if (frame.cipher != PACKET_ENCRYPT_TYPE::pET_AES)
        return connection.Close("a reconnect ticket sent without AES");
    int gameToken = body.ReadInt32();
    int tokenKey = body.ReadInt32();
    int loginToken = body.ReadInt32();
    body.ReadDouble();
    // Takes both tokens: the one the client held before, from the body, and the one this
    // connection got in its handshake.
    std::optional<int> renewed =
        server.accounts().Reconnect(tokenKey, loginToken, gameToken, connection.gameToken);
    PacketWriter answer;
    // 0 means accepted and 1 refused. A refusal ends after this byte; the three numbers follow
    // only on success.
    answer.Serialize(static_cast<std::uint8_t>(renewed ? 0 : 1));
    if (renewed) {
        // From here on the other services treat the connection as logged in, since they test
        // `userKey` for 0.
        connection.userKey = tokenKey;
        connection.platformUserID = server.accounts().FindDeviceId(tokenKey).value_or("");
        answer.Serialize(static_cast<std::int32_t>(0));
        answer.Serialize(static_cast<std::int32_t>(tokenKey));
        answer.Serialize(static_cast<std::int32_t>(*renewed));
    }
    server.Log(fmt::format("connection {0}: reconnect of user {1} {2}", connection.id, tokenKey,
                           renewed ? "accepted" : "refused"));
    Answer(connection, P::NET_USER_RECONNECT_RESULT, answer);
}

void OnResumeCheck(GameServer& server, ServerConnection& connection, PacketRead& body) {
    body.ReadByte();
    // With these answers turned off the request is dropped silently and the connection stays open.
    if (!server.answerResumeChecks()) return;
    PacketWriter answer;
    answer.Serialize(static_cast<std::uint8_t>(0));
    Answer(connection, P::NET_RESUME_CHECK_CONNECTION_RESULT, answer);
}

}  // namespace

void SystemHandlers::Register(GameServer& server) {
    // Both listeners take the handshake, heartbeats and resume checks, while the reconnect is
    // registered for GSERVER alone.
    for (SERVER_TYPE listener : {SERVER_TYPE::GSERVER, SERVER_TYPE::ASERVER}) {
        server.Handle(
            listener, static_cast<std::uint16_t>(P::NET_CONNECT),
            [&server](ServerConnection& c, const Frame& f, PacketRead& b) { OnConnect(server, c, f, b); });
        server.Handle(listener, static_cast<std::uint16_t>(P::HEART_BEAT),
                      [](ServerConnection& c, const Frame&, PacketRead& b) { OnHeartBeat(c, b); });
        server.Handle(
            listener, static_cast<std::uint16_t>(P::NET_RESUME_CHECK_CONNECTION),
            [&server](ServerConnection& c, const Frame&, PacketRead& b) { OnResumeCheck(server, c, b); });
    }
    server.Handle(
        SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(P::NET_USER_RECONNECT),
        [&server](ServerConnection& c, const Frame& f, PacketRead& b) { OnReconnect(server, c, f, b); });
}
