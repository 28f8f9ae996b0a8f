#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// The two servers the client talks to; SERVER_MAX means none.
enum class SERVER_TYPE { GSERVER = 0, ASERVER = 1, SERVER_MAX = 2 };

// The cipher byte of a frame. Any other byte received reads as pET_NONE.
enum class PACKET_ENCRYPT_TYPE : std::uint8_t { pET_AES = 13, pET_NONE = 14, pET_XOR = 25 };

// The transport's own messages, below MAX_SYSTEM_PROTOCOL.
enum class PROTOCOL_SYSTEM : std::uint16_t {
    PROTOCOL_SYSTEM_BEGIN = 0,
    NET_CONNECT = 1,
    NETCONNECT_RESULT = 2,
    NET_USER_RECONNECT = 3,
    NET_USER_RECONNECT_RESULT = 4,
    HEART_BEAT = 5,
    NET_SERVER_CONNECT = 6,
    NET_SERVER_CONNECT_RESULT = 7,
    NET_RESUME_CHECK_CONNECTION = 8,
    NET_RESUME_CHECK_CONNECTION_RESULT = 9,
    PTEST = 10,
    PROTOCOL_SYSTEM_END = 100,
};

// eCS_CONNECTING, eCS_DISCONNECTED and eCS_INVALID are declared and never assigned.
enum class CONNECTION_STATUS {
    eCS_WAIT = 0,
    eCS_CONNECTING = 1,
    eCS_CONNECTED = 2,
    eCS_AUTH = 3,
    eCS_DISCONNECTED = 4,
    eCS_INVALID = 5
};

// eNET_RECV_UDP is never produced.
enum class NETWORK_ACTION {
    eNET_ONCONNECT = 0,
    eNET_RECV_TCP = 1,
    eNET_RECV_UDP = 2,
    eNET_ONDISCONNECT = 3,
    eNET_MAX = 4
};

class NetworkConstants {
  public:
    static constexpr int HEADER_SIZE = 8;
    static constexpr int DEFAULT_BUFFER_SIZE = 0x4000;
    static constexpr int MAX_PACKET_SEQUENCE = 200;
    static constexpr int MAX_SYSTEM_PROTOCOL = 100;
    static constexpr int MAX_FRAME_SIZE = 0xFFFF;
    // The handshake's tag that this game's servers expect of its clients; not a secret.
    static constexpr const char* ConnectUUID = "6f1d2c3a-8b4e-4f5a-9c7d-0e1f2a3b4c5d";
};

template <>
struct EnumNames<SERVER_TYPE> {
    using S = SERVER_TYPE;
    static constexpr std::pair<S, std::string_view> entries[] = {
        {S::GSERVER, "GSERVER"}, {S::ASERVER, "ASERVER"}, {S::SERVER_MAX, "SERVER_MAX"}};
};

template <>
struct EnumNames<PACKET_ENCRYPT_TYPE> {
    using P = PACKET_ENCRYPT_TYPE;
    static constexpr std::pair<P, std::string_view> entries[] = {
        {P::pET_AES, "pET_AES"}, {P::pET_NONE, "pET_NONE"}, {P::pET_XOR, "pET_XOR"}};
};

template <>
struct EnumNames<PROTOCOL_SYSTEM> {
    using P = PROTOCOL_SYSTEM;
    static constexpr std::pair<P, std::string_view> entries[] = {
        {P::PROTOCOL_SYSTEM_BEGIN, "PROTOCOL_SYSTEM_BEGIN"},
        {P::NET_CONNECT, "NET_CONNECT"},
        {P::NETCONNECT_RESULT, "NETCONNECT_RESULT"},
        {P::NET_USER_RECONNECT, "NET_USER_RECONNECT"},
        {P::NET_USER_RECONNECT_RESULT, "NET_USER_RECONNECT_RESULT"},
        {P::HEART_BEAT, "HEART_BEAT"},
        {P::NET_SERVER_CONNECT, "NET_SERVER_CONNECT"},
        {P::NET_SERVER_CONNECT_RESULT, "NET_SERVER_CONNECT_RESULT"},
        {P::NET_RESUME_CHECK_CONNECTION, "NET_RESUME_CHECK_CONNECTION"},
        {P::NET_RESUME_CHECK_CONNECTION_RESULT, "NET_RESUME_CHECK_CONNECTION_RESULT"},
        {P::PTEST, "PTEST"},
        {P::PROTOCOL_SYSTEM_END, "PROTOCOL_SYSTEM_END"},
    };
};
